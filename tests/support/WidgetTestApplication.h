#pragma once

#include "ui/Fonts.h"

#include <QApplication>

namespace testing_support {

// The one QApplication a widget test program needs, made on first use (offscreen unless the
// environment names a platform) with the program's own font substitutions, and kept until the
// program ends.
inline void ensureWidgetApplication() {
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "norrel_widget_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    Q_UNUSED(application);
    ui::installFontSubstitutions();
}

} // namespace testing_support

#pragma once

#include <QApplication>

namespace testing_support {

// The one QApplication the widget tests of this program need, made on first use (offscreen unless
// the environment names a platform) and kept until the program ends.
inline void ensureWidgetApplication() {
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "norrel_home_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    Q_UNUSED(application);
}

} // namespace testing_support

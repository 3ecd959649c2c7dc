#include "app/GuiMain.h"

#include "app/AppController.h"
#include "app/StartUpChecks.h"
#include "ui/Fonts.h"
#include "ui/QtDialogs.h"
#include "ui/QtTranslations.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <cstdio>

namespace app {

namespace {

void sayOnStderr(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int runGui(int argc, char** argv) {
    if (const QString problem = displayProblem(QProcessEnvironment::systemEnvironment());
        !problem.isEmpty()) {
        sayOnStderr(problem);
        return 1;
    }
    QApplication application(argc, argv);
    // The program ends only through its own ending, which saves the settings first.
    application.setQuitOnLastWindowClosed(false);

    const StartDirectory start = startDirectory(QApplication::arguments());
    if (!start.problem.isEmpty()) {
        sayOnStderr(start.problem);
        return 2;
    }
    ui::installFontSubstitutions();
    if (!ui::installQtJapaneseTranslations(application))
        sayOnStderr(QStringLiteral("norrel: Qt's Japanese translations (qt6-translations-l10n) are not "
                                   "installed; the standard buttons read in English."));
    ui::QtDialogs dialogs;
    if (const QString fonts = ui::missingFontsText(); !fonts.isEmpty()) {
        sayOnStderr(QStringLiteral("norrel: ") + fonts);
        if (!ui::hasJapaneseFont())
            dialogs.message(fonts);
    }
    AppController controller(start.path, dialogs);
    QObject::connect(&controller, &AppController::finished, &application, &QApplication::quit);
    controller.start();
    return QApplication::exec();
}

} // namespace app

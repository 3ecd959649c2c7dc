#include "app/GuiMain.h"

#include "app/AppController.h"
#include "app/CommandLine.h"
#include "app/StartUpChecks.h"
#include "app/UserDataDirectory.h"
#include "ui/Fonts.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QProcessEnvironment>
#include <cstdio>

namespace app {

namespace {

void sayOnStderr(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int runGui(int argc, char** argv) {
    // Help, version and usage errors are answered before Qt is started, so they need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const StartRequest request = parseStartArguments(arguments, prefersJapanese(), userDataDirectory());
    if (request.exitStatus) {
        std::fputs(request.text.toLocal8Bit().constData(), *request.exitStatus == 0 ? stdout : stderr);
        return *request.exitStatus;
    }
    if (const QString problem = displayProblem(QProcessEnvironment::systemEnvironment());
        !problem.isEmpty()) {
        sayOnStderr(problem);
        return 1;
    }
    QApplication application(argc, argv);
    // How the desktop finds the program's menu entry, and the installed icon on every window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.norrel.Norrel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.norrel.Norrel")));
    // The program ends only through its own ending, which saves the settings first.
    application.setQuitOnLastWindowClosed(false);

    ui::installFontSubstitutions();
    ui::QtDialogs dialogs;
    if (const QString fonts = ui::missingFontsText(); !fonts.isEmpty()) {
        sayOnStderr(QStringLiteral("norrel: ") + fonts);
        if (!ui::hasJapaneseFont())
            dialogs.message(fonts);
    }
    const QString directory =
        request.directory.isEmpty() ? readyUserDataDirectory(dialogs) : request.directory;
    if (directory.isEmpty())
        return 1;
    AppController controller(directory, dialogs);
    QObject::connect(&controller, &AppController::finished, &application, &QApplication::quit);
    controller.start(request.setName);
    return QApplication::exec();
}

} // namespace app

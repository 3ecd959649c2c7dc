#include "app/GuiMain.h"

#include "app/AppController.h"
#include "app/CommandLine.h"
#include "app/StartUpChecks.h"
#include "app/UserDataDirectory.h"
#include "ui/Fonts.h"
#include "ui/ProgramStyle.h"
#include "ui/QtDialogs.h"
#include "ui/QtTranslations.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProcessEnvironment>
#include <cstdio>

namespace app {

namespace {

void sayOnStderr(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

// Built in rather than looked up in the desktop's icon theme, a look-up that walks every folder of
// the theme (a sixth of the work to the first picture), and read as PNG without detection, since a
// reader that detects the format loads every image plugin first.
QIcon windowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/%1/org.norrel.Norrel.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void prepareApplication(QApplication& application) {
    // How the desktop finds the program's menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.norrel.Norrel"));
    QApplication::setWindowIcon(windowIcon());
    QApplication::setStyle(new ui::ProgramStyle);
    // The program ends only through its own ending, which saves the settings first.
    application.setQuitOnLastWindowClosed(false);

    ui::installFontSubstitutions();
    if (!ui::installQtJapaneseTranslations(application))
        sayOnStderr(QStringLiteral("norrel: Qt's Japanese translations (qt6-translations-l10n) are not "
                                   "installed; the standard buttons read in English."));
    if (const QString fonts = ui::missingFontsText(); !fonts.isEmpty())
        sayOnStderr(QStringLiteral("norrel: ") + fonts);
}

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
    prepareApplication(application);
    ui::QtDialogs dialogs;
    if (!ui::hasJapaneseFont())
        dialogs.message(ui::missingFontsText());
    const ReadyDataDirectory ready = request.directory.isEmpty() ? readyUserDataDirectory(dialogs)
                                                                 : ReadyDataDirectory{request.directory, {}};
    if (ready.directory.isEmpty())
        return 1;
    AppController controller(ready.directory, dialogs);
    QObject::connect(&controller, &AppController::finished, &application, &QApplication::quit);
    controller.start(request.setName, {ready.note});
    return QApplication::exec();
}

} // namespace app

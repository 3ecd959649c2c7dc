// Pictures of the windows for the documentation:
//   norrel_screenshots game DIRECTORY      game-question.png, game-wrong.png, game-timeout.png, game-end.png
//   norrel_screenshots home DIRECTORY      home.png, member.png
//   norrel_screenshots editor DIRECTORY    editor.png
//   norrel_screenshots graphic DIRECTORY   graphic-question.png, graphic-timeout.png, figure-view.png
//   norrel_screenshots graphic-editor DIRECTORY   graphic-editor.png, image-editor.png
// Run on a real (or virtual) X display, so that the windows are drawn with the installed fonts.
#include "Screenshots.h"

#include "ui/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>

namespace screenshots {

bool save(QWidget& window, const QString& directory, const char* name) {
    QCoreApplication::processEvents();
    const QString path = QDir(directory).filePath(QString::fromLatin1(name));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "norrel_screenshots: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace screenshots

int main(int argc, char** argv) {
    const QString which = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (which != u"game" && which != u"home" && which != u"editor" && which != u"graphic" &&
        which != u"graphic-editor") {
        std::fprintf(stderr, "usage: norrel_screenshots game|home|editor|graphic|graphic-editor DIRECTORY\n");
        return 2;
    }
    const QString directory =
        QDir(QString::fromLocal8Bit(argv[2])).absolutePath(); // the home window moves into its list
    QApplication application(argc, argv);
    ui::installFontSubstitutions();
    const auto draw = which == u"game"      ? screenshots::drawGameWindow
                      : which == u"home"    ? screenshots::drawHomeWindows
                      : which == u"editor"  ? screenshots::drawEditorWindow
                      : which == u"graphic-editor" ? screenshots::drawGraphicEditorWindows
                                            : screenshots::drawGraphicWindows;
    const bool drawn = draw(directory);
    // The fixtures that set the windows up report through GoogleTest.
    return drawn && !::testing::UnitTest::GetInstance()->Failed() ? 0 : 1;
}

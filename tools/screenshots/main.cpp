// Pictures of the windows for the documentation:
//   norrel_screenshots game DIRECTORY        game-load.png, game-question.png, game-wrong.png,
//                                            game-timeout.png, game-end.png, game-closed.png
//   norrel_screenshots home DIRECTORY        home.png, member.png
//   norrel_screenshots frequency DIRECTORY   frequency.png
//   norrel_screenshots editor DIRECTORY      editor.png
//   norrel_screenshots graphic DIRECTORY     graphic-question.png, graphic-timeout.png, figure-view.png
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
#include <cstring>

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

namespace {

struct Picture {
    const char* name;
    bool (*draw)(const QString& directory);
};

const Picture kPictures[] = {
    {"game", screenshots::drawGameWindow},
    {"home", screenshots::drawHomeWindows},
    {"frequency", screenshots::drawFrequencyWindow},
    {"editor", screenshots::drawEditorWindow},
    {"graphic", screenshots::drawGraphicWindows},
    {"graphic-editor", screenshots::drawGraphicEditorWindows},
};

const Picture* pictureNamed(const char* name) {
    for (const Picture& picture : kPictures)
        if (std::strcmp(picture.name, name) == 0)
            return &picture;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const Picture* picture = argc == 3 ? pictureNamed(argv[1]) : nullptr;
    if (!picture) {
        std::fprintf(
            stderr,
            "usage: norrel_screenshots game|home|frequency|editor|graphic|graphic-editor DIRECTORY\n");
        return 2;
    }
    const QString directory =
        QDir(QString::fromLocal8Bit(argv[2])).absolutePath(); // the home window moves into its list
    QApplication application(argc, argv);
    ui::installFontSubstitutions();
    const bool drawn = picture->draw(directory);
    // The fixtures that set the windows up report through GoogleTest.
    return drawn && !::testing::UnitTest::GetInstance()->Failed() ? 0 : 1;
}

// The graphic question editor on a copy of the bundled graphic set, at a question with answer
// areas and masks and a mask kind selected, and the image editor on a text question's image.
#include "Screenshots.h"

#include "core/AreaEditing.h"
#include "core/SettingsFile.h"
#include "screens/editor/GraphicEditorWindow.h"
#include "screens/editor/ImageEditorWindow.h"
#include "support/CurrentDirectory.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace screenshots {

namespace {

// The bundled sets and figures, copied so that the editors' records go nowhere that matters.
bool copySamples(const QTemporaryDir& dir) {
    const QDir samples(QStringLiteral(NORREL_SAMPLES));
    for (const QString& name :
         samples.entryList({QStringLiteral("*.mon"), QStringLiteral("*.bmp")}, QDir::Files))
        if (!QFile::copy(samples.filePath(name), dir.filePath(name)))
            return false;
    return dir.isValid();
}

bool hasMask(const QString& areas) {
    core::QuestionSet set;
    core::ParseAreaString(set, areas);
    for (int k = 0; k <= set.AreaMax; ++k)
        if (core::MaskNumberAt(set, k) > 0)
            return true;
    return false;
}

bool drawImageEditor(const QString& directory, core::SharedData& d,
                     testing_support::ScriptedDialogs& dialogs) {
    testing_support::loadAsHomeScreen(d, dialogs, QStringLiteral("genso.mon"));
    for (int q = 1; q <= d.set.Nmax; ++q) {
        if (!d.set.Mondai[q].contains(QStringLiteral("<pic>")))
            continue;
        core::SplitFigureSuffix(d.set, d.set.Mondai[q], 0);
        screens::ImageEditorWindow editor(d, dialogs, d.set.Zfile, d.set.Zpcd);
        editor.setAttribute(Qt::WA_DeleteOnClose, false);
        editor.show();
        return save(editor, directory, "image-editor.png");
    }
    std::fprintf(stderr, "norrel_screenshots: no question with a figure in genso.mon\n");
    return false;
}

} // namespace

bool drawGraphicEditorWindows(const QString& directory) {
    QTemporaryDir dir;
    if (!copySamples(dir)) {
        std::fprintf(stderr, "norrel_screenshots: could not copy the samples\n");
        return false;
    }
    const testing_support::CurrentDirectory inSetDirectory(dir.path());
    core::SharedData d;
    core::InitStartUpConstants(d);
    testing_support::ScriptedDialogs dialogs;
    dialogs.answers = {true, true}; // the personal files are created
    testing_support::loadAsHomeScreen(d, dialogs, QStringLiteral("zukei.mon"));
    screens::GraphicEditorWindow editor(d, dialogs);
    editor.show();
    for (int q = 1; q < d.set.Nmax && !hasMask(d.set.Kaito[q]); ++q)
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QTest::mouseClick(editor.findChild<QLabel*>(QStringLiteral("Label12_2")), Qt::LeftButton);
    return save(editor, directory, "graphic-editor.png") && drawImageEditor(directory, d, dialogs);
}

} // namespace screenshots

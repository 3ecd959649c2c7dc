// The text question editor on a copy of the bundled English word set, at its third question with
// the mouse over the order label.
#include "Screenshots.h"

#include "core/SettingsFile.h"
#include "screens/editor/TextEditorWindow.h"
#include "support/CurrentDirectory.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace screenshots {

bool drawEditorWindow(const QString& directory) {
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("eitango.mon"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(NORREL_SAMPLES "/eitango.mon"), set)) {
        std::fprintf(stderr, "norrel_screenshots: could not copy the sample set\n");
        return false;
    }
    const testing_support::CurrentDirectory inSetDirectory(dir.path()); // the file box shows a bare name
    core::SharedData d;
    core::InitStartUpConstants(d);
    d.set.MonFile = QStringLiteral("eitango.mon");
    d.record.KojinStat = 1;
    testing_support::ScriptedDialogs dialogs;
    dialogs.answers = {true}; // the personal file is created
    screens::TextEditorWindow editor(d, dialogs);
    editor.show();
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    auto* order = editor.findChild<QLabel*>(QStringLiteral("Label17"));
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), order->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(order, &move);
    return save(editor, directory, "editor.png");
}

} // namespace screenshots

#pragma once

#include "support/CurrentDirectory.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"

#include "core/Cp932.h"
#include "core/QuestionSetFile.h"
#include "core/SettingsFile.h"
#include "ui/PictureBox.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace editor_testing {

// A directory of figures and sets that is the current directory while the test runs, as the home
// screen leaves it, with the shared data and the scripted dialogs of one program run.
class EditorDirectory : public ::testing::Test {
protected:
    EditorDirectory() : here(dir.path()) {
        testing_support::ensureWidgetApplication();
        core::InitStartUpConstants(d);
    }

    // A bitmap of the size, in one colour with a darker frame.
    void writeFigure(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(250, 240, 200));
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, 0, Qt::darkGray);
        ASSERT_TRUE(image.save(dir.filePath(name), "BMP")) << name.toStdString();
    }

    // A graphic set on the figures, each question a text, its figure and seconds, and its areas.
    struct GraphicQuestion {
        QString text;
        qint16 mochibyo;
        QString areas;
    };
    void writeGraphicSet(const QString& name, const QStringList& figures,
                         const std::vector<GraphicQuestion>& qs) {
        core::SharedData author;
        author.set.MonFile = dir.filePath(name);
        author.set.Nmax = qint16(qs.size());
        author.set.Zokusei = QStringLiteral("g18");
        author.set.Taitoru = core::FieldValue::text(QStringLiteral("図の問題"));
        author.set.Janru = core::FieldValue::text(QStringLiteral("地図"));
        author.set.GraphNum = qint16(figures.size());
        for (const QString& figure : figures)
            author.set.ZukeiList += figure.leftJustified(8, u' ');
        for (std::size_t i = 0; i < qs.size(); ++i) {
            author.set.Mondai[i + 1] = qs[i].text;
            author.set.Mochibyo[i + 1] = qs[i].mochibyo;
            author.set.Kaito[i + 1] = qs[i].areas;
        }
        ASSERT_TRUE(core::SaveQuestionSet(author).isWritten());
    }

    // The set as the home screen hands it to an editor: loaded, with the member's file made.
    void loadSet(const QString& name) {
        testing_support::loadCreatingPersonalFile(d, dialogs, name);
        dialogs.questions.clear();
    }

    // The set as the next load reads it from disk.
    core::QuestionSet setOnDisk(const QString& name) {
        core::SharedData reader;
        testing_support::ScriptedDialogs quiet;
        core::InitStartUpConstants(reader);
        reader.set.MonFile = dir.filePath(name);
        reader.record.KojinStat = 2; // the set alone
        core::LoadQuestionSet(reader, quiet);
        EXPECT_TRUE(quiet.messages.isEmpty()) << quiet.messages.join(u'\n').toStdString();
        return reader.set;
    }

    QByteArray bytesOf(const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    // One command as one step of an editor's history: undone, the set records byte for byte as
    // before it; done again, as after it. The command is left undone.
    void expectOneStepBackAndForth(QWidget& editor, const QUndoStack& stack, const char* step,
                                   const std::function<void()>& command,
                                   const std::function<QByteArray()>& recorded) {
        const QByteArray before = recorded();
        command();
        const QByteArray after = recorded();
        ASSERT_NE(after, before);
        EXPECT_EQ(stack.undoText(), QString::fromUtf8(step));

        trigger(editor, QStringLiteral("undo"));
        EXPECT_EQ(recorded(), before);
        EXPECT_FALSE(stack.canUndo()) << "one step";
        trigger(editor, QStringLiteral("redo"));
        EXPECT_EQ(recorded(), after);
        trigger(editor, QStringLiteral("undo"));
    }

    QString firstLine(const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return core::cp932::decode(file.readLine()).trimmed();
    }

    template <typename T> static T* child(QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // A menu entry, as the menu or its shortcut runs it.
    static void trigger(QWidget& window, const QString& action) { child<QAction>(window, action)->trigger(); }
    static void click(QWidget& window, const QString& name) {
        QTest::mouseClick(child<QWidget>(window, name), Qt::LeftButton);
    }
    // A drag on the picture between two of its points.
    static void drag(QWidget& window, QPoint from, QPoint to) {
        auto* picture = child<ui::PictureBox>(window, QStringLiteral("Picture1"));
        QTest::mousePress(picture, Qt::LeftButton, {}, from);
        QTest::mouseMove(picture, to);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, to);
    }
    static void doubleClickListed(QWidget& window, const QString& file) {
        auto* list = child<QListWidget>(window, QStringLiteral("File1"));
        const auto items = list->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << file.toStdString();
        const QPoint at = list->visualItemRect(items[0]).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    QTemporaryDir dir;
    testing_support::CurrentDirectory here;
    core::SharedData d;
    testing_support::ScriptedDialogs dialogs;
};

} // namespace editor_testing

/*
 * Runs the real message boxes and answers them from a timer. A dialog call blocks until its box
 * closes, so each test step schedules the press first and then makes the call.
 */
#include "ui/QtDialogs.h"
#include "support/WidgetTestApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Presses a button of the message box as soon as its modal loop runs, and notes its text and the
// pressed button's caption.
void pressWhenShown(QMessageBox::StandardButton which, QString* shownText, QString* caption = nullptr) {
    // The zero timer fires once an event loop runs, here the box's own. The captured pointers stay
    // valid because the dialog call returns to the test only after the click.
    QTimer::singleShot(0, [which, shownText, caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *shownText = box->text();
        if (caption)
            *caption = box->button(which)->text();
        // The click comes last because it closes the box whose text and caption are read above.
        box->button(which)->click();
    });
}

TEST(QtDialogs, AnswersWithTheButtonPressed) {
    testing_support::ensureWidgetApplication();
    ui::QtDialogs dialogs;
    QString shown;

    QString caption;

    pressWhenShown(QMessageBox::Yes, &shown, &caption);
    EXPECT_TRUE(dialogs.askYesNo("本当に消しますがよろしいですか｡？"));
    EXPECT_EQ(shown, "本当に消しますがよろしいですか｡？");
    EXPECT_EQ(caption, "はい");

    pressWhenShown(QMessageBox::No, &shown, &caption);
    EXPECT_FALSE(dialogs.askYesNo("よろしいですか。"));
    EXPECT_EQ(caption, "いいえ");

    pressWhenShown(QMessageBox::Ok, &shown);
    dialogs.message("図形ファイルの読み込みに失敗しました。");
    EXPECT_EQ(shown, "図形ファイルの読み込みに失敗しました。");
}

} // namespace

#include "ui/QtDialogs.h"
#include "support/WidgetTestApplication.h"
#include "ui/QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Presses a button of the message box as soon as its modal loop runs, and notes its text.
void pressWhenShown(QMessageBox::StandardButton which, QString* shownText) {
    QTimer::singleShot(0, [which, shownText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *shownText = box->text();
        box->button(which)->click();
    });
}

TEST(QtDialogs, AnswersWithTheButtonPressed) {
    testing_support::ensureWidgetApplication();
    ui::QtDialogs dialogs;
    QString shown;

    pressWhenShown(QMessageBox::Yes, &shown);
    EXPECT_TRUE(dialogs.askYesNo("本当に消しますがよろしいですか｡？"));
    EXPECT_EQ(shown, "本当に消しますがよろしいですか｡？");

    pressWhenShown(QMessageBox::No, &shown);
    EXPECT_FALSE(dialogs.askYesNo("よろしいですか。"));

    pressWhenShown(QMessageBox::Ok, &shown);
    dialogs.message("図形ファイルの読み込みに失敗しました。");
    EXPECT_EQ(shown, "図形ファイルの読み込みに失敗しました。");
}

TEST(QtDialogs, StandardButtonsSpeakJapanese) {
    testing_support::ensureWidgetApplication();
    ASSERT_TRUE(ui::installQtJapaneseTranslations(*QApplication::instance()));
    QMessageBox box(QMessageBox::NoIcon, {}, QStringLiteral("よろしいですか。"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    // What the user reads: the mnemonic's ampersand is not shown.
    const auto shown = [&](QMessageBox::StandardButton b) { return box.button(b)->text().remove(u'&'); };
    EXPECT_EQ(shown(QMessageBox::Yes), QStringLiteral("はい(Y)"));
    EXPECT_EQ(shown(QMessageBox::No), QStringLiteral("いいえ(N)"));
    EXPECT_EQ(shown(QMessageBox::Cancel), QStringLiteral("キャンセル"));
    EXPECT_EQ(shown(QMessageBox::Ok), QStringLiteral("OK"));
}

} // namespace

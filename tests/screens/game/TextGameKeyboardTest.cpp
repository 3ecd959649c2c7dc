#include "TextGameTestSupport.h"

#include "core/PersonalFile.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>

using screens::GamePhase;
using text_game_testing::TextGameUnderTest;

namespace {

void press(const TextGameUnderTest& g, Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : g.form.get(), key);
}

// The key of button k: buttons are numbered down the columns, keys along the rows.
Qt::Key keyOf(const TextGameUnderTest& g, int k) {
    const int rows = g.d.set.Tate;
    const int columns = g.d.set.Yoko;
    const int row = (k - 1) % rows;
    const int column = (k - 1) / rows;
    return static_cast<Qt::Key>(Qt::Key_1 + row * columns + column);
}

struct KeyboardGame : TextGameUnderTest {
    KeyboardGame() {
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

// Before the first game every button shows the number of the key that presses it in the game
// (keyOf, which the whole game below plays by).
TEST(TextGameKeyboard, TheNumbersOnTheButtonsAreTheKeysThatPressThem) {
    KeyboardGame g;
    ASSERT_EQ(g.d.set.Tate * g.d.set.Yoko, 8);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(g.button(k)->text(), QStringLiteral("%1 Norrel Ver3.1").arg(keyOf(g, k) - Qt::Key_0)) << k;
}

TEST(TextGameKeyboard, PlaysAWholeGame) {
    KeyboardGame g;
    const screens::GameState& s = g.form->engine().state();
    EXPECT_TRUE(g.form->windowTitle().startsWith(QStringLiteral("キー操作：1～9＝選択肢")));

    press(g, Qt::Key_Space); // 出題準備
    EXPECT_EQ(g.form->engine().phase(), GamePhase::Prepared);
    press(g, Qt::Key_Return); // スタート
    ASSERT_EQ(g.form->engine().phase(), GamePhase::Asking);

    // 2 x 4 grid: key 1 is button 1, key 2 button 3, key 5 button 2.
    EXPECT_EQ(keyOf(g, 3), Qt::Key_2);
    EXPECT_EQ(keyOf(g, 2), Qt::Key_5);
    int wrong = 1;
    while (g.button(wrong)->text() == g.button(s.Seikai)->text())
        ++wrong;
    press(g, keyOf(g, wrong));
    EXPECT_EQ(s.Ayamari, 1);
    press(g, keyOf(g, s.Seikai));
    EXPECT_EQ(s.Toi + s.Sumi, 2);
    EXPECT_TRUE(s.Kekka[1].contains(QStringLiteral("○")));

    // A focused answer button does not take Space: it passes the question.
    g.button(1)->setFocus();
    press(g, Qt::Key_Space);
    EXPECT_TRUE(s.Kekka[1].endsWith(QStringLiteral("※")));
    EXPECT_EQ(s.Ayamari, 0);
    g.ticks(1);
    ASSERT_EQ(g.form->engine().phase(), GamePhase::AwaitingConfirmation);
    press(g, Qt::Key_Enter); // 確認ＧＯ
    EXPECT_EQ(s.Toi + s.Sumi, 3);
    while (g.form->engine().phase() == GamePhase::Asking)
        press(g, keyOf(g, s.Seikai));
    ASSERT_EQ(g.form->engine().phase(), GamePhase::Ended);
    press(g, Qt::Key_Space); // ＯＫ
    EXPECT_EQ(g.form->engine().phase(), GamePhase::Closed);
    EXPECT_EQ(g.recordOnDisk().Kaisu, 1);

    // M repeats the questions missed (the one answered after a wrong click and the one passed),
    // as practice: the record on disk stays as the game left it.
    QFile personal(core::personalFileName(g.monFile(), g.d.member.MemberCode));
    ASSERT_TRUE(personal.open(QIODevice::ReadOnly));
    const QByteArray recorded = personal.readAll();
    personal.close();
    auto* mistakes = g.form->findChild<QAction*>(QStringLiteral("mistakes"));
    ASSERT_NE(mistakes, nullptr);
    EXPECT_TRUE(mistakes->isEnabled());
    press(g, Qt::Key_M);
    EXPECT_TRUE(g.form->engine().isMistakesRound());
    EXPECT_EQ(s.Shutsudai, 2);
    EXPECT_FALSE(mistakes->isEnabled());
    while (g.form->engine().phase() == GamePhase::Asking)
        press(g, keyOf(g, s.Seikai));
    EXPECT_EQ(g.form->engine().phase(), GamePhase::Closed);
    EXPECT_EQ(g.text(QStringLiteral("Label8")), QStringLiteral("間違い復習の結果：2問全問正解、間違いなし"));
    EXPECT_FALSE(mistakes->isEnabled());
    ASSERT_TRUE(personal.open(QIODevice::ReadOnly));
    EXPECT_EQ(personal.readAll(), recorded);

    QSignalSpy back(g.form.get(), &screens::TextGameWindow::backToFileSelection);
    press(g, Qt::Key_Escape);
    EXPECT_EQ(back.size(), 1);
}

// A key held down acts once; keys beyond the grid do nothing.
TEST(TextGameKeyboard, RepeatsAndKeysBeyondTheGridAreIgnored) {
    KeyboardGame g;
    const screens::GameState& s = g.form->engine().state();
    press(g, Qt::Key_Space);
    press(g, Qt::Key_Space);
    ASSERT_EQ(g.form->engine().phase(), GamePhase::Asking);
    QTest::simulateEvent(QApplication::focusWidget(), true, Qt::Key_Space, {}, QStringLiteral(" "), true);
    EXPECT_FALSE(s.Kekka[1].contains(QStringLiteral("※")));
    press(g, Qt::Key_9);
    EXPECT_EQ(s.Ayamari, 0);
    EXPECT_EQ(s.Toi + s.Sumi, 1);
}

} // namespace

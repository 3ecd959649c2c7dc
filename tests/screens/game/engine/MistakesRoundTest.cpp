#include "GameFixture.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using game_testing::GameFixture;
using screens::GamePhase;

namespace {

// What a round of mistakes must leave as it found it: the record in memory and its file.
struct RecordSnapshot {
    core::PersonalRecord record;
    QByteArray fileBytes;
    QDateTime fileModified;

    explicit RecordSnapshot(const core::SharedData& d) : record(d.record) {
        const QString file = core::personalFileName(d.set.MonFile, d.member.MemberCode);
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            fileBytes = f.readAll();
        fileModified = QFileInfo(file).lastModified();
    }

    void expectUnchanged(const core::SharedData& d) const {
        const RecordSnapshot now(d);
        EXPECT_EQ(now.record.Hhindo, record.Hhindo);
        EXPECT_EQ(now.record.Hsettei, record.Hsettei);
        EXPECT_EQ(now.record.Hkaisu, record.Hkaisu);
        EXPECT_EQ(now.record.Hbyo, record.Hbyo);
        EXPECT_EQ(now.record.Hrireki, record.Hrireki);
        EXPECT_EQ(now.record.Hgohin, record.Hgohin);
        EXPECT_EQ(now.record.RirekiBi, record.RirekiBi);
        EXPECT_EQ(now.record.RirekiByo, record.RirekiByo);
        EXPECT_EQ(now.record.Kaisu, record.Kaisu);
        EXPECT_EQ(now.fileBytes, fileBytes);
        EXPECT_EQ(now.fileModified, fileModified);
    }
};

// How the member leaves the question now asked.
enum class Answer { Right, WrongThenRight, TimeOut, Pass };

void answer(GameFixture& g, Answer a) {
    switch (a) {
    case Answer::Right:
        g.ticks(5);
        g.clickRight();
        break;
    case Answer::WrongThenRight:
        g.ticks(5);
        g.clickWrong();
        g.clickRight();
        break;
    case Answer::TimeOut:
        g.ticks(60);
        g.engine->start(); // 確認ＧＯ (or nothing once the round is over)
        break;
    case Answer::Pass:
        g.engine->start();
        g.ticks(1);
        g.engine->start();
        break;
    }
}

// Plays the round now prepared to its end, one answer per question; returns the questions asked.
QList<qint16> play(GameFixture& g, const std::vector<Answer>& answers) {
    QList<qint16> asked;
    for (Answer a : answers) {
        EXPECT_EQ(g.engine->phase(), GamePhase::Asking);
        asked << static_cast<qint16>(g.asked());
        answer(g, a);
    }
    return asked;
}

// 12 questions on a grid of 8: the answers of a block change from question to question.
struct PlayedGame : GameFixture {
    QList<qint16> inGame; // the questions asked, in order
    PlayedGame() : GameFixture(12) {
        startGame();
        inGame = play(*this, {Answer::Right, Answer::WrongThenRight, Answer::Right, Answer::TimeOut,
                              Answer::Right, Answer::Pass, Answer::Right, Answer::Right});
        engine->closeGame({});
    }
};

TEST(MistakesRound, TakesTheWrongAndTimedOutQuestionsOfTheGame) {
    PlayedGame g;
    ASSERT_EQ(g.engine->phase(), GamePhase::Closed);
    ASSERT_EQ(g.d.record.Kaisu, 1);
    // Unless the random draw asked a question twice, these are questions 2, 4 and 6 of the game.
    QList<qint16> expected;
    for (int n : {1, 3, 5})
        if (!expected.contains(g.inGame[n]))
            expected << g.inGame[n];
    EXPECT_EQ(g.engine->mistakes(), expected);
    EXPECT_TRUE(g.engine->canRepeatMistakes());
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(g.view().ComA1Missed[i], i == 2 || i == 4 || i == 6) << i;
}

TEST(MistakesRound, IsPlayedLikeAGameButMovesNothing) {
    PlayedGame g;
    const QList<qint16> mistakes = g.engine->mistakes();
    const RecordSnapshot before(g.d);

    g.engine->repeatMistakes();
    EXPECT_TRUE(g.engine->isMistakesRound());
    EXPECT_EQ(g.state().Shutsudai, mistakes.size());
    EXPECT_EQ(g.state().Kekka[0],
              QStringLiteral("間違い復習：%1問の練習（記録は変わりません）").arg(mistakes.size()));
    EXPECT_EQ(g.view().Label2, QString::number(mistakes.size()));
    // The question is offered among the answers of a block, its own on the right button.
    EXPECT_EQ(g.view().Command1[g.state().Seikai].caption, g.d.set.Kaito[g.asked()]);
    EXPECT_EQ(g.view().Text1, g.d.set.Mondai[g.asked()]);

    std::vector<Answer> answers(mistakes.size(), Answer::Right);
    answers.back() = Answer::TimeOut;
    answers.front() = Answer::WrongThenRight;
    const QList<qint16> asked = play(g, answers);
    EXPECT_EQ(asked, mistakes);
    EXPECT_EQ(g.engine->phase(), GamePhase::Closed);
    EXPECT_FALSE(g.view().timerRunning);
    EXPECT_TRUE(g.view().Frame4Visible);
    EXPECT_TRUE(g.view().Command16Enabled);
    // Judged as in a game: marks on the result lines, the time halved by the wrong click.
    EXPECT_TRUE(g.state().Kekka[1].startsWith(QStringLiteral("  第 1問目(x○ 残秒= ")));
    const QList<qint16> left{mistakes.front(), mistakes.back()};
    EXPECT_EQ(g.engine->mistakes(), left);
    const QString result = QStringLiteral("間違い復習の結果：%1問中%2問正解、残り2問")
                               .arg(mistakes.size())
                               .arg(mistakes.size() - 2);
    EXPECT_EQ(g.state().Kekka[0], result);
    EXPECT_EQ(g.view().Label8, result);
    EXPECT_TRUE(
        g.view().Text1.startsWith(QStringLiteral("間違い復習が終わりました。"))); // after a time-out too
    before.expectUnchanged(g.d);

    // Again until nothing is left.
    g.engine->repeatMistakes();
    EXPECT_EQ(play(g, {Answer::Right, Answer::Right}), left);
    EXPECT_EQ(g.view().Label8, QStringLiteral("間違い復習の結果：2問全問正解、間違いなし"));
    EXPECT_FALSE(g.engine->canRepeatMistakes());
    g.engine->repeatMistakes();
    EXPECT_EQ(g.engine->phase(), GamePhase::Closed);
    before.expectUnchanged(g.d);

    // The next preparation is a game again, and its answers move the record.
    g.engine->prepare();
    g.engine->start();
    EXPECT_FALSE(g.engine->isMistakesRound());
    const int q = g.asked();
    g.ticks(60);
    EXPECT_EQ(g.d.record.Hkaisu[q], before.record.Hkaisu[q] + 1);
}

TEST(MistakesRound, OnlyAfterAClosedGameThatMissedSomething) {
    GameFixture g(12);
    EXPECT_FALSE(g.engine->canRepeatMistakes());
    g.startGame();
    play(g, std::vector<Answer>(7, Answer::Right));
    answer(g, Answer::TimeOut);
    ASSERT_EQ(g.engine->phase(), GamePhase::Ended);
    EXPECT_FALSE(g.engine->canRepeatMistakes()); // ＯＫ saves first
    g.engine->repeatMistakes();
    EXPECT_EQ(g.engine->phase(), GamePhase::Ended);
    g.engine->closeGame({});
    EXPECT_TRUE(g.engine->canRepeatMistakes());

    GameFixture clean(12);
    clean.startGame();
    play(clean, std::vector<Answer>(8, Answer::Right));
    clean.engine->closeGame({});
    EXPECT_TRUE(clean.engine->mistakes().isEmpty());
    EXPECT_FALSE(clean.engine->canRepeatMistakes());
}

// A round of mistakes left midway is not a game: leaving saves the record as it was.
TEST(MistakesRound, LeftMidwayCommitsNothing) {
    PlayedGame g;
    g.engine->repeatMistakes();
    const RecordSnapshot before(g.d);
    g.ticks(60);
    g.engine->minimise();
    g.engine->backToFileSelection({});
    EXPECT_EQ(g.d.record.Hhindo, before.record.Hhindo);
    EXPECT_EQ(g.d.record.Hkaisu, before.record.Hkaisu);
    EXPECT_EQ(g.d.record.Hrireki, before.record.Hrireki);
    EXPECT_EQ(g.d.record.Kaisu, before.record.Kaisu);
}

} // namespace

/*
 * Plays the engine on question sets that are written to disk and loaded again, so file formats,
 * loading and saving take part as well as the rules of the game. The first test leaves its eight
 * questions in different ways, compares the saved personal file with the record in memory, then
 * closes the game and reviews a question. The second changes the kind letter inside the file and
 * checks which kinds can be prepared.
 */
#include "GameFixture.h"

#include "support/QuestionSets.h"

#include <gtest/gtest.h>

using game_testing::fixedNow;
using screens::GamePhase;

namespace {

constexpr int kQuestions = 8; // as many as the grid: every question is asked once per game

// Writes a small text set with a figure question, then loads it the way the home screen does,
// creating the member's personal file.
void writeAndLoadSet(const QString& monFile, core::SharedData& d) {
    const QString answers[kQuestions] = {"札幌", "盛岡", "仙台", "水戸", "宇都宮", "前橋", "甲府", "津"};
    testing_support::TextQuestions questions;
    for (int i = 1; i <= kQuestions; ++i)
        questions.emplace_back(QStringLiteral("第%1の県の県庁所在地は？").arg(i), answers[i - 1]);
    // One question names a figure, so the game must ask for exactly one figure window, whenever
    // that question comes up.
    questions[2].first += QStringLiteral("<pic>zu01.bmp");
    ASSERT_NO_FATAL_FAILURE(testing_support::writeTextSet(monFile, QStringLiteral("県庁所在地"),
                                                          QStringLiteral("地理"), questions));

    // Separate from the dialogs of the game, so messages from loading do not mix with those the
    // test checks.
    testing_support::ScriptedDialogs dialogs;
    core::InitStartUpConstants(d);
    testing_support::loadCreatingPersonalFile(d, dialogs, monFile);
}

// Compares field by field and prints the index of a mismatch. Questions and history slots count
// from 1, so slot 0 of those arrays is left out, while Hgohin is compared whole.
void expectSameRecord(const core::PersonalRecord& disk, const core::PersonalRecord& memory) {
    for (int i = 1; i <= kQuestions; ++i) {
        EXPECT_EQ(disk.Hhindo[i], memory.Hhindo[i]) << i;
        EXPECT_EQ(disk.Hsettei[i], memory.Hsettei[i]) << i;
        EXPECT_EQ(disk.Hkaisu[i], memory.Hkaisu[i]) << i;
        EXPECT_EQ(disk.Hbyo[i], memory.Hbyo[i]) << i;
        EXPECT_EQ(disk.Hrireki[i], memory.Hrireki[i]) << i;
    }
    EXPECT_EQ(disk.Hgohin, memory.Hgohin);
    for (int i = 1; i < core::kHistorySlots; ++i) {
        EXPECT_EQ(disk.RirekiBi[i], memory.RirekiBi[i]) << i;
        EXPECT_EQ(disk.RirekiByo[i], memory.RirekiByo[i]) << i;
        EXPECT_EQ(disk.RirekiHou[i], memory.RirekiHou[i]) << i;
    }
    EXPECT_EQ(disk.Kaisu, memory.Kaisu);
    EXPECT_EQ(disk.Senryaku, memory.Senryaku);
    EXPECT_EQ(disk.MadoA, memory.MadoA);
    EXPECT_EQ(disk.MadoC, memory.MadoC);
}

// What the record must hold for one question after its first asking. Hbyo is the ticks left times
// 100, and Hrireki joins three digits of frequency and two of ticks left: 133 with 20 left gives
// 2000 and "13320".
struct Committed {
    qint16 Hhindo;
    qint16 Hbyo;
    const char* Hrireki;
};

TEST(GameOnDisk, WholeGameIsRecordedAndSaved) {
    QTemporaryDir dir;
    const QString monFile = dir.filePath(QStringLiteral("kencho.mon"));
    core::SharedData d;
    writeAndLoadSet(monFile, d);
    // The game below relies on a grid of eight: every question is asked once, and clickWrong wraps
    // at 8.
    ASSERT_EQ(d.set.Tate * d.set.Yoko, 8);

    testing_support::ScriptedDialogs dialogs;
    QRandomGenerator generator(7);
    screens::GameEngine engine(
        d, dialogs, [&] { return generator.generateDouble(); }, fixedNow);
    QStringList figuresShown;
    engine.setFigureWindowHooks({[&](const QString& file) { figuresShown << file; }, [] {}});
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            engine.tick();
    };
    const auto clickRight = [&] { engine.clickAnswer(engine.state().Seikai); };
    // Presses the button after the right one, wrapping from 8 to 1. The answers are all different,
    // so this is a wrong answer.
    const auto clickWrong = [&] { engine.clickAnswer(engine.state().Seikai % 8 + 1); };

    engine.prepare();
    EXPECT_EQ(engine.view().Label8, QStringLiteral("問題の出題順も選択肢の表示もランダムで変動します｡"));
    engine.start();
    ticks(30), clickRight();                            // 1: half the time: frequency kept
    // Two more ticks leave 20, so 40 of 60 count as used: 100 × 40 / 30 = 133.3, committed as 133.
    ticks(15), clickWrong(), ticks(2), clickRight();    // 2: a wrong click halves 45 to 22
    ticks(4), engine.start(), ticks(1), engine.start(); // 3: pass, then 確認ＧＯ
    ticks(60), engine.start();                          // 4: time-out, then 確認ＧＯ
    ticks(60), clickRight();                            // 5: time-out, then the right answer
    clickRight();                                       // 6: before the first tick
    ticks(1), clickRight();                             // 7: after one tick
    ticks(60);                                          // 8: time-out ends the game
    ASSERT_EQ(engine.phase(), GamePhase::Ended);

    const auto& s = engine.state();
    // Each line holds two questions, and the time left is shown in seconds: 30 ticks are 15.
    EXPECT_EQ(s.Kekka[1],
              QStringLiteral("  第 1問目(◎ 頻度=  100／残秒=  15)  第 2問目(x○ 頻度=  133／残秒=  10)"));
    EXPECT_EQ(s.Kekka[2], QStringLiteral("  第 3問目(※)  第 4問目(Ｘ)"));
    EXPECT_EQ(s.Kekka[3],
              QStringLiteral("  第 5問目(Ｘ)◎ 頻度=  200／残秒=  0)  第 6問目(◎ 頻度=  1／残秒=  30)"));
    EXPECT_EQ(s.Kekka[4], QStringLiteral("  第 7問目(◎ 頻度=  3／残秒=  29.5)  第 8問目(Ｘ)"));

    // Listed in the order asked. The order is random, so the loop below finds each question's
    // number through Toimon before looking into the record.
    const Committed expected[kQuestions] = {{100, 3000, "10030"}, {133, 2000, "13320"}, {200, 0, "20000"},
                                            {200, 0, "20000"},    {200, 0, "20000"},    {1, 6000, "00160"},
                                            {3, 5900, "00359"},   {200, 0, "20000"}};
    QList<int> asked;
    for (int i = 1; i <= kQuestions; ++i) {
        const int q = s.Toimon[i];
        asked << q;
        EXPECT_EQ(d.record.Hhindo[q], expected[i - 1].Hhindo) << i;
        EXPECT_EQ(d.record.Hkaisu[q], 1) << i;
        EXPECT_EQ(d.record.Hbyo[q], expected[i - 1].Hbyo) << i;
        EXPECT_EQ(d.record.Hrireki[q], QLatin1String(expected[i - 1].Hrireki)) << i;
    }
    // Sorting removes the random order and shows that no question was repeated or left out.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(figuresShown, QStringList{QStringLiteral("zu01.bmp")});

    EXPECT_EQ(d.record.Kaisu, 1);
    // The sum of the frequencies after the game: 100 + 133 + 1 + 3 and four time-outs at 200.
    EXPECT_EQ(d.record.Hgohin[1], 1037);
    EXPECT_EQ(d.record.RirekiBi[1], QStringLiteral("24/03/05.14:07"));
    EXPECT_EQ(d.record.RirekiByo[1], 2112); // 169 ticks left over 8 questions: 2112.5 to the even 2112
    EXPECT_EQ(d.record.RirekiHou[1], QStringLiteral("広域"));
    // One game fills one history slot; the next one must still be empty.
    EXPECT_EQ(d.record.RirekiBi[2], core::kEmptyHistoryDate);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    // Compared before closeGame, which shows that the end of the game has already saved the
    // record.
    expectSameRecord(testing_support::recordOnDisk(monFile), d.record);

    engine.closeGame({{60, 3504, 9528, 6492}, {9000, 100, 3000, 2000}});
    EXPECT_EQ(engine.phase(), GamePhase::Closed);
    EXPECT_TRUE(engine.view().Frame4Visible);
    EXPECT_TRUE(engine.view().Command16Enabled);
    EXPECT_EQ(engine.view().Label1, QStringLiteral("残秒"));
    EXPECT_EQ(d.record.MadoA, (std::array<qint16, 4>{60, 3504, 9528, 6492}));
    // Closing stores the window positions in the record, so the file must have been saved again to
    // match.
    expectSameRecord(testing_support::recordOnDisk(monFile), d.record);

    engine.review(2);
    // The second question asked may be the one with the figure, so the text is cut at the tag;
    // without a tag, section returns it whole.
    EXPECT_EQ(engine.view().Text1, d.set.Mondai[s.Toimon[2]].section(QStringLiteral("<pic>"), 0, 0));
    EXPECT_EQ(engine.view().Label1, QStringLiteral("10"));
    EXPECT_EQ(engine.view().Label5, QStringLiteral("1"));
    // The review shows the values of that question when it was answered: 100 + 33 = 133.
    EXPECT_EQ(engine.view().Lab12, (std::array<QString, 3>{"100", "33", "133"}));
    for (int j = 1; j <= kQuestions; ++j) {
        // In a review, button j shows the answer to the j-th question asked, not a shuffled block,
        // and only the reviewed one is enabled.
        EXPECT_EQ(engine.view().Command1[j].caption, d.set.Kaito[s.Toimon[j]]) << j;
        EXPECT_EQ(engine.view().Command1[j].enabled, j == 2) << j;
    }
}

// The kind letter of the file decides, even after the home screen has set the kind again from
// the normalised code (its caption does so at every selection).
TEST(GameOnDisk, OnlyTextKindsArePrepared) {
    const std::pair<const char*, bool> kinds[] = {
        {"j", true}, {"s", true}, {"f", true}, {"t", true}, {"v", false}};
    for (const auto& [letter, plays] : kinds) {
        QTemporaryDir dir;
        const QString monFile = dir.filePath(QStringLiteral("drill.mon"));
        ASSERT_NO_FATAL_FAILURE(testing_support::writeTextSet(
            monFile, QStringLiteral("題"), QStringLiteral("種類"), testing_support::numberedQuestions(8)));
        QFile file(monFile);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // One letter replaces another, so the length stays the same and writing from the start
        // covers the old content completely.
        bytes.replace("\"j24\"", "\"" + QByteArray(letter) + "24\"");
        file.seek(0);
        file.write(bytes);
        // Closed before loading, so that the changed bytes are in the file when it is read.
        file.close();

        core::SharedData d;
        testing_support::ScriptedDialogs dialogs;
        core::InitStartUpConstants(d);
        ASSERT_NO_FATAL_FAILURE(testing_support::loadCreatingPersonalFile(d, dialogs, monFile));
        core::SetKindFromCode(d.set);
        // The pattern is the same for all five letters, so it cannot tell them apart; the refusal
        // of "v" has to come from the letter read from the file.
        ASSERT_EQ(d.set.ShuPat, QStringLiteral("j??"));

        screens::GameEngine engine(
            d, dialogs, [] { return 0.0; }, fixedNow);
        engine.prepare();
        // A refused set stays in the Loaded phase and gives one message; an accepted one gives
        // none.
        EXPECT_EQ(engine.phase(), plays ? GamePhase::Prepared : GamePhase::Loaded) << letter;
        EXPECT_EQ(dialogs.messages, plays ? QStringList() : QStringList{QStringLiteral("モードが違います")})
            << letter;
    }
}

} // namespace

/*
 * Checks the table of best scores: building its ten reference rows, inserting and purging rows,
 * and writing the table to the rank file. A reference row gets its label and score from a value in
 * seconds, which ChainTotal turns into a sum over the questions of a game. Rows 1 to 30 are the
 * table, row 0 hands a new row to InsertBestRow, and row 31 takes the one pushed out. The helpers
 * handle a row's name, score and date together, since the three arrays must move in step.
 */
#include "core/BestData.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

using namespace core;
using testing_support::ScriptedDialogs;

namespace {

// In the date field these two texts mark a reference row, where a player's row has its date.
const QString kHyphens = QStringLiteral("---------------");
const QString kStars = QStringLiteral("***************");

// Base 12 s on a 2 x 4 grid, eight questions a game, no display seconds.
SharedData referenceSet() {
    SharedData d;
    d.best.Kijun = FieldValue::number(12);
    d.set.Tate = 2;
    d.set.Yoko = 4;
    d.record.Shutsudai = 8;
    d.record.Hyojibyo = 0;
    return d;
}

struct Row {
    QString name;
    qint32 score;
    QString date;
};

Row rowOf(const BestData& best, int i) {
    return {best.BestName[i], best.BestScore[i], best.BestDate[i]};
}

void putRow(BestData& best, int i, const Row& row) {
    best.BestName[i] = row.name;
    best.BestScore[i] = row.score;
    best.BestDate[i] = row.date;
}

void expectRow(const BestData& best, int i, const Row& expected) {
    const Row actual = rowOf(best, i);
    EXPECT_EQ(actual.name, expected.name) << "row " << i;
    EXPECT_EQ(actual.score, expected.score) << "row " << i;
    EXPECT_EQ(actual.date, expected.date) << "row " << i;
}

// Entry 0 belongs to table row 1. Labels are cut but scores use the full value: the first row's is
// 12 - 0.8 - 8 / 200 = 11.16, shown as 11.1, and its eight terms add up to about 531.8, stored as
// 532.
const Row kReferenceRows[] = {
    {QStringLiteral("11.1s 神様"), 532, kHyphens}, {QStringLiteral("10.8s 仏様"), 474, kHyphens},
    {QStringLiteral("10.4s 満点"), 421, kHyphens}, {QStringLiteral("9.3s 合格"), 285, kStars},
    {QStringLiteral("8.3s ｸﾗｽ1"), 206, kHyphens},  {QStringLiteral("7.3s ｸﾗｽ2"), 149, kHyphens},
    {QStringLiteral("6.3s ｸﾗｽ3"), 108, kHyphens},  {QStringLiteral("5.3s ｸﾗｽ4"), 78, kHyphens},
    {QStringLiteral("4.3s ｸﾗｽ5"), 55, kHyphens},   {QStringLiteral("3.3s ｸﾗｽ6"), 37, kHyphens},
};

// Each term is the class value times (1 + previous term / 10). For 9.3 the terms run 9.3, 17.949,
// 25.993 and so on, and eight of them make 285.474.
TEST(BestData, ChainTotalRaisesEachTermByATenthOfThePrevious) {
    SharedData d = referenceSet();
    d.best.ClassVal = 9.3;
    ChainTotal(d);
    EXPECT_FLOAT_EQ(d.best.ChainSum, 285.47409f);

    // Fixed choices use the whole grid; from 5 on the set's own count.
    struct QCase {
        qint16 tate, yoko, shutsudai;
        float sum;
    };
    // 1x8 with a count of 3 adds up eight terms for the grid, the same sum as above. A count of 12
    // is used as it stands, giving twelve terms. 1x1 with a count of 4 leaves one term, 9.3
    // itself.
    const QCase cases[] = {{1, 8, 3, 285.47409f}, {2, 4, 12, 568.04889f}, {1, 1, 4, 9.3f}};
    for (const QCase& c : cases) {
        d.set.Tate = c.tate;
        d.set.Yoko = c.yoko;
        d.record.Shutsudai = c.shutsudai;
        ChainTotal(d);
        EXPECT_FLOAT_EQ(d.best.ChainSum, c.sum) << c.tate << "x" << c.yoko << " " << c.shutsudai;
    }
}

TEST(BestData, ClearBuildsTheTenReferenceRowsWithoutAskingOnAnEmptyTable) {
    SharedData d = referenceSet();
    // A lone row far down, with row 1 empty, does not count as a filled table: no question is
    // asked, yet the row is cleared.
    putRow(d.best, 20, {QStringLiteral("old"), 3, QStringLiteral("x")});
    ScriptedDialogs dialogs;
    ClearBestData(d, dialogs);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    for (int i = 1; i <= 10; ++i)
        expectRow(d.best, i, kReferenceRows[i - 1]);
    for (int i = 11; i <= 30; ++i)
        expectRow(d.best, i, {QString(), 0, kEmptyHistoryDate});
}

TEST(BestData, ClearAsksFirstWhenTheTableHoldsRows) {
    SharedData d = referenceSet();
    d.best.ConfirmPrefix = {QStringLiteral("英語"), QStringLiteral("2"), QStringLiteral("4")};
    putRow(d.best, 1, {QStringLiteral("花子"), 900, QStringLiteral("24/05/01.10:00")});

    // No answer is scripted here, which works as a no: the question is recorded and the table
    // stays as it was.
    ScriptedDialogs no;
    ClearBestData(d, no);
    ASSERT_EQ(no.questions.size(), 1);
    // The three parts of ConfirmPrefix become 英語-2x4 at the start of the question.
    EXPECT_EQ(no.questions[0], QStringLiteral("英語-2x4ベストデータをクリアし初期設定します。   "
                                              "ベストデータをクリアしても良いですか｡"));
    expectRow(d.best, 1, {QStringLiteral("花子"), 900, QStringLiteral("24/05/01.10:00")});

    ScriptedDialogs yes;
    yes.answers = {true};
    ClearBestData(d, yes);
    expectRow(d.best, 1, kReferenceRows[0]);
}

TEST(BestData, LabelsCutTheValueToFourCharacters) {
    struct LabelCase {
        double kijun;
        qint16 hyojibyo;
        int row; // after a clear
        QString label;
    };
    // The text is cut, not rounded: 29.16 gives 29.1. The minus sign is one of the four
    // characters, so -0.7 just fits. A display second takes half a second off the value.
    const LabelCase cases[] = {
        {30, 0, 1, QStringLiteral("29.1s 神様")},   // 29.16
        {13.5, 0, 4, QStringLiteral("10.8s 合格")}, // 10.8
        {12, 1, 4, QStringLiteral("8.8s 合格")},    // 9.3 - 0.5
        {2, 0, 4, QStringLiteral("-0.7s 合格")},    // a negative value keeps its sign
        {2, 0, 10, QStringLiteral("-6.7s ｸﾗｽ6")},
    };
    for (const LabelCase& c : cases) {
        SharedData d = referenceSet();
        d.best.Kijun = FieldValue::number(c.kijun);
        d.record.Hyojibyo = c.hyojibyo;
        ScriptedDialogs dialogs;
        ClearBestData(d, dialogs);
        EXPECT_EQ(d.best.BestName[c.row], c.label) << c.kijun;
    }
}

// A long game of a value above 10 overflows single precision; the score holds at its top.
TEST(BestData, OverflowingChainHoldsTheScoreAtItsTop) {
    // The first value is 29.16, so each term is nearly three times the one before, and 300 terms
    // go far beyond the range of a float. The score must stop at the qint32 maximum instead of
    // converting an infinite sum.
    SharedData d = referenceSet();
    d.best.Kijun = FieldValue::number(30);
    d.record.Shutsudai = 300;
    ScriptedDialogs dialogs;
    ClearBestData(d, dialogs);
    EXPECT_EQ(d.best.BestScore[1], std::numeric_limits<qint32>::max());
}

TEST(BestData, PurgeRemovesReferenceRowsAndClosesTheGaps) {
    BestData best;
    putRow(best, 1, {QStringLiteral("11.1s 神様"), 532, kHyphens});
    putRow(best, 2, {QStringLiteral("花子"), 400, QStringLiteral("24/05/01.10:00")});
    putRow(best, 3, {QStringLiteral("9.3s 合格"), 285, kStars});
    putRow(best, 4, {QStringLiteral("太郎"), 200, QStringLiteral("24/05/02.11:00")});
    // A row with a negative score is neither purged nor moved up, although it carries the hyphens.
    putRow(best, 5, {QStringLiteral("-0.7s ｸﾗｽ6"), -3, kHyphens});
    PurgeReferenceRows(best);
    expectRow(best, 1, {QStringLiteral("花子"), 400, QStringLiteral("24/05/01.10:00")});
    expectRow(best, 2, {QStringLiteral("太郎"), 200, QStringLiteral("24/05/02.11:00")});
    expectRow(best, 3, {QString(), 0, kStars}); // a purged row keeps its date text
    expectRow(best, 4, {QString(), 0, QString()});
    expectRow(best, 5, {QStringLiteral("-0.7s ｸﾗｽ6"), -3, kHyphens});
}

TEST(BestData, InsertKeepsDescendingOrderAndOlderRowsFirst) {
    BestData best;
    for (int i = 1; i <= 30; ++i)
        putRow(best, i, {QStringLiteral("r%1").arg(i), 100 - i, QString()});
    // Makes a tie with r2, so that the place of a new row with the same score can be seen.
    putRow(best, 3, {QStringLiteral("r3"), 98, QString()}); // r2 and r3 both at 98

    putRow(best, 0, {QStringLiteral("new"), 98, QStringLiteral("d")});
    // The new 98 goes below both older rows with 98, to row 4, and the rows from r4 on move down
    // by one.
    InsertBestRow(best);
    expectRow(best, 4, {QStringLiteral("new"), 98, QStringLiteral("d")});
    EXPECT_EQ(best.BestName[3], "r3");
    EXPECT_EQ(best.BestName[5], "r4");
    EXPECT_EQ(best.BestName[31], "r30"); // pushed out of the table

    // Row 30 now holds r29 with 71, so a score of 70 finds no place and the table stays as it is.
    putRow(best, 0, {QStringLiteral("low"), 70, QString()}); // not above any row
    InsertBestRow(best);
    EXPECT_EQ(best.BestName[30], "r29");
}

TEST(BestData, RewriteReplacesReferenceRowsAroundAPlayerRow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SharedData d = referenceSet();
    d.set.MonFile = dir.filePath(QStringLiteral("EIGO.mon"));
    d.set.Zokusei = QStringLiteral("j24");
    ScriptedDialogs dialogs;
    ClearBestData(d, dialogs);
    const Row player{QStringLiteral("名人"), 300, QStringLiteral("24/05/01.10:00")};
    // Overwrites the row 8.3s ｸﾗｽ1. With 300 points the player belongs between 421 and 285, so row
    // 5 is not yet the right place.
    putRow(d.best, 5, player);

    ASSERT_TRUE(RewriteClasses(d).isWritten());

    // The rewrite brings back the ten reference rows, the overwritten one included, and sorts the
    // player in at row 4. Other numbers are indexes into kReferenceRows.
    const int order[] = {0, 1, 2, -1, 3, 4, 5, 6, 7, 8, 9}; // -1: the player row
    for (int i = 1; i <= 11; ++i) {
        const int k = order[i - 1];
        expectRow(d.best, i, k < 0 ? player : kReferenceRows[k]);
    }
    for (int i = 12; i <= 30; ++i)
        EXPECT_TRUE(d.best.BestName[i].isEmpty()) << "row " << i;
    // The rewrite also saves the rank file beside the set.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("EIGO.j24"))));
}

TEST(BestData, RankFileIsNamedAfterTheSetAndTheGrid) {
    SharedData d;
    d.set.MonFile = QStringLiteral("C:\\Q\\EIGO.mon");
    d.set.Zokusei = QStringLiteral("j24");
    // The extension is replaced by Zokusei; Tate and Yoko are not set here and play no part in the
    // name. The rest of the path, backslashes included, stays unchanged.
    EXPECT_EQ(rankFileName(d), QStringLiteral("C:\\Q\\EIGO.j24"));
}

TEST(BestData, RankFileMatchesItsLayoutByteForByte) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SharedData d;
    d.set.MonFile = dir.filePath(QStringLiteral("EIGO.mon"));
    d.set.Zokusei = QStringLiteral("j24");
    d.set.Tate = 2;
    d.set.Yoko = 4;
    putRow(d.best, 1, {QStringLiteral("9.3s 合格"), 285, kStars});
    putRow(d.best, 2, {QStringLiteral("花子"), 250, QStringLiteral("24/05/01.10:00")});
    putRow(d.best, 3, {QString(), 0, kHyphens}); // no label: written as a free row
    PersonalRecord& r = d.record;
    r.Junjo = QStringLiteral("ｼｬﾌﾙ出題");
    r.OtasukeShu = 4;
    r.MadoA = {120, 345, 9000, 6000};
    r.Shutsudai = 8;
    r.FontMei = QStringLiteral("ＭＳ 明朝");
    r.SeigyoA = 3;
    r.SeigyoB = 7;
    r.Hyojibyo = 2;
    // The negative coordinate checks that a sign is written as the layout has it.
    r.MadoC = {0, -15, 4800, 3600};

    ASSERT_TRUE(SaveRankFile(d).isWritten());

    QFile written(dir.filePath(QStringLiteral("EIGO.j24")));
    QFile expected(QStringLiteral(NORREL_FIXTURES "/rank/EIGO.j24"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // Whole files are compared, so line ends, padding and encoding count as well as the values.
    EXPECT_EQ(written.readAll(), expected.readAll());
}

TEST(BestData, RankFileIsRefusedOutsideTheGrid) {
    // Covers 0, 10 and a negative number; a single side out of range is enough for a refusal.
    const std::pair<qint16, qint16> grids[] = {{0, 4}, {2, 0}, {10, 4}, {2, 10}, {-1, 3}};
    for (auto [tate, yoko] : grids) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        SharedData d;
        d.set.MonFile = dir.filePath(QStringLiteral("EIGO.mon"));
        d.set.Zokusei = QStringLiteral("j24");
        d.set.Tate = tate;
        d.set.Yoko = yoko;
        EXPECT_TRUE(SaveRankFile(d).isRefused()) << tate << "x" << yoko;
        // The refusal comes before a file is created. Each case has its own directory, so an
        // earlier one cannot affect this check.
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << tate << "x" << yoko;
    }
}

} // namespace

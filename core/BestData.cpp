#include "BestData.h"

#include "Arithmetic.h"
#include "ControlLines.h"
#include "FileLock.h"
#include "FixedWidth.h"
#include "RecordFile.h"
#include "RecordWriter.h"
#include "SharedFileChange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

constexpr int kRows = 30;
constexpr int kPassRow = 4; // 合格; rows 5..10 are ｸﾗｽ1..ｸﾗｽ6
// Reference rows are built 合格 and ｸﾗｽ1..ｸﾗｽ6 first, then 神様, 仏様, 満点.
constexpr int kClassOrder[] = {4, 5, 6, 7, 8, 9, 10, 1, 2, 3};

const QString kReferenceDate = QStringLiteral("---------------");
const QString kPassDate = QStringLiteral("***************");

int cells(const SharedData& d) {
    return d.set.Tate * d.set.Yoko;
}

// Questions of a reference game: the whole grid for the fixed choices, else the set's count.
int referenceQuestions(const SharedData& d) {
    return d.record.Shutsudai < 5 ? cells(d) : d.record.Shutsudai;
}

// Reference value of class k: 1 神様, 2 仏様, 3 満点, 4 合格, 5..10 ｸﾗｽ1..ｸﾗｽ6.
double classValue(const SharedData& d, int k) {
    // With Kijun 10, eight cells and Hyojibyo 0, classes 1 to 4 give 9.16, 8.82, about 8.47 and
    // 7.3; from class 4 on, each is one lower than the class before.
    const double kijun = d.best.Kijun.toNumber();
    const double c = cells(d);
    const double h = d.record.Hyojibyo;
    switch (k) {
    case 1:
        return kijun - 0.8 - c / 200 - h / 2;
    case 2:
        return kijun - 1.1 - c / 100 - h / 2;
    case 3:
        return kijun - 1.4 - c / 60 - h / 2;
    default:
        return kijun - k - c / 40 + 1.5 - h / 2;
    }
}

QString className(int k) {
    switch (k) {
    case 1:
        return QStringLiteral("神様");
    case 2:
        return QStringLiteral("仏様");
    case 3:
        return QStringLiteral("満点");
    case kPassRow:
        return QStringLiteral("合格");
    default:
        return QStringLiteral("ｸﾗｽ") + QString::number(k - kPassRow);
    }
}

// The chained total grows geometrically when the reference value is above 10, so a long game
// can overflow single precision; the score then holds at the ends of its 32-bit range.
qint32 scoreOf(float chainSum) {
    // The clamp would let NaN through, and converting that to an integer is undefined.
    if (std::isnan(chainSum))
        return 0;
    // The limits are doubles because a float cannot hold 2147483647 exactly.
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    return qint32(std::clamp(nearest(chainSum), lowest, highest));
}

// Fills table row `row` with the reference row of class k.
void putReferenceRow(SharedData& d, int row, int k) {
    BestData& best = d.best;
    best.ClassVal = classValue(d, k);
    ChainTotal(d);
    // The number is cut, not rounded, to four characters: 8.4667 becomes "8.46s 満点".
    best.BestName[row] = plainNumber(best.ClassVal).left(4) + QStringLiteral("s ") + className(k);
    best.BestScore[row] = scoreOf(best.ChainSum);
    best.BestDate[row] = k == kPassRow ? kPassDate : kReferenceDate;
}

// The leading digit of the class value is the only mark of a reference row, so a label of any
// other origin that starts with a digit is purged as well.
bool isReferenceLabel(const QString& label) {
    return !label.isEmpty() && label.front() >= QLatin1Char('0') && label.front() <= QLatin1Char('9');
}

void copyRow(BestData& best, int from, int to) {
    best.BestName[to] = best.BestName[from];
    best.BestScore[to] = best.BestScore[from];
    best.BestDate[to] = best.BestDate[from];
}

} // namespace

void ChainTotal(SharedData& d) {
    BestData& best = d.best;
    best.ChainStep = float(best.ClassVal);
    best.ChainSum = best.ChainStep;
    // Each step is the class value raised by a tenth of the step before: 5 over three questions
    // gives 5, 7.5 and 8.75, a total of 21.25. With one question or fewer the total is the class
    // value itself.
    for (int i = 1; i < referenceQuestions(d); ++i) {
        best.ChainStep = float(best.ClassVal * (1.0f + best.ChainStep / 10.0f));
        best.ChainSum = best.ChainSum + best.ChainStep;
    }
}

void ClearBestData(SharedData& d, Dialogs& dialogs) {
    BestData& best = d.best;
    // An unnamed first row counts as an empty table and is filled without asking; a refusal leaves
    // everything as it was.
    if (!best.BestName[1].isEmpty()) {
        const QString question = best.ConfirmPrefix[0] + QStringLiteral("-") + best.ConfirmPrefix[1] +
                                 QStringLiteral("x") + best.ConfirmPrefix[2] +
                                 QStringLiteral("ベストデータをクリアし初期設定します。   "
                                                "ベストデータをクリアしても良いですか｡");
        if (!dialogs.askYesNo(question))
            return;
    }
    for (int i = 1; i <= kRows; ++i) {
        best.BestName[i].clear();
        best.BestScore[i] = 0;
        best.BestDate[i] = kEmptyHistoryDate;
    }
    // Class k goes straight to row k, so rows 11 to 30 stay empty.
    for (int k : kClassOrder)
        putReferenceRow(d, k, k);
}

void PurgeReferenceRows(BestData& best) {
    for (int i = 1; i <= kRows; ++i) {
        if (isReferenceLabel(best.BestName[i])) {
            best.BestScore[i] = 0;
            best.BestName[i].clear();
        }
    }
    // Closes the gaps in order by pulling up the next row with a positive score: 0, 40, 0, 20
    // becomes 40, 20, 0, 0. A row scoring 0 or less does not survive if a positive one follows it.
    for (int i = 1; i <= kRows; ++i) {
        int j = i;
        while (j <= kRows && best.BestScore[j] <= 0)
            ++j;
        if (j > kRows || j == i)
            continue;
        copyRow(best, j, i);
        best.BestScore[j] = 0;
        best.BestName[j].clear();
        best.BestDate[j].clear();
    }
}

void InsertBestRow(BestData& best) {
    int i = 1;
    // A tie goes below the rows already there, and a candidate of 0 or less finds no place among
    // empty rows.
    while (i <= kRows && best.BestScore[i] >= best.BestScore[0])
        ++i;
    if (i > kRows)
        return;
    // Moves from the bottom up so that no row is overwritten before it is copied; the arrays need
    // a slot 31 for the old row 30.
    for (int r = kRows; r >= i; --r)
        copyRow(best, r, r + 1);
    copyRow(best, 0, i);
}

WriteResult RewriteClasses(SharedData& d) {
    BestData& best = d.best;
    // The search starts at row 1 because row 0 may still hold the candidate of an earlier rewrite.
    if (std::any_of(best.BestName.begin() + 1, best.BestName.begin() + kRows + 1, isReferenceLabel))
        PurgeReferenceRows(best);
    for (int k : kClassOrder) {
        // Row 0 is reused for each class, so it must be inserted before the next one is built.
        putReferenceRow(d, 0, k);
        InsertBestRow(best);
    }
    return SaveRankFile(d);
}

QString rankFileName(const SharedData& d) {
    const QString& monFile = d.set.MonFile;
    // Zokusei replaces the last three characters: big.mon with g18 gives big.g18. The lower bound
    // matters for shorter names, since left() with a negative count returns the whole string.
    return monFile.left(std::max<qsizetype>(0, monFile.size() - 3)) + d.set.Zokusei;
}

WriteResult SaveRankFile(const SharedData& d) {
    const auto inGrid = [](qint16 n) { return n >= 1 && n <= 9; };
    if (!inGrid(d.set.Yoko) || !inGrid(d.set.Tate))
        return WriteResult::refused();

    const BestData& best = d.best;
    const PersonalRecord& r = d.record;
    RecordWriter out;
    for (int i = 1; i <= kRows; ++i) {
        if (best.BestName[i].isEmpty())
            out.text(QString()).number(0).text(kEmptyHistoryDate).endLine();
        else
            out.text(best.BestName[i]).number(best.BestScore[i]).text(best.BestDate[i]).endLine();
    }
    writeControlLines(out, r);
    const std::span<const qint16> figure(r.MadoC);
    out.text(R10Joined(figure.first(2))).number(0).text(R10Joined(figure.last(2))).endLine();
    // Two editors recording the same set on two computers write the file one after the other.
    const QString path = rankFileName(d);
    const FileLock lock(path);
    if (lock.state() == FileLock::State::TimedOut)
        return WriteResult::failed(lockedByAnother(path));
    return writeRecords(path, out);
}

} // namespace core

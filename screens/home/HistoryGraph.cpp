/*
 * Turns a member's game record into the history graph, its help line and the home window's
 * caption. The picture's height is cut into 32 bands, of which 1 to 30 hold games with the newest
 * at the bottom; drawing and mouse lookup must use the same division, or the tip would describe
 * another bar. Free functions compute boxes, rows and texts from the data passed in, while
 * HistoryGraph binds them to one picture and keeps the reference game. GraphPick changes that
 * reference, and GraphTip compares against it.
 */
#include "screens/home/HistoryGraph.h"

#include "core/Arithmetic.h"
#include "core/QuestionSetFile.h"
#include "ui/PictureBox.h"
#include "ui/VbColor.h"

#include <algorithm>
#include <cmath>

namespace screens {

namespace {

const QColor kLabel14Colour = ui::vbColor(0x00C0C0);

// The 32 bands are these rows plus one margin above and one below, so changing this number means
// changing the 32s too.
constexpr int kRows = 30;

const QString kGraphExplanation =
    QStringLiteral("過去の成績ｸﾞﾗﾌ：左ｸﾞﾗﾌ＝各問頻度のゲーム後の総平均（ｸﾞﾗﾌが短いほど優秀!),150以上赤色     "
                   "         　  右ｸﾞﾗﾌ＝１ゲーム８問平均解答秒,15秒以上赤色     ／最下段＝最新");
const QString kNoRecordCaption =
    QStringLiteral("***ゲーム記録無し*** (得意･不得意を考慮して最適な攻略法を選択して進めよう！)");

// num / den (den > 0) to the nearest tenth, a half away from zero, written "0.0".
QString tenthsText(qint64 num, qint64 den) {
    // Rounds in whole numbers by adding half the divisor: 1/20 gives (20 + 20) / 40 = 1, so "0.1".
    // The sign is dropped when the result rounds to zero, so -1/100 reads "0.0".
    const qint64 magnitude = (2 * 10 * std::abs(num) + den) / (2 * den);
    const bool negative = num < 0 && magnitude != 0;
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 10)
        .arg(magnitude % 10);
}

} // namespace

std::vector<GraphBox> historyGraphBoxes(const core::PersonalRecord& record, qint16 Nmax, QSizeF size) {
    const double u = size.width() / 30;
    const double v = size.height() / 32;
    std::vector<GraphBox> boxes;
    addGraphFrame(boxes, u, v, 31 * v);
    if (Nmax <= 0)
        return boxes; // no mean can be taken of a set without questions
    // Runs from the bottom up, i = 30 being k = 1, the latest game. The first empty total ends the
    // history, so older entries behind a gap are not drawn.
    for (int i = kRows; i >= 1; --i) {
        const int k = kRows + 1 - i;
        if (record.Hgohin[k] <= 0)
            break;
        const double f = double(record.Hgohin[k]) / Nmax;
        // Half seconds, as addTimeBar expects: a stored 4500 gives 60 - 45 = 15, which the tip
        // words as (6000 - 4500) / 200 = 7.5 seconds. Values above 6000 are held at 0.
        const double t = std::max(0.0, 60 - record.RirekiByo[k] / 100.0);
        addFrequencyBar(boxes, u, f, v * i, v * (i + 1));
        addTimeBar(boxes, u, t, v * i, v * (i + 1));
    }
    return boxes;
}

// With height 320 and Kaisu 5, y = 265 gives r = 26, k = 5, n = 1, the first game; one band higher
// n is 0. In the margins k falls outside 1..30, so test holdsGame() before using it as an index.
GraphRow graphRowAt(double y, double height, qint16 Kaisu) {
    GraphRow row;
    row.r = height > 0 ? int(core::Int(y / (height / 32))) : 0;
    row.k = kRows + 1 - row.r;
    row.n = Kaisu - (kRows - row.r);
    return row;
}

QString graphTipText(const core::SharedData& d, const GraphRow& row, const GraphReference& ref) {
    if (!row.holdsGame() || d.set.Nmax <= 0)
        return kGraphExplanation;
    const core::PersonalRecord& rec = d.record;
    const qint32 total = rec.Hgohin[row.k];
    return QStringLiteral("第 ") + QString::number(row.n) + QStringLiteral(" 回成績  全平均頻度(左ｸﾞﾗﾌ)= ") +
           tenthsText(total, d.set.Nmax) + QStringLiteral(" [∑= ") + QString::number(total) +
           QStringLiteral("]") + QStringLiteral("    ｹﾞｰﾑ平均解答秒(右ｸﾞﾗﾌ)= ") +
           tenthsText(6000 - qint64(rec.RirekiByo[row.k]), 200) + QStringLiteral(" 秒　   攻略法＝") +
           rec.RirekiHou[row.k] + QStringLiteral("   [ｸﾘｯｸ:第 ") + QString::number(ref.RefGame) +
           QStringLiteral("回∑比較＝") + QString::number(qint64(total) - ref.RefSum) + QStringLiteral("]") +
           QStringLiteral("  GAME日時＝ ") + rec.RirekiBi[row.k];
}

// Nmax must be above zero, which ShowCaption checks. A total of 2509 over 1000 questions is cut to
// 250 hundredths, and 2.5 then goes to 2, not 3.
qint64 captionMean(qint32 total, qint16 Nmax) {
    // Whole hundredths first, so that a mean such as 2.51 is not cut to 2.50 by binary fractions.
    const qint64 hundredths = qint64(core::Int(double(qint64(total) * 100) / Nmax));
    return qint64(core::nearest(double(hundredths) / 100));
}

QString encouragementPhrase(qint64 mean) {
    // The limits are exclusive and tested in rising order, so a mean of exactly 10 gets the third
    // phrase.
    if (mean < 3)
        return QStringLiteral("[おめでとう！すでに卒業域ですね]");
    if (mean < 10)
        return QStringLiteral("[すごい！もう一歩ですね]");
    if (mean < 20)
        return QStringLiteral("[8合目通過！大変だけど､がんばれ]");
    if (mean < 50)
        return QStringLiteral("[後半戦！がんばれ！がんばれ！]");
    if (mean < 100)
        return QStringLiteral("[がんばれば面白い程up、がんばれ！]");
    return QStringLiteral("[序盤はこんなもの､めげずにがんばれ！]");
}

CaptionOutcome ShowCaption(core::SharedData& d) {
    core::SetKindFromCode(d.set);
    CaptionOutcome outcome;
    if (d.set.Nmax > 0) {
        const qint64 a = captionMean(d.record.Hgohin[1], d.set.Nmax);
        outcome.caption = QStringLiteral("現成績(左ｸﾞﾗﾌ最下段):最終平均頻度＝") + QString::number(a) +
                          QStringLiteral("･･･") + encouragementPhrase(a);
    }
    // Comes last so that it overrides a mean worked out above. With games played but no questions,
    // the caption stays unset.
    if (d.record.Kaisu < 1)
        outcome.caption = kNoRecordCaption;
    outcome.label14 = QString::number(d.record.Shutsudai) + QStringLiteral("問");
    return outcome;
}

HistoryGraph::HistoryGraph(const core::SharedData& d, ui::PictureBox& picture1)
    : d_(d), picture1_(picture1) {}

void HistoryGraph::DrawHistory() {
    picture1_.clear();
    paintGraphBoxes(picture1_, historyGraphBoxes(d_.record, d_.set.Nmax, picture1_.size()));
}

GraphRow HistoryGraph::rowAt(double y) const {
    return graphRowAt(y, picture1_.height(), d_.record.Kaisu);
}

QString HistoryGraph::GraphTip(double y) const {
    return graphTipText(d_, rowAt(y), reference_);
}

void HistoryGraph::GraphPick(double y) {
    const GraphRow row = rowAt(y);
    // A click on a margin or an empty row keeps the earlier reference.
    if (!row.holdsGame())
        return;
    reference_.RefGame = qint16(row.n);
    reference_.RefSum = d_.record.Hgohin[row.k];
}

void HistoryGraph::resetReference() {
    reference_.RefGame = 0;
    // Depends on the loaded set's Nmax, so call it after the set is in place: 50 questions give
    // 5000.
    reference_.RefSum = 100 * qint32(d_.set.Nmax);
}

} // namespace screens

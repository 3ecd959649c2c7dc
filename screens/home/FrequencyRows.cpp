#include "screens/home/FrequencyRows.h"

#include "core/Arithmetic.h"
#include "core/FrequencyModel.h"

#include <algorithm>

namespace screens {

namespace {

constexpr int kEntryLength = 5; // three digits of frequency, two of ticks left
constexpr int kSlots = 10;

const QString kGraphExplanation = QStringLiteral("過去の１０成績ｸﾞﾗﾌ");

// Seconds an answer took, from the ticks it left: half a second a tick.
QString secondsText(double ticksLeft) {
    return core::plainNumber((core::kTicksPerQuestion - ticksLeft) / 2);
}

int digitsValue(const QString& digits) {
    return int(core::textValue(digits));
}

} // namespace

QString settingCaption(qint16 setting) {
    switch (setting) {
    case 2:
        return QStringLiteral("◎最高頻度");
    case 0:
        return QStringLiteral("◆禁止◆");
    default:
        return QStringLiteral("自 動");
    }
}

QColor settingGraphColour(qint16 setting) {
    switch (setting) {
    case 2:
        return {192, 0, 0};
    case 0:
        return Qt::black;
    default:
        return {0, 128, 0};
    }
}

qint16 nextSetting(qint16 setting) {
    switch (setting) {
    case 1:
        return 0;
    case 0:
        return 2;
    // Any value other than 0 and 1 goes to 1, so an unexpected setting joins the cycle after one
    // click.
    default:
        return 1;
    }
}

std::vector<GraphBox> trailGraphBoxes(const QString& trail, QSizeF size) {
    const double u = size.width() / 30;
    const double v = size.height() / 22;
    std::vector<GraphBox> boxes;
    addGraphFrame(boxes, u, v, 21 * v);
    const std::vector<TrailEntry> entries = trailEntries(trail);
    const int m = int(entries.size());
    for (int k = 1; k <= m; ++k) {
        const int j = k + (kSlots - m);
        const TrailEntry& e = entries[size_t(k - 1)];
        addFrequencyBar(boxes, u, e.frequency, (2 * j - 1) * v, (2 * j + 1) * v);
        addTimeBar(boxes, u, core::kTicksPerQuestion - e.ticksLeft, (2 * j - 1) * v, (2 * j + 1) * v);
    }
    return boxes;
}

QString questionAndTimesText(int q, qint16 Hkaisu) {
    return QString::number(q) + (QString::number(Hkaisu) + QStringLiteral("回目")).rightJustified(8);
}

QString latestFrequencyText(const QString& trail) {
    const std::vector<TrailEntry> entries = trailEntries(trail);
    return QString::number(entries.empty() ? 100 : entries.back().frequency);
}

QString latestResultCaption(const QString& trail) {
    QString frequency;
    QString seconds;
    if (trail.size() >= kEntryLength) {
        // Reads the last five characters directly; the frequency is copied as text and so keeps
        // its leading zeros.
        const QString newest = trail.right(kEntryLength);
        frequency = newest.left(3);
        seconds = secondsText(digitsValue(newest.mid(3, 2)));
    }
    return QStringLiteral("最終成績  :  頻度=  ") + frequency + QStringLiteral("    /     解答時間=  ") +
           seconds + QStringLiteral("秒");
}

QString trailGraphTip(const QString& trail, qint16 Hkaisu, double y, double height) {
    // A graph without height would make the division below divide by zero.
    if (height <= 0)
        return kGraphExplanation;
    const int r = int(core::Int(y / (height / 22)));
    // Padding with zeros on the left makes the string exactly 50 characters, so slot j starts at 5
    // * (j - 1) however short the trail is.
    const QString s = trail.right(kSlots * kEntryLength).rightJustified(kSlots * kEntryLength, u'0');
    const int j = int(core::Int((r - 1) / 2.0)) + 1;
    // Slot 10 is the latest asking, number Hkaisu, and each slot above it is one earlier. With
    // Hkaisu 3, r = 15 lies in slot 8 and gives 3 - (10 - 8) = 1, the first asking. Zero or less
    // means a slot not yet used.
    const int n = Hkaisu - (kSlots - int(core::Int((r + 1) / 2.0)));
    if (n <= 0 || r < 1 || r > 2 * kSlots)
        return kGraphExplanation;
    const int at = kEntryLength * (j - 1);
    return QStringLiteral("第 ") + QString::number(n) +
           QStringLiteral(" 回目出題成績 　　　 頻度(左ｸﾞﾗﾌ)=　") + s.mid(at, 3) +
           QStringLiteral(" 　　　 解答時間(右ｸﾞﾗﾌ)=　") + secondsText(digitsValue(s.mid(at + 3, 2))) +
           QStringLiteral(" 秒");
}

QString rankListText(const core::SharedData& d) {
    QString text;
    for (int r = 1; r <= d.set.Nmax; ++r) {
        // Hjun holds the question at each rank, so it must be sorted before this runs; the
        // frequency and setting are then looked up by question, not by rank.
        const int q = d.strategy.Hjun[r];
        text += QStringLiteral(" %1位=%2(頻度%3)=%4")
                    .arg(r)
                    .arg(q)
                    .arg(d.record.Hhindo[q])
                    .arg(d.record.Hsettei[q]);
    }
    return text;
}

QString bandCountsText(const core::StrategyData& s) {
    return QStringLiteral(
               "頻度3以内%1問 頻度7以内%2問 頻度15以内%3問 頻度45以内%4問 頻度99以内%5問 頻度100以内%6問")
        .arg(s.Ken3)
        .arg(s.Ken7)
        .arg(s.Ken15)
        .arg(s.Ken45)
        .arg(s.Ken99)
        .arg(s.Ken100);
}

} // namespace screens

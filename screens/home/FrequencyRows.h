#pragma once

#include "core/AnswerTrail.h"
#include "core/SharedData.h"
#include "screens/home/GraphBars.h"

#include <QColor>
#include <QSizeF>
#include <QString>
#include <vector>

// What one row of the per-question window shows for its question, worked out from the record
// alone: the setting's caption and colour, the graph of the last ten answers, the numbers and
// the help texts that the mouse brings up.
namespace screens {

using core::trailEntries;
using core::TrailEntry;

// 禁止 / 自動 / 出題 as the setting button and the graph's background show them (any value other
// than 0 and 2 reads as 自動).
QString settingCaption(qint16 setting);
QColor settingGraphColour(qint16 setting);

// The setting after one click on the setting button: 自動 → 禁止 → 出題 → 自動.
qint16 nextSetting(qint16 setting);

// The scales and one pair of bars per answer, the newest in the bottom slot of ten, in the units
// of the given size.
std::vector<GraphBox> trailGraphBoxes(const QString& trail, QSizeF size);

// Label8: the question number, then "n回目" right-aligned in eight characters.
QString questionAndTimesText(int q, qint16 Hkaisu);

// Label1: the frequency the newest answer left, 100 for a question never asked.
QString latestFrequencyText(const QString& trail);

// The caption while the mouse rests on Label8: the newest answer's frequency and time. A question
// never asked has neither, and both places stay empty.
QString latestResultCaption(const QString& trail);

// The caption while the mouse rests at height y on a graph of the given height.
QString trailGraphTip(const QString& trail, qint16 Hkaisu, double y, double height);

// The rank list of a double click on the background, once SortByHindo has run: every question by
// ascending frequency with its setting, and the band counts.
QString rankListText(const core::SharedData& d);
QString bandCountsText(const core::StrategyData& s);

} // namespace screens

#pragma once

#include "core/ClassReport.h"

#include <QByteArray>
#include <QString>

// The class overview as the report command prints it. Means are given to one decimal.
namespace core {

// A block per set, a line per member's record and one for its most missed questions.
QString classReportText(const ClassReport& report);
// One JSON object a line: a record, or a set that could not be read ({"set", "problem"}).
QByteArray classReportJson(const ClassReport& report);
// UTF-8 CSV with a header line, one line per record; the trend's means separated by blanks, the
// most missed questions by " | ".
QByteArray classReportCsv(const ClassReport& report);

// "Q7 (3/10) 問題文": a most missed question, its misses of its answers and its text.
QString missText(const ReportedMiss& miss);
// The means of the trend, oldest first, separated by blanks.
QString trendText(const std::vector<double>& trend);
QString oneDecimal(double value);

} // namespace core

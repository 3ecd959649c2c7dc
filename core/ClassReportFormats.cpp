#include "core/ClassReportFormats.h"

#include "core/WordList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace core {

namespace {

QString signedOneDecimal(double value) {
    return (value > 0 ? QStringLiteral("+") : QString()) + oneDecimal(value);
}

QJsonValue jsonNumber(const std::optional<double>& value) {
    return value ? QJsonValue(std::round(*value * 10) / 10) : QJsonValue();
}

QJsonValue jsonText(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QString missesText(const std::vector<ReportedMiss>& misses) {
    QStringList parts;
    for (const ReportedMiss& m : misses)
        parts << missText(m);
    return parts.join(QStringLiteral(" | "));
}

QString csvLine(const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields)
        quoted << csvField(f);
    return quoted.join(u',') + QStringLiteral("\r\n");
}

QString scoreText(const MemberSetRecord& row) {
    if (!row.lastScore)
        return QStringLiteral("no games");
    QString text = QStringLiteral("%1 %2  last %3  mean %4")
                       .arg(row.games)
                       .arg(row.games == 1 ? QStringLiteral("game") : QStringLiteral("games"), row.lastDate,
                            oneDecimal(*row.lastScore));
    if (row.lastChange)
        text += QStringLiteral(" (%1)").arg(signedOneDecimal(*row.lastChange));
    if (row.trend.size() > 1)
        text += QStringLiteral("  trend %1 (%2 over %3 games)")
                    .arg(trendText(row.trend), signedOneDecimal(row.trend.back() - row.trend.front()))
                    .arg(row.trend.size());
    return text;
}

} // namespace

QString oneDecimal(double value) {
    return QString::number(value, 'f', 1);
}

QString trendText(const std::vector<double>& trend) {
    QStringList means;
    for (double mean : trend)
        means << oneDecimal(mean);
    return means.join(u' ');
}

QString missText(const ReportedMiss& miss) {
    return QStringLiteral("Q%1 (%2/%3) %4")
        .arg(miss.question)
        .arg(miss.misses)
        .arg(miss.answers)
        .arg(miss.text);
}

QString classReportText(const ClassReport& report) {
    QString out;
    QString shownSet;
    for (const MemberSetRecord& row : report.rows) {
        if (row.setName != shownSet) {
            shownSet = row.setName;
            out += QStringLiteral("== %1 「%2」 (%3 questions)\n")
                       .arg(row.setName, row.title)
                       .arg(row.questions);
        }
        out += QStringLiteral("  %1 %2  %3\n").arg(row.memberCode, row.memberName, scoreText(row));
        if (!row.mostMissed.empty())
            out += QStringLiteral("      most missed: %1\n").arg(missesText(row.mostMissed));
        if (!row.problem.isEmpty())
            out += QStringLiteral("      message: %1\n").arg(row.problem);
    }
    for (const UnreadableSet& set : report.unreadableSets)
        out += QStringLiteral("== %1: %2\n").arg(set.setName, set.problem);
    if (report.rows.empty() && report.unreadableSets.empty())
        out += QStringLiteral("== %1: no records of members\n").arg(report.directory);
    return out;
}

QByteArray classReportJson(const ClassReport& report) {
    QByteArray out;
    const auto line = [&out](const QJsonObject& o) {
        out += QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    };
    for (const MemberSetRecord& row : report.rows) {
        QJsonArray trend;
        for (double mean : row.trend)
            trend.append(std::round(mean * 10) / 10);
        QJsonArray missed;
        for (const ReportedMiss& m : row.mostMissed)
            missed.append(QJsonObject{{QStringLiteral("question"), m.question},
                                      {QStringLiteral("text"), m.text},
                                      {QStringLiteral("misses"), m.misses},
                                      {QStringLiteral("answers"), m.answers}});
        line(QJsonObject{{QStringLiteral("set"), row.setName},
                         {QStringLiteral("title"), row.title},
                         {QStringLiteral("member"), row.memberCode},
                         {QStringLiteral("name"), row.memberName},
                         {QStringLiteral("questions"), row.questions},
                         {QStringLiteral("games"), row.games},
                         {QStringLiteral("lastDate"), jsonText(row.lastDate)},
                         {QStringLiteral("lastScore"), jsonNumber(row.lastScore)},
                         {QStringLiteral("lastChange"), jsonNumber(row.lastChange)},
                         {QStringLiteral("trend"), trend},
                         {QStringLiteral("mostMissed"), missed},
                         {QStringLiteral("problem"), jsonText(row.problem)}});
    }
    for (const UnreadableSet& set : report.unreadableSets)
        line(QJsonObject{{QStringLiteral("set"), set.setName}, {QStringLiteral("problem"), set.problem}});
    return out;
}

QByteArray classReportCsv(const ClassReport& report) {
    QString out =
        QStringLiteral("set,title,member,name,questions,games,last_date,last_score,last_change,trend,"
                       "most_missed,problem\r\n");
    const auto number = [](const std::optional<double>& v) { return v ? oneDecimal(*v) : QString(); };
    for (const MemberSetRecord& row : report.rows) {
        const QStringList fields{row.setName,
                                 row.title,
                                 row.memberCode,
                                 row.memberName,
                                 QString::number(row.questions),
                                 QString::number(row.games),
                                 row.lastDate,
                                 number(row.lastScore),
                                 number(row.lastChange),
                                 trendText(row.trend),
                                 missesText(row.mostMissed),
                                 row.problem};
        out += csvLine(fields);
    }
    for (const UnreadableSet& set : report.unreadableSets)
        out += csvLine({set.setName, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, set.problem});
    return out.toUtf8();
}

} // namespace core

#include "core/ClassReport.h"

#include "core/AnswerTrail.h"
#include "core/DirectoryNames.h"
#include "core/DirectoryScan.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"
#include "core/SharedData.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace core {

namespace {

// The member codes that name a record of some file of the directory, in order.
QStringList memberCodesIn(const QString& directory) {
    static const QRegularExpression recordName(QStringLiteral("\\.([0-9]{3})$"));
    QStringList codes;
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = recordName.match(name);
        if (m.hasMatch() && !codes.contains(m.captured(1)))
            codes << m.captured(1);
    }
    codes.sort();
    return codes;
}

QString shownText(QuestionSet& set, const QString& question) {
    SplitFigureSuffix(set, question, 0);
    return QString(set.Zbun).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
}

MemberSetRecord summarise(SharedData& d, const QString& setName, const QString& code) {
    const PersonalRecord& r = d.record;
    const int n = std::clamp<int>(d.set.Nmax, 0, kMaxQuestions);
    MemberSetRecord row;
    row.setName = setName;
    row.title = d.set.Taitoru.toText();
    row.memberCode = code;
    row.memberName =
        code == kGenericMemberCode && r.StoredMemberName.isEmpty() ? kGenericMemberName : r.StoredMemberName;
    row.questions = n;
    row.games = r.Kaisu;
    const auto mean = [n](qint32 total) { return n > 0 ? double(total) / n : 0.0; };
    // A history entry of total 0 is no game (a record never holds a total of 0 after one).
    for (int i = std::min(kTrendGames, kHistorySlots - 1); i >= 1; --i)
        if (r.Hgohin[i] > 0)
            row.trend.push_back(mean(r.Hgohin[i]));
    if (r.Hgohin[1] > 0) {
        row.lastDate = r.RirekiBi[1];
        row.lastScore = mean(r.Hgohin[1]);
        if (r.Hgohin[2] > 0)
            row.lastChange = mean(r.Hgohin[1]) - mean(r.Hgohin[2]);
    }
    const auto missed = mostOftenMissed(r, n);
    for (std::size_t k = 0; k < missed.size() && k < std::size_t(kReportedMisses); ++k)
        row.mostMissed.push_back({missed[k].question, shownText(d.set, d.set.Mondai[missed[k].question]),
                                  missed[k].misses, missed[k].answers});
    return row;
}

} // namespace

ClassReport buildClassReport(const QString& directory) {
    ClassReport report;
    report.directory = directory;
    const QStringList codes = memberCodesIn(directory);
    const DirectoryNames listed(directory);
    QStringList sets = scanDirectory(directory).sets;
    sets.sort();
    const QDir dir(directory);
    // One SharedData for the whole run: it is large, and a set's records are read over the set
    // read once.
    auto d = std::make_unique<SharedData>();
    for (const QString& setName : sets) {
        const QString monFile = dir.filePath(setName);
        QStringList members;
        for (const QString& code : codes)
            if (listed.existingPath(personalFileName(monFile, code)))
                members << code;
        if (members.isEmpty())
            continue;
        *d = SharedData{};
        d->set.MonFile = monFile;
        d->record.KojinStat = 1;
        RecordingDialogs setDialogs;
        if (!ReadQuestionSetFile(*d, setDialogs, &listed)) {
            report.unreadableSets.push_back({setName, setDialogs.messages.value(0)});
            continue;
        }
        for (const QString& code : members) {
            RecordingDialogs dialogs;
            d->member.MemberCode = code;
            d->record.KojinStat = 1;
            LoadPersonalFile(*d, dialogs, &listed);
            // A record that went away meanwhile is no row; one that cannot be read is, with why.
            if (d->record.KojinStat == 2 && dialogs.messages.isEmpty())
                continue;
            MemberSetRecord row = summarise(*d, setName, code);
            // A damaged set is said on each of its records.
            row.problem = setDialogs.messages.value(0, dialogs.messages.value(0));
            report.rows.push_back(std::move(row));
        }
    }
    return report;
}

} // namespace core

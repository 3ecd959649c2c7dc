#include "app/CheckCommand.h"

#include "app/StandardOutput.h"
#include "core/Dialogs.h"
#include "core/DirectoryScan.h"
#include "core/FileAccess.h"
#include "core/QuestionSetFile.h"
#include "core/RecordFile.h"
#include "core/SharedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

namespace app {
namespace {

const QString kUsage = QStringLiteral("usage: norrel check [--member CODE] [--json] PATH...\n"
                                      "  PATH is a question set (*.mon) or a directory of them;\n"
                                      "  CODE is a member code of three digits (default 000).\n");

// Keeps every message of a load; the offer to create a missing personal file is declined, so the
// check never writes.
struct Options {
    QString memberCode = core::kGenericMemberCode;
    bool json = false;
    QStringList paths;
};

// Returns nothing on a usage error, which runCheck turns into the usage text and status 2. Options
// and paths may be mixed in any order, and a repeated --member replaces the earlier code.
std::optional<Options> parse(const QStringList& args) {
    Options o;
    static const QRegularExpression memberCode(QStringLiteral("^[0-9]{3}$"));
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--json")) {
            o.json = true;
        } else if (a == QLatin1String("--member")) {
            // The index moves on before the tests, so the code is consumed here and not taken for
            // a path on the next turn. A --member at the very end fails the size test before
            // args[i] is read.
            if (++i >= args.size() || !memberCode.match(args[i]).hasMatch())
                return std::nullopt;
            o.memberCode = args[i];
        } else if (a.startsWith(QLatin1Char('-'))) {
            // There is no -- marker here, so a path that begins with a dash has to be written as
            // ./-name.
            return std::nullopt;
        } else {
            o.paths << a;
        }
    }
    if (o.paths.isEmpty())
        return std::nullopt;
    return o;
}

// The sets a path names: the file itself, or every *.mon of a directory (any letter case), by name.
QStringList setsOf(const QString& path) {
    const QFileInfo info(path);
    // Anything but a directory, even a path that does not exist, goes on unchanged and is left to
    // the load.
    if (!info.isDir())
        return {path};
    const QDir dir(path);
    QStringList sets;
    // The scan gives bare names, so each is joined to the directory: a.mon found in sets becomes
    // sets/a.mon.
    for (const QString& name : core::scanDirectory(path).sets)
        sets << dir.filePath(name);
    return sets;
}

struct CheckedSet {
    core::SharedData d;
    // The messages of the load come first, then the notes on double quotes. One entry of either
    // kind is enough for exit status 1.
    QStringList messages;
    // While this is false, both printers leave the record's values out and its texts are not
    // searched for quotes.
    bool recordRead = false;
};

// The texts a save would change: a double quote is written as an apostrophe, since it would end
// the field when read back.
QStringList textsHoldingQuotes(const core::SharedData& d, bool recordRead) {
    const core::QuestionSet& set = d.set;
    // Each text is paired with the name its note will show. Taitoru and Janru can hold a number or
    // a text, so they are turned into text first.
    std::vector<std::pair<QString, QString>> texts = {
        {QStringLiteral("Zokusei"), set.Zokusei},
        {QStringLiteral("Taitoru"), set.Taitoru.toText()},
        {QStringLiteral("ZukeiList"), set.ZukeiList},
        {QStringLiteral("Janru"), set.Janru.toText()},
    };
    // Questions count from 1 up to and including Nmax; index 0 is not looked at.
    for (int i = 1; i <= set.Nmax; ++i) {
        texts.emplace_back(QStringLiteral("Kaito(%1)").arg(i), set.Kaito[i]);
        texts.emplace_back(QStringLiteral("Mondai(%1)").arg(i), set.Mondai[i]);
    }
    if (recordRead) {
        const core::PersonalRecord& r = d.record;
        texts.emplace_back(QStringLiteral("Junjo"), r.Junjo);
        texts.emplace_back(QStringLiteral("FontMei"), r.FontMei);
        for (int i = 1; i <= set.Nmax; ++i)
            texts.emplace_back(QStringLiteral("Hrireki(%1)").arg(i), r.Hrireki[i]);
        // The history slots count from 0, unlike the questions, so the last one is kHistorySlots -
        // 1.
        for (int i = 0; i < core::kHistorySlots; ++i) {
            texts.emplace_back(QStringLiteral("RirekiBi(%1)").arg(i), r.RirekiBi[i]);
            texts.emplace_back(QStringLiteral("RirekiHou(%1)").arg(i), r.RirekiHou[i]);
        }
    }
    QStringList notes;
    for (const auto& [name, text] : texts)
        if (text.contains(QLatin1Char('"')))
            notes
                << QStringLiteral("%1 holds a double quote, which a save writes as an apostrophe").arg(name);
    return notes;
}

CheckedSet check(const QString& path, const QString& memberCode, const core::DirectoryNames* listed) {
    CheckedSet c;
    c.d.set.MonFile = path;
    c.d.member.MemberCode = memberCode;
    c.d.member.MemberName = memberCode == core::kGenericMemberCode ? core::kGenericMemberName : memberCode;
    c.d.record.KojinStat = 1;
    core::RecordingDialogs dialogs;
    core::LoadQuestionSet(c.d, dialogs, listed);
    c.messages = dialogs.messages;
    // Whether a record was there to read, whatever the form of its name on disk.
    c.recordRead = c.d.record.KojinStat != 2 &&
                   core::readRegularFileStart(c.d.set.KojinFile, 0, listed).error == core::ErrorNumber::None;
    c.messages << textsHoldingQuotes(c.d, c.recordRead);
    return c;
}

// Keeps the kind of the value, so a number 12 and a text "12" stay different in the output.
QJsonValue jsonOf(const core::FieldValue& v) {
    return v.isNumber() ? QJsonValue(v.toNumber()) : QJsonValue(v.toText());
}

// Both ends are included: 0 to 3 gives four elements. The caller must pass a range that lies
// within values.
template <typename Array> QJsonArray jsonArray(const Array& values, int from, int to) {
    QJsonArray a;
    for (int i = from; i <= to; ++i)
        a.append(values[i]);
    return a;
}

QJsonObject recordJson(const core::SharedData& d) {
    const core::PersonalRecord& r = d.record;
    // One less than the number of slots, since jsonArray includes its upper end.
    const int last = core::kHistorySlots - 1;
    QJsonArray questions;
    for (int i = 1; i <= d.set.Nmax; ++i)
        questions.append(QJsonObject{{QStringLiteral("Hhindo"), r.Hhindo[i]},
                                     {QStringLiteral("Hsettei"), r.Hsettei[i]},
                                     {QStringLiteral("Hkaisu"), r.Hkaisu[i]},
                                     {QStringLiteral("Hbyo"), r.Hbyo[i]},
                                     {QStringLiteral("Hrireki"), r.Hrireki[i]}});
    return QJsonObject{
        {QStringLiteral("Kaisu"), r.Kaisu},
        {QStringLiteral("Senryaku"), r.Senryaku},
        {QStringLiteral("Shutsudai"), r.Shutsudai},
        {QStringLiteral("Junjo"), r.Junjo},
        {QStringLiteral("OtasukeShu"), r.OtasukeShu},
        {QStringLiteral("FontMei"), r.FontMei},
        {QStringLiteral("SeigyoA"), r.SeigyoA},
        {QStringLiteral("SeigyoB"), r.SeigyoB},
        {QStringLiteral("Hyojibyo"), r.Hyojibyo},
        {QStringLiteral("MadoA"), jsonArray(r.MadoA, 0, 3)},
        {QStringLiteral("MadoB"), jsonArray(r.MadoB, 0, 3)},
        {QStringLiteral("MadoC"), jsonArray(r.MadoC, 0, 3)},
        {QStringLiteral("Hgohin"), jsonArray(r.Hgohin, 0, last)},
        {QStringLiteral("RirekiBi"), jsonArray(r.RirekiBi, 0, last)},
        {QStringLiteral("RirekiByo"), jsonArray(r.RirekiByo, 0, last)},
        {QStringLiteral("RirekiHou"), jsonArray(r.RirekiHou, 0, last)},
        {QStringLiteral("questions"), questions},
    };
}

// Compact JSON has no line breaks of its own, so each set takes exactly one line. Several sets
// give one object per line, not one array around them all.
void printJson(QTextStream& out, const QString& path, const CheckedSet& c) {
    const core::QuestionSet& set = c.d.set;
    QJsonArray questions;
    for (int i = 1; i <= set.Nmax; ++i)
        questions.append(QJsonObject{{QStringLiteral("Mochibyo"), set.Mochibyo[i]},
                                     {QStringLiteral("Kaito"), set.Kaito[i]},
                                     {QStringLiteral("Mondai"), set.Mondai[i]}});
    // The record key is there even when no record was read, with null as its value, so each line
    // has the same keys. In both questions arrays, question i is element i - 1.
    const QJsonObject o{
        {QStringLiteral("file"), path},
        {QStringLiteral("messages"), QJsonArray::fromStringList(c.messages)},
        {QStringLiteral("Nmax"), set.Nmax},
        {QStringLiteral("Zokusei"), set.Zokusei},
        {QStringLiteral("Taitoru"), jsonOf(set.Taitoru)},
        {QStringLiteral("Janru"), jsonOf(set.Janru)},
        {QStringLiteral("GraphNum"), set.GraphNum},
        {QStringLiteral("ZukeiList"), set.ZukeiList},
        {QStringLiteral("Shu"), set.Shu},
        {QStringLiteral("ShuPat"), set.ShuPat},
        {QStringLiteral("Tate"), set.Tate},
        {QStringLiteral("Yoko"), set.Yoko},
        {QStringLiteral("questions"), questions},
        {QStringLiteral("record"), c.recordRead ? QJsonValue(recordJson(c.d)) : QJsonValue(QJsonValue::Null)},
    };
    out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) << '\n';
}

// Only text gets quotes, which tells a text "12" from a number 12.
QString shown(const core::FieldValue& v) {
    return v.isNumber() ? v.toText() : u'"' + v.toText() + u'"';
}

// Meant for reading, not for parsing: quotes and line breaks inside a text are printed as they
// are.
void printText(QTextStream& out, const QString& path, const CheckedSet& c) {
    const core::QuestionSet& set = c.d.set;
    const core::PersonalRecord& r = c.d.record;
    out << "== " << path << '\n';
    out << "  Nmax " << set.Nmax << ", Zokusei " << set.Zokusei << ", ShuPat " << set.ShuPat << ", Tate "
        << set.Tate << ", Yoko " << set.Yoko << ", GraphNum " << set.GraphNum << '\n';
    out << "  Taitoru " << shown(set.Taitoru) << ", Janru " << shown(set.Janru) << ", ZukeiList \""
        << set.ZukeiList << "\"\n";
    if (c.recordRead)
        out << "  record " << set.KojinFile << ": Kaisu " << r.Kaisu << ", Senryaku " << r.Senryaku
            << ", Shutsudai " << r.Shutsudai << ", Junjo \"" << r.Junjo << "\", FontMei \"" << r.FontMei
            << "\"\n";
    else
        out << "  no personal record read\n";
    for (int i = 1; i <= set.Nmax; ++i) {
        out << "  " << i << ": " << set.Mochibyo[i] << " \"" << set.Kaito[i] << "\" \"" << set.Mondai[i]
            << '"';
        if (c.recordRead)
            out << " | Hhindo " << r.Hhindo[i] << ", Hsettei " << r.Hsettei[i] << ", Hkaisu " << r.Hkaisu[i];
        out << '\n';
    }
    for (const QString& m : c.messages)
        out << "  message: " << m << '\n';
}

} // namespace

// A directory without sets raises no message and so leaves the status at 0. The text output
// mentions it, while the JSON output has no line for it.
int runCheck(const QStringList& args, QTextStream& out) {
    const std::optional<Options> options = parse(args);
    if (!options) {
        out << kUsage;
        return 2;
    }
    bool anyMessage = false;
    for (const QString& path : options->paths) {
        const QStringList sets = setsOf(path);
        if (sets.isEmpty() && !options->json)
            out << "== " << path << ": no *.mon files\n";
        // The personal files of a directory's sets are looked up in one listing of it, so the check
        // stays linear in the number of sets.
        std::optional<core::DirectoryNames> listed;
        if (QFileInfo(path).isDir())
            listed.emplace(path);
        // listed lives until this loop is done, so the pointer given to each check stays valid.
        for (const QString& set : sets) {
            const CheckedSet c = check(set, options->memberCode, listed ? &*listed : nullptr);
            anyMessage = anyMessage || !c.messages.isEmpty();
            if (options->json)
                printJson(out, set, c);
            else
                printText(out, set, c);
        }
    }
    out.flush();
    return anyMessage ? 1 : 0;
}

int runCheckCommand(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    return finishStandardOutput(out, runCheck(QCoreApplication::arguments().mid(2), out), "check");
}

} // namespace app

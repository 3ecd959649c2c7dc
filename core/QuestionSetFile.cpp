#include "QuestionSetFile.h"

#include "Arithmetic.h"
#include "FileAccess.h"
#include "LoadTrap.h"
#include "PersonalFile.h"
#include "PersonalFileReader.h"
#include "ReadStatement.h"
#include "RecordFile.h"

#include <algorithm>

namespace core {
namespace {

// The home list reads only the two header lines; a prefix this long holds them in any real set,
// and a huge file costs no more than a small one.
constexpr qint64 kHeaderBytes = 64 * 1024;

// The second half of the load: the record's defaults for the set, then the member's file over them.
void readRecordOfSet(SharedData& d, LoadTrap& trap, const DirectoryNames* listed) {
    InitPersonalData(d);
    trap.nowReading(LoadTrap::Reading::PersonalFile);
    readPersonalFile(d, trap, listed);
    d.recordAsStored = {d.set.KojinFile, d.record};
}

// The first half of the load: the set file into the shared question data. False when the load
// ends here.
bool readQuestionSet(SharedData& d, LoadTrap& trap, const DirectoryNames* listed) {
    QuestionSet& set = d.set;
    d.setAsLoaded = FileStamp::before(set.MonFile);
    const FileBytes bytes = readRegularFile(set.MonFile, listed);
    d.setAsLoaded.withBytes(bytes.bytes);
    std::optional<RecordReader> opened;
    if (bytes.error == ErrorNumber::None)
        opened = RecordReader::fromBytes(bytes.bytes);
    if (!opened) {
        trap.goOn(bytes.error);
        // Nothing of this set is in memory: it is reported as not loaded, so that no personal
        // record is ever made or saved for a set that cannot be read.
        d.record.KojinStat = 2;
        return false;
    }
    RecordReader* file = &*opened;

    // A count that cannot be read loads no questions rather than the previous set's count.
    qint16 count = 0;
    if (!trap.goOn(ReadStatement(file).int16(count).text(set.Zokusei).value(set.Taitoru).error()))
        return false;
    set.Nmax = std::clamp<qint16>(count, 0, kMaxQuestions);
    if (count != set.Nmax && !trap.goOn(ErrorNumber::SubscriptOutOfRange))
        return false;
    if (!trap.goOn(ReadStatement(file).int16(set.GraphNum).text(set.ZukeiList).value(set.Janru).error()))
        return false;
    if (set.Zokusei.size() == 2)
        set.Zokusei.prepend(QLatin1Char('j'));
    set.KindLetter = set.Zokusei.left(1);
    for (int i = 1; i <= set.Nmax; ++i) {
        const ErrorNumber e =
            ReadStatement(file).int16(set.Mochibyo[i]).text(set.Kaito[i]).text(set.Mondai[i]).error();
        if (e == ErrorNumber::InputPastEndOfFile) {
            // A cut file: the questions read whole are the set, so none of them is empty.
            set.Nmax = qint16(i - 1);
            return trap.goOn(e);
        }
        if (!trap.goOn(e))
            return false;
    }
    return true;
}

} // namespace

void LoadQuestionSet(SharedData& d, Dialogs& dialogs, const DirectoryNames* listed) {
    SavePendingRecordChange(d, dialogs);
    d.set.loadedOnce = true;
    LoadTrap trap(d, dialogs);
    if (!readQuestionSet(d, trap, listed))
        return;
    readRecordOfSet(d, trap, listed);
}

bool ReadQuestionSetFile(SharedData& d, Dialogs& dialogs, const DirectoryNames* listed) {
    d.set.loadedOnce = true;
    LoadTrap trap(d, dialogs);
    return readQuestionSet(d, trap, listed);
}

void LoadPersonalFile(SharedData& d, Dialogs& dialogs, const DirectoryNames* listed) {
    LoadTrap trap(d, dialogs);
    readRecordOfSet(d, trap, listed);
}

WriteResult SaveQuestionSet(const SharedData& d) {
    const QuestionSet& set = d.set;
    const int count = std::clamp<int>(set.Nmax, 0, kMaxQuestions);
    RecordWriter w;
    w.number(count).text(set.Zokusei).value(set.Taitoru).endLine();
    w.number(set.GraphNum).text(set.ZukeiList).value(set.Janru).endLine();
    for (int i = 1; i <= count; ++i)
        w.number(set.Mochibyo[i]).text(set.Kaito[i]).text(set.Mondai[i]).endLine();
    return writeRecords(set.MonFile, w);
}

void SetKindFromCode(QuestionSet& set) {
    if (set.Zokusei.isEmpty())
        return;
    const QChar c = set.Zokusei[0];
    static const QString textKinds = QStringLiteral("jsftv");
    static const QString graphicKinds = QStringLiteral("gh");
    const QString* kinds = textKinds.contains(c)      ? &textKinds
                           : graphicKinds.contains(c) ? &graphicKinds
                                                      : nullptr;
    if (!kinds)
        return;
    set.Shu = kinds == &textKinds ? QStringLiteral("j") : QStringLiteral("g");
    // Once loaded, the code holds the normalised letter ("s24" became "j24"), and a record made
    // after the load derives the kind again from it: the file's own letter, while it is one of
    // the same family, still tells the kind.
    const bool fileKindApplies = !set.KindLetter.isEmpty() && kinds->contains(set.KindLetter[0]);
    set.ShuPat = (fileKindApplies ? set.KindLetter[0] : c) + QStringLiteral("??");
}

void DeriveMatrix(QuestionSet& set) {
    if (set.Shu == QLatin1String("j")) {
        int longest = 0;
        for (int i = 1; i <= std::clamp<int>(set.Nmax, 0, kMaxQuestions); ++i)
            longest = std::max(longest, halfWidthLength(set.Kaito[i]));
        if (longest <= 5) {
            set.Tate = 2;
            set.Yoko = 4;
        } else if (longest <= 25) {
            set.Tate = 4;
            set.Yoko = 2;
        } else {
            set.Tate = 8;
            set.Yoko = 1;
        }
    } else {
        set.Shu = QStringLiteral("g");
        set.Tate = 8;
        set.Yoko = 1;
    }
    set.Zokusei = MatrixCode(set.Shu.front(), set.Tate, set.Yoko);
}

QString MatrixCode(QChar kind, qint16 rows, qint16 columns) {
    return kind + NumText(rows).right(1) + NumText(columns).right(1);
}

QuestionSetHeader ReadQuestionSetHeader(const QString& path) {
    const FileBytes start = readRegularFileStart(findFileAnyCase(path), kHeaderBytes);
    if (start.error != ErrorNumber::None)
        return {};
    RecordReader reader = RecordReader::fromBytes(start.bytes);
    qint16 count = 0;
    QString code;
    FieldValue title;
    FieldValue genre;
    const ErrorNumber e = ReadStatement(&reader)
                              .int16(count)
                              .text(code)
                              .value(title)
                              .skipInt16()
                              .skipText()
                              .value(genre)
                              .error();
    if (e != ErrorNumber::None)
        return {};
    return {count, title.toText(), genre.toText(), true, code};
}

} // namespace core

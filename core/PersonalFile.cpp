#include "PersonalFile.h"

#include "Arithmetic.h"
#include "ControlLines.h"
#include "FixedWidth.h"
#include "PersonalFileLayout.h"
#include "PersonalFileReader.h"
#include "QuestionSetFile.h"
#include "RecordChange.h"
#include "RecordFile.h"
#include "SharedFileChange.h"

#include <QFileInfo>

#include <algorithm>

namespace core {
namespace {

using namespace personal_layout;

const QString kDefaultFont = QStringLiteral("標準明朝");

int questionCount(const QuestionSet& set) {
    return std::clamp<int>(set.Nmax, 0, kMaxQuestions);
}

// The set as another computer recorded it since this program read it, with the member's record
// of it: a record written for the set in memory would lose the lines of the questions added.
std::optional<SharedData> changedSetWithRecord(const SharedData& d) {
    const FileStamp& loaded = d.setAsLoaded;
    if (loaded.path != QFileInfo(d.set.MonFile).absoluteFilePath() || !loaded.changedOnDisk())
        return std::nullopt;
    std::optional<SharedData> current(std::in_place);
    current->set.MonFile = d.set.MonFile;
    current->member = d.member;
    current->record.KojinStat = 1;
    RecordingDialogs quiet;
    LoadQuestionSet(*current, quiet);
    // Only a set and a record read whole take the place of the ones in memory.
    if (current->record.KojinStat != 1 || current->set.Nmax < 1)
        return std::nullopt;
    return current;
}

} // namespace

RecordWriter personalFileRecords(const SharedData& d) {
    const PersonalRecord& r = d.record;
    const QuestionSet& set = d.set;
    const int n = questionCount(set);
    RecordWriter w;
    w.number(n)
        .text(set.MonFile)
        .number(r.Shutsudai)
        .number(set.Yoko)
        .number(set.Tate)
        .text(kQuestionMarker)
        .endLine();
    w.text(d.member.MemberName).number(r.Kaisu).number(r.Hgohin[0]).text(kMemberMarker).endLine();
    writeControlLines(w, r);
    w.number(r.Senryaku).number(2).number(3).text(QStringLiteral("4"));
    w.text(R10Joined(r.MadoB)).text(R10Joined(r.MadoC)).text(kSpareMarker).endLine();
    for (int i = 1; i < kHistorySlots; ++i)
        w.number(r.Hgohin[i])
            .text(r.RirekiBi[i])
            .number(r.RirekiByo[i])
            .text(r.RirekiHou[i])
            .text({})
            .endLine();
    for (int i = 1; i <= n; ++i) {
        w.number(r.Hhindo[i]).number(r.Hsettei[i]).number(r.Hkaisu[i]).number(r.Hbyo[i]).text(r.Hrireki[i]);
        w.text(set.Mondai[i]).text({}).text({}).endLine();
    }
    return w;
}

QString personalFileName(const QString& monFile, const QString& memberCode) {
    // "abc.mon" with member code 001 gives "abc.001". The bound of 0 serves paths shorter than
    // three characters, since left() with a negative count returns the whole string.
    return monFile.left(std::max<qsizetype>(0, monFile.size() - 3)) + memberCode;
}

bool isMemberCode(const QString& code) {
    return code.size() == 3 &&
           std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void InitPersonalData(SharedData& d) {
    PersonalRecord& r = d.record;
    const int n = questionCount(d.set);
    r.Hgohin[0] = 100 * n;
    r.Shutsudai = 8;
    r.Kaisu = 0;
    r.StoredMemberName.clear();
    for (int i = 1; i < kHistorySlots; ++i) {
        r.Hgohin[i] = 0;
        r.RirekiBi[i] = kEmptyHistoryDate;
        r.RirekiByo[i] = 0;
        r.RirekiHou[i].clear();
    }
    for (int i = 1; i <= n; ++i) {
        r.Hhindo[i] = 100;
        r.Hsettei[i] = 1;
        r.Hkaisu[i] = 0;
        r.Hbyo[i] = 0;
        r.Hrireki[i].clear();
    }
    SetKindFromCode(d.set);
    DeriveMatrix(d.set);
    // The defaults are what a record starts from: a new file is written with them.
    d.recordAsStored = {personalFileName(d.set.MonFile, d.member.MemberCode), r};
}

namespace {

WriteResult writePersonalFileNow(SharedData& d, Dialogs& dialogs,
                                 std::chrono::milliseconds wait = FileLock::kDefaultWait) {
    PersonalRecord& r = d.record;
    const QuestionSet& set = d.set;
    const int n = questionCount(set);
    if (r.Hgohin[1] < 1 && r.Kaisu > 0) {
        dialogs.message(QStringLiteral(
            "記録しようとしましたが　Hgohin&(1)=0　なのでﾊﾟｽします。状況を作者に報告してください"));
        return WriteResult::refused();
    }
    if (std::any_of(r.Hhindo.begin() + 1, r.Hhindo.begin() + 1 + n, [](qint16 f) { return f == 0; })) {
        dialogs.message(QStringLiteral("記録しようとしましたが　Hhindo%(iz) = "
                                       "0　を検出しましたのでﾊﾟｽします。状況を作者に報告してください"));
        return WriteResult::refused();
    }
    d.set.KojinFile = personalFileName(set.MonFile, d.member.MemberCode);
    if (r.FontMei.isEmpty())
        r.FontMei = kDefaultFont;

    // Another computer may have saved the record since it was read here: under the lock, what
    // this program changed is applied to the file as it is now, and that is written.
    const FileLock lock(set.KojinFile, wait);
    if (!mayChangeSharedFile(lock, set.KojinFile, d, dialogs)) {
        d.recordChangePending = SharedData::PendingRecord{set.MonFile, d.member};
        return WriteResult::refused();
    }
    // A record that was never read from this file is written as it is, as before.
    const bool readHere = d.recordAsStored.file == set.KojinFile;
    std::optional<SharedData> changedSet;
    if (readHere)
        changedSet = changedSetWithRecord(d);
    WriteResult written = WriteResult::refused();
    if (changedSet) {
        // The record is written for the set as it is now; the game goes on with the set in memory.
        RecordChange::between(d.recordAsStored.record, r, set).applyTo(changedSet->record, changedSet->set);
        written = writeRecords(set.KojinFile, personalFileRecords(*changedSet));
    } else {
        if (std::optional<PersonalRecord> now = readHere ? readPersonalRecordNow(d) : std::nullopt) {
            RecordChange::between(d.recordAsStored.record, r, set).applyTo(*now, set);
            now->KojinStat = r.KojinStat;
            now->KojinNew = r.KojinNew;
            r = std::move(*now);
        }
        written = writeRecords(set.KojinFile, personalFileRecords(d));
    }
    if (written.isWritten()) {
        d.recordAsStored = {set.KojinFile, r};
        d.recordChangePending.reset();
    }
    return written;
}

// Each kept change goes to its file as that file is now; one not written stays kept.
void saveKeptRecordChanges(SharedData& d, std::chrono::milliseconds wait) {
    RecordingDialogs quiet;
    std::erase_if(d.recordChangesKept, [&](const SharedData::KeptRecordChange& kept) {
        SharedData aside;
        aside.set = kept.set;
        aside.setAsLoaded = kept.setAsLoaded;
        aside.member = kept.member;
        aside.record = kept.record;
        aside.recordAsStored = kept.recordAsStored;
        aside.lockingUnavailableSaid = true;
        return writePersonalFileNow(aside, quiet, wait).isWritten();
    });
}

// The pending change is tried once more for the set and member it belongs to; when that is not
// written either, the record as it is goes aside with it, for the load that follows replaces it.
void keepPendingRecordChange(SharedData& d, Dialogs& dialogs) {
    if (!d.recordChangePending)
        return;
    // The set and the member may be the next ones already; the record is still the old one's.
    const QString next = d.set.MonFile;
    const Member nextMember = d.member;
    d.set.MonFile = d.recordChangePending->monFile;
    d.member = d.recordChangePending->member;
    if (!writePersonalFileNow(d, dialogs).isWritten())
        d.recordChangesKept.push_back({d.set, d.setAsLoaded, d.member, d.record, d.recordAsStored});
    d.recordChangePending.reset();
    d.set.MonFile = next;
    d.member = nextMember;
}

} // namespace

WriteResult SavePersonalFile(SharedData& d, Dialogs& dialogs) {
    // The user was told already that a kept change goes with the next save: it is tried without
    // a wait and a word.
    saveKeptRecordChanges(d, std::chrono::milliseconds(0));
    return writePersonalFileNow(d, dialogs);
}

void SavePendingRecordChange(SharedData& d, Dialogs& dialogs) {
    saveKeptRecordChanges(d, std::chrono::milliseconds(0));
    keepPendingRecordChange(d, dialogs);
}

void SaveRecordChangesAtEnd(SharedData& d, Dialogs& dialogs) {
    saveKeptRecordChanges(d, FileLock::kDefaultWait);
    RecordingDialogs quiet;
    keepPendingRecordChange(d, quiet);
    for (const SharedData::KeptRecordChange& kept : d.recordChangesKept)
        dialogs.message(
            QStringLiteral(
                "%1 への変更は記録できませんでした。他のコンピューターが記録中か、ファイルに書き込めません。")
                .arg(QFileInfo(kept.set.KojinFile).fileName()));
    d.recordChangesKept.clear();
}

} // namespace core

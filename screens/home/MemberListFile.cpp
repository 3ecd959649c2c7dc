#include "screens/home/MemberListFile.h"

#include "core/ErrorTexts.h"
#include "core/FileAccess.h"
#include "core/FileLock.h"
#include "core/PersonalFile.h"
#include "core/RecordFile.h"
#include "core/RecordLines.h"
#include "core/SharedFileChange.h"

#include <QSet>

#include <optional>

namespace screens {

namespace {

constexpr int kCodeLength = 3;
constexpr int kStoredNameLength = 20;
// The name starts after the code and the "-".
constexpr int kNameStart = kCodeLength + 1;

QString memberPath(const QString& appDir) {
    return appDir + kMemberFileName;
}

// The entry of a line that reads as a member as it stands: a code of three digits (any other
// would name another file than the member's record), a name and the two empty texts (which may
// be missing). Any other line is kept as it is.
std::optional<QString> entryOf(const core::RecordLine& line) {
    if (!line.fields || line.fields->size() < 2 || line.fields->size() > 4)
        return std::nullopt;
    const QStringList& f = *line.fields;
    if (!core::isMemberCode(f[0]) || (f.size() > 2 && !f[2].isEmpty()) || (f.size() > 3 && !f[3].isEmpty()))
        return std::nullopt;
    return memberEntry(f[0], f[1]);
}

// The trap of the member list reading: says what went wrong, and whether the reading goes on.
class MemberListRead {
public:
    MemberListRead(const QString& appDir, core::Dialogs& dialogs) : appDir_(appDir), dialogs_(dialogs) {}

    QStringList run() {
        const core::FileBytes file = core::readRegularFile(core::findFileAnyCase(memberPath(appDir_)));
        trap(file.error);
        // A file that did not open has nothing to read: the reading ends without a further word.
        if (file.error != core::ErrorNumber::None)
            return entries_;
        bool someLineUnread = false;
        for (const core::RecordLine& line : core::splitRecordLines(file.bytes)) {
            if (line.isBlank())
                continue;
            if (const auto entry = entryOf(line))
                entries_ << *entry;
            else
                someLineUnread = true;
        }
        // Said once for the file; WriteMemberList keeps such lines as they are.
        if (someLineUnread)
            trap(core::ErrorNumber::TypeMismatch);
        return entries_;
    }

private:
    void trap(core::ErrorNumber e) {
        switch (e) {
        case core::ErrorNumber::None:
        case core::ErrorNumber::BadFileNameOrNumber:
            return;
        case core::ErrorNumber::FileNotFound:
            createEmptyFile();
            return;
        case core::ErrorNumber::DeviceUnavailable:
        case core::ErrorNumber::PathNotFound:
            dialogs_.message(core::deviceErrorText(e));
            return;
        default:
            dialogs_.message(
                QStringLiteral("エラー %1 が発生しました｡  *.monファイルが潰れている可能性があります｡"
                               "このﾃﾞｨﾚｸﾄﾘから除去して下さい。")
                    .arg(core::number(e)));
            return;
        }
    }

    void createEmptyFile() {
        const core::WriteResult created = WriteMemberList(appDir_, entries_);
        dialogs_.message(created.isFailed() ? created.error()->message()
                                            : QStringLiteral("ファイルが見つかりません.新規作成しました"));
    }

    QString appDir_;
    core::Dialogs& dialogs_;
    QStringList entries_;
};

} // namespace

QString memberEntry(const QString& code, const QString& name) {
    return code + QLatin1Char('-') + name;
}

QString entryCode(const QString& entry) {
    return entry.left(kCodeLength);
}

QString entryName(const QString& entry) {
    return entry.mid(kNameStart, kStoredNameLength);
}

QStringList ReadMemberList(const QString& appDir, core::Dialogs& dialogs) {
    return MemberListRead(appDir, dialogs).run();
}

core::WriteResult WriteMemberList(const QString& appDir, const QStringList& entries) {
    const QString path = core::findFileAnyCase(memberPath(appDir));
    // Another computer may register a member at the same time: under the lock the file is read
    // again, and the members of this list that it does not hold yet are added to it.
    const core::FileLock lock(memberPath(appDir));
    if (lock.state() == core::FileLock::State::TimedOut)
        return core::WriteResult::failed(core::lockedByAnother(path));
    const core::FileBytes old = core::readRegularFile(path);
    if (old.error != core::ErrorNumber::None && old.error != core::ErrorNumber::FileNotFound) {
        // Writing without what the file holds would lose it.
        core::WriteError e;
        e.file = path;
        e.systemMessage = QStringLiteral("エラー %1").arg(core::number(old.error));
        return core::WriteResult::failed(e);
    }
    QStringList merged;
    QSet<QString> codes;
    QByteArray unread;
    for (const core::RecordLine& line : core::splitRecordLines(old.bytes)) {
        if (line.isBlank())
            continue;
        if (const auto entry = entryOf(line)) {
            merged << *entry;
            codes.insert(entryCode(*entry));
        } else {
            // The lines the reader could not take stay as they are, after the members.
            unread += line.bytes + "\r\n";
        }
    }
    for (const QString& entry : entries)
        if (!codes.contains(entryCode(entry))) {
            merged << entry;
            codes.insert(entryCode(entry));
        }
    core::RecordWriter w;
    for (const QString& entry : merged)
        w.text(entryCode(entry)).text(entryName(entry)).text(QString()).text(QString()).endLine();
    const core::EncodedRecords encoded = core::encodeRecords(path, w);
    if (encoded.error)
        return core::WriteResult::failed(*encoded.error);
    return core::writeBytes(path, encoded.bytes + unread);
}

QString NormaliseCode(const QString& typed) {
    QString code;
    for (int i = 0; i < kCodeLength; ++i) {
        const QChar c = i < typed.size() ? typed[i] : QChar();
        code += (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QLatin1Char('0');
    }
    return code;
}

} // namespace screens

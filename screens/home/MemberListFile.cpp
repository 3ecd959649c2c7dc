#include "screens/home/MemberListFile.h"

#include "core/ReadStatement.h"
#include "core/RecordFile.h"

namespace screens {

namespace {

constexpr int kCodeLength = 3;
constexpr int kStoredNameLength = 20;
// The name starts after the code and the "-".
constexpr int kNameStart = kCodeLength + 1;

QString memberPath(const QString& appDir) {
    return appDir + kMemberFileName;
}

// The trap of the member list reading: says what went wrong, and whether the reading goes on.
class MemberListRead {
public:
    MemberListRead(const QString& appDir, core::Dialogs& dialogs) : appDir_(appDir), dialogs_(dialogs) {}

    QStringList run() {
        core::OpenedRecords opened = core::openRecords(memberPath(appDir_));
        trap(opened.error);
        // A file that did not open has nothing to read: the reading ends without a further word.
        if (!opened.reader)
            return entries_;
        core::RecordReader& file = *opened.reader;
        QString code, name;
        while (!file.atEnd()) {
            trap(core::ReadStatement(&file).text(code).text(name).skipText().skipText().error());
            entries_ << memberEntry(code, name);
        }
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
            dialogs_.message(QStringLiteral("エラー 68: ") +
                             QStringLiteral(": ドライブの準備ができていません."));
            return;
        case core::ErrorNumber::PathNotFound:
            dialogs_.message(QStringLiteral("エラー 76: パスが見つかりません."));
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
    core::RecordWriter w;
    for (const QString& entry : entries)
        w.text(entryCode(entry)).text(entryName(entry)).text(QString()).text(QString()).endLine();
    return core::writeRecords(memberPath(appDir), w);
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

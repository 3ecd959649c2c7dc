#include "PassCode.h"

#include "ErrorTexts.h"
#include "Cp932.h"
#include "FileAccess.h"
#include "RecordFile.h"
#include "RecordLines.h"

#include <QRegularExpression>

#include <sodium.h>

#include <array>
#include <optional>

namespace core {
namespace {

const QString kPassCodeFileName = QStringLiteral("men_id");
// Only the first four characters of a pass code count.
constexpr int kPassCodeLength = 4;
constexpr qsizetype kMemberCodeLength = 3;
// Stands for a code that is there but cannot be read: no typed code ever has this stored form.
const QString kUnreadableStoredForm = QStringLiteral("?");
// Slow enough to make guessing a four-character code costly, quick enough for a button press.
constexpr unsigned long long kHashOps = 3;
constexpr std::size_t kHashMemory = 16u * 1024u * 1024u;
constexpr std::size_t kHashBytes = 32;

QString passCodePath(const SharedData& d) {
    return d.settings.AppDir + kPassCodeFileName;
}

// What men_id says of one member: the stored form of the first line for the code, or that a line
// that cannot be read stands before it and may be the member's own.
struct PassCodeLookup {
    QString stored;
    bool doubtful = false;
};

// A line read as a member's pass code: exactly the code and the stored form, neither empty.
std::optional<std::pair<QString, QString>> passCodeLine(const RecordLine& line) {
    if (!line.fields || line.fields->size() != 2)
        return std::nullopt;
    const QString code = line.fields->at(0).trimmed();
    const QString stored = line.fields->at(1).trimmed();
    if (code.size() != kMemberCodeLength || stored.isEmpty())
        return std::nullopt;
    return std::pair{code, stored};
}

// A line that cannot be read counts against every member it might belong to: the member of the
// code it starts with, or everyone when no code can be made out.
bool mayBelongTo(const RecordLine& line, const QString& memberCode) {
    static const QRegularExpression leadingCode(QStringLiteral(R"re(^[ \t]*"?([^",]*))re"));
    const QString code = leadingCode.match(cp932::decode(line.bytes)).captured(1).trimmed();
    return code.size() != kMemberCodeLength || code == memberCode;
}

PassCodeLookup lookUp(const QByteArray& file, const QString& memberCode) {
    for (const RecordLine& line : splitRecordLines(file)) {
        if (line.isBlank())
            continue;
        if (const auto record = passCodeLine(line)) {
            if (record->first == memberCode)
                return {record->second, false};
        } else if (mayBelongTo(line, memberCode)) {
            return {{}, true};
        }
    }
    return {};
}

class PassCodeRead {
public:
    PassCodeRead(SharedData& d, Dialogs& dialogs) : m_d(d), m_dialogs(dialogs) {}

    void run() {
        m_d.pass.PassStored.clear();
        const FileBytes file = readRegularFile(findFileAnyCase(passCodePath(m_d)));
        if (file.error != ErrorNumber::None) {
            goOn(file.error);
            // A men_id that exists and cannot be read might hold this member's code.
            if (file.error != ErrorNumber::FileNotFound)
                m_d.pass.PassStored = kUnreadableStoredForm;
            return;
        }
        const PassCodeLookup found = lookUp(file.bytes, m_d.member.MemberCode);
        if (found.doubtful) {
            goOn(ErrorNumber::TypeMismatch);
            m_d.pass.PassStored = kUnreadableStoredForm;
            return;
        }
        m_d.pass.PassStored = found.stored;
    }

private:
    // ReadPassCode's trap: says what went wrong.
    void goOn(ErrorNumber e) {
        switch (e) {
        case ErrorNumber::None:
        case ErrorNumber::BadFileNameOrNumber:
            return;
        case ErrorNumber::FileNotFound:
            createEmptyFile();
            return;
        case ErrorNumber::DeviceUnavailable:
        case ErrorNumber::PathNotFound:
            m_dialogs.message(deviceErrorText(e));
            return;
        default:
            m_dialogs.message(
                QStringLiteral("エラー %1 が発生しました｡  暗唱データが潰れている可能性があります｡"
                               "このﾃﾞｨﾚｸﾄﾘから除去して下さい。")
                    .arg(number(e)));
            return;
        }
    }

    void createEmptyFile() {
        const WriteResult created = writeRecords(passCodePath(m_d), RecordWriter());
        m_dialogs.message(created.isFailed() ? created.error()->message()
                                             : QStringLiteral("暗唱データ見つかりません.新規作成しました"));
    }

    SharedData& m_d;
    Dialogs& m_dialogs;
};

} // namespace

QString passCodeHash(const QString& memberCode, const QString& typed) {
    if (sodium_init() < 0)
        return {};
    const QByteArray code = memberCode.toUtf8();
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
    crypto_generichash(salt.data(), salt.size(), reinterpret_cast<const unsigned char*>(code.constData()),
                       std::size_t(code.size()), nullptr, 0);
    const QByteArray secret = typed.left(kPassCodeLength).toUtf8();
    std::array<unsigned char, kHashBytes> hash{};
    if (crypto_pwhash(hash.data(), hash.size(), secret.constData(), std::size_t(secret.size()), salt.data(),
                      kHashOps, kHashMemory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(hash.data()), hash.size()).toHex());
}

bool sameStoredForm(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    return x.size() == y.size() && sodium_memcmp(x.constData(), y.constData(), std::size_t(x.size())) == 0;
}

void ReadPassCode(SharedData& d, Dialogs& dialogs) {
    PassCodeRead(d, dialogs).run();
}

void CheckPassCode(SharedData& d, Dialogs& dialogs) {
    PassCodeState& p = d.pass;
    if (d.member.MemberCode == kGenericMemberCode) {
        p.PassMsg = QStringLiteral("[誰でもＯＫ汎用]のため、これには暗唱不要");
        p.PassOk = -1;
        return;
    }
    ReadPassCode(d, dialogs);
    if (p.PassStored.isEmpty()) {
        p.PassMsg = QStringLiteral(
            "暗唱コード未入力、[ﾌﾟﾚｰﾔｰ選択OK]ﾎﾞﾀﾝで終了　　　ただし、コードを登録するにはコード入力後"
            "［暗唱記号登録］をｸﾘｯｸ");
        p.PassOk = -1;
    } else if (sameStoredForm(p.PassStored, p.PassCode)) {
        p.PassMsg = QStringLiteral("暗唱コード発見ok");
        p.PassOk = -1;
    } else {
        p.PassMsg = QStringLiteral("暗唱コードあり、半角で正確なコードの入力を！");
        dialogs.beep();
        p.PassStored.clear();
        p.PassCode.clear();
        p.PassOk = 0;
    }
}

WriteResult AppendPassCode(const SharedData& d, const QString& memberCode, const QString& storedForm) {
    // The lines already there are kept byte for byte, read or not; the new line follows them.
    const QString path = findFileAnyCase(passCodePath(d));
    const FileBytes file = readRegularFile(path);
    WriteError refusal;
    refusal.file = path;
    if (file.error != ErrorNumber::None && file.error != ErrorNumber::FileNotFound) {
        // Writing without the records already there would lose them.
        refusal.systemMessage = QStringLiteral("エラー %1").arg(number(file.error));
        return WriteResult::failed(refusal);
    }
    const PassCodeLookup found = lookUp(file.bytes, memberCode);
    if (found.doubtful) {
        // A line that cannot be read may be the member's code: a new line would stand in for it.
        refusal.systemMessage = QStringLiteral("エラー %1").arg(number(ErrorNumber::TypeMismatch));
        return WriteResult::failed(refusal);
    }
    RecordWriter line;
    line.text(memberCode).text(storedForm);
    const EncodedRecords encoded = encodeRecords(path, line);
    if (encoded.error)
        return WriteResult::failed(*encoded.error);
    return writeBytes(path, withLineAppended(file.bytes, encoded.bytes));
}

} // namespace core

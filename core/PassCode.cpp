#include "PassCode.h"

#include "Cp932.h"
#include "ErrorTexts.h"
#include "FileAccess.h"
#include "RecordFile.h"
#include "RecordLines.h"
#include "SharedFileChange.h"

#include <QRegularExpression>

#include <sodium.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace core {
namespace {

const QString kPassCodeFileName = QStringLiteral("men_id");
// Only the first four characters of a pass code count.
constexpr int kPassCodeLength = 4;
constexpr qsizetype kMemberCodeLength = 3;
// Stands for a code that is there but cannot be read: no typed code ever has this stored form.
const QString kUnreadableStoredForm = QStringLiteral("?");
// One guess costs 0.15 to 0.2 s on a current desktop (bench_pass_code), so a copied men_id gives up
// its four-digit codes only after half an hour of one core for each member; still quick enough for
// a button press. The memory makes the guesses as costly on graphics cards.
constexpr unsigned long long kHashOps = 4;
constexpr std::size_t kHashKibibytes = 128u * 1024u;
// The earlier form's cost, a tenth of that.
constexpr unsigned long long kEarlierHashOps = 3;
constexpr std::size_t kEarlierHashKibibytes = 16u * 1024u;
// A stored form asking more than this is no form of this program: a hostile men_id on a shared
// folder must not make the check take minutes or all the memory.
constexpr unsigned long long kMostHashOps = 16;
constexpr std::size_t kMostHashKibibytes = 1024u * 1024u;
constexpr std::size_t kHashBytes = 32;
constexpr std::size_t kSaltBytes = crypto_pwhash_SALTBYTES;
const QString kFormName = QStringLiteral("argon2id");
const QChar kFormSeparator = QLatin1Char('$');

QString passCodePath(const SharedData& d) {
    return d.settings.AppDir + kPassCodeFileName;
}

// What men_id says of one member: the stored form of the first line for the code, or that a line
// that cannot be read stands before it and may be the member's own.
struct PassCodeLookup {
    QString stored;
    bool doubtful = false;
    const RecordLine* line = nullptr; // the code's line, when there is one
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

// The lines are kept in lines, which the lookup's line points into.
PassCodeLookup lookUp(const std::vector<RecordLine>& lines, const QString& memberCode) {
    for (const RecordLine& line : lines) {
        if (line.isBlank())
            continue;
        if (const auto record = passCodeLine(line)) {
            if (record->first == memberCode)
                return {record->second, false, &line};
        } else if (mayBelongTo(line, memberCode)) {
            return {{}, true, nullptr};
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
        const PassCodeLookup found = lookUp(splitRecordLines(file.bytes), m_d.member.MemberCode);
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
        const WriteResult created = createMissingSharedFile(
            passCodePath(m_d), [this] { return writeRecords(passCodePath(m_d), RecordWriter()); });
        m_dialogs.message(created.isFailed() ? created.error()->message()
                                             : QStringLiteral("暗唱データ見つかりません.新規作成しました"));
    }

    SharedData& m_d;
    Dialogs& m_dialogs;
};

} // namespace

namespace {

QString hex(const unsigned char* bytes, std::size_t size) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)).toHex());
}

// The hash of the code's first four characters, in hexadecimal; empty when it could not be made.
QString argon2id(const QString& typed, const std::array<unsigned char, kSaltBytes>& salt,
                 unsigned long long ops, std::size_t kibibytes) {
    if (sodium_init() < 0)
        return {};
    const QByteArray secret = typed.left(kPassCodeLength).toUtf8();
    std::array<unsigned char, kHashBytes> hash{};
    if (crypto_pwhash(hash.data(), hash.size(), secret.constData(), std::size_t(secret.size()), salt.data(),
                      ops, kibibytes * 1024u, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return hex(hash.data(), hash.size());
}

QString formOf(const QString& typed, const std::array<unsigned char, kSaltBytes>& salt,
               unsigned long long ops, std::size_t kibibytes) {
    const QString hash = argon2id(typed, salt, ops, kibibytes);
    if (hash.isEmpty())
        return {};
    return QStringList{kFormName, QString::number(ops), QString::number(kibibytes),
                       hex(salt.data(), salt.size()), hash}
        .join(kFormSeparator);
}

bool isLowerHex(const QString& text, qsizetype size) {
    return text.size() == size && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

// The salt and cost of a stored form of this version, when it is one.
struct FormCost {
    std::array<unsigned char, kSaltBytes> salt{};
    unsigned long long ops = 0;
    std::size_t kibibytes = 0;
};
std::optional<FormCost> costOf(const QString& stored) {
    const QStringList parts = stored.split(kFormSeparator);
    if (parts.size() != 5 || parts[0] != kFormName || !isLowerHex(parts[3], 2 * qsizetype(kSaltBytes)) ||
        !isLowerHex(parts[4], 2 * qsizetype(kHashBytes)))
        return std::nullopt;
    bool opsRead = false, memoryRead = false;
    FormCost cost;
    cost.ops = parts[1].toULongLong(&opsRead);
    cost.kibibytes = std::size_t(parts[2].toULongLong(&memoryRead));
    if (!opsRead || !memoryRead || cost.ops < crypto_pwhash_OPSLIMIT_MIN || cost.ops > kMostHashOps ||
        cost.kibibytes * 1024u < crypto_pwhash_MEMLIMIT_MIN || cost.kibibytes > kMostHashKibibytes)
        return std::nullopt;
    const QByteArray salt = QByteArray::fromHex(parts[3].toLatin1());
    std::copy(salt.cbegin(), salt.cend(), cost.salt.begin());
    return cost;
}

} // namespace

QString newPassCodeForm(const QString& typed) {
    if (sodium_init() < 0)
        return {};
    std::array<unsigned char, kSaltBytes> salt{};
    randombytes_buf(salt.data(), salt.size());
    return formOf(typed, salt, kHashOps, kHashKibibytes);
}

QString earlierPassCodeForm(const QString& memberCode, const QString& typed) {
    if (sodium_init() < 0)
        return {};
    const QByteArray code = memberCode.toUtf8();
    std::array<unsigned char, kSaltBytes> salt{};
    crypto_generichash(salt.data(), salt.size(), reinterpret_cast<const unsigned char*>(code.constData()),
                       std::size_t(code.size()), nullptr, 0);
    return argon2id(typed, salt, kEarlierHashOps, kEarlierHashKibibytes);
}

bool isEarlierPassCodeForm(const QString& stored) {
    return isLowerHex(stored, 2 * qsizetype(kHashBytes));
}

QString passCodeHashLike(const QString& stored, const QString& memberCode, const QString& typed) {
    if (isEarlierPassCodeForm(stored))
        return earlierPassCodeForm(memberCode, typed);
    const std::optional<FormCost> cost = costOf(stored);
    return cost ? formOf(typed, cost->salt, cost->ops, cost->kibibytes) : QString();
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

namespace {

// men_id as it stands, for a change of the code's line: its lines and the code's, or why no
// change may be made.
struct PassCodeFile {
    QString path;
    QByteArray bytes;
    std::vector<RecordLine> lines;
    PassCodeLookup found;
    std::optional<WriteError> refusal;
};

PassCodeFile readForChange(const SharedData& d, const QString& memberCode) {
    PassCodeFile f;
    f.path = findFileAnyCase(passCodePath(d));
    const FileBytes file = readRegularFile(f.path);
    WriteError refusal;
    refusal.file = f.path;
    if (file.error != ErrorNumber::None && file.error != ErrorNumber::FileNotFound) {
        // Writing without the records already there would lose them.
        refusal.systemMessage = QStringLiteral("エラー %1").arg(number(file.error));
        f.refusal = refusal;
        return f;
    }
    f.bytes = file.bytes;
    f.lines = splitRecordLines(f.bytes);
    f.found = lookUp(f.lines, memberCode);
    if (f.found.doubtful) {
        // A line that cannot be read may be the member's code: a new line would stand in for it.
        refusal.systemMessage = QStringLiteral("エラー %1").arg(number(ErrorNumber::TypeMismatch));
        f.refusal = refusal;
    }
    return f;
}

std::optional<QByteArray> encodedLine(const QString& memberCode, const QString& storedForm,
                                      const QString& path, std::optional<WriteError>& error) {
    RecordWriter line;
    line.text(memberCode).text(storedForm);
    EncodedRecords encoded = encodeRecords(path, line);
    if (encoded.error) {
        error = encoded.error;
        return std::nullopt;
    }
    return std::move(encoded.bytes);
}

} // namespace

WriteResult AppendPassCode(const SharedData& d, const QString& memberCode, const QString& storedForm) {
    // The lines already there are kept byte for byte, read or not; the new line follows them.
    PassCodeFile f = readForChange(d, memberCode);
    if (f.refusal)
        return WriteResult::failed(*f.refusal);
    const std::optional<QByteArray> line = encodedLine(memberCode, storedForm, f.path, f.refusal);
    if (!line)
        return WriteResult::failed(*f.refusal);
    return writeBytes(f.path, withLineAppended(f.bytes, *line));
}

WriteResult RewritePassCode(const SharedData& d, const QString& memberCode, const QString& storedForm) {
    PassCodeFile f = readForChange(d, memberCode);
    if (!f.refusal && !f.found.line) {
        WriteError none;
        none.file = f.path;
        none.systemMessage = QStringLiteral("コード %1 の暗唱データがありません").arg(memberCode);
        f.refusal = none;
    }
    if (f.refusal)
        return WriteResult::failed(*f.refusal);
    const std::optional<QByteArray> line = encodedLine(memberCode, storedForm, f.path, f.refusal);
    if (!line)
        return WriteResult::failed(*f.refusal);
    // The line's own end stays, CR LF, LF or CR.
    QByteArray bytes = f.bytes;
    bytes.replace(f.found.line->start, f.found.line->bytes.size(), *line);
    return writeBytes(f.path, bytes);
}

} // namespace core

#include "PassCode.h"

#include "ReadStatement.h"
#include "RecordFile.h"

#include <sodium.h>

#include <array>

namespace core {
namespace {

const QString kPassCodeFileName = QStringLiteral("men_id");
// Only the first four characters of a pass code count.
constexpr int kPassCodeLength = 4;
// Slow enough to make guessing a four-character code costly, quick enough for a button press.
constexpr unsigned long long kHashOps = 3;
constexpr std::size_t kHashMemory = 16u * 1024u * 1024u;
constexpr std::size_t kHashBytes = 32;

QString passCodePath(const SharedData& d) {
    return d.settings.AppDir + kPassCodeFileName;
}

class PassCodeRead {
public:
    PassCodeRead(SharedData& d, Dialogs& dialogs) : m_d(d), m_dialogs(dialogs) {}

    void run() {
        m_d.pass.PassStored.clear();
        OpenedRecords opened = openRecords(passCodePath(m_d));
        if (!goOn(opened.error))
            return;
        RecordReader* file = opened.reader ? &*opened.reader : nullptr;
        for (;;) {
            const EndTest end = testEnd(file);
            if (!goOn(end.error))
                return;
            if (end.atEnd)
                break;
            QString code, stored;
            if (!goOn(ReadStatement(file).text(code).text(stored).error()))
                return;
            if (code == m_d.member.MemberCode) {
                m_d.pass.PassStored = stored;
                break;
            }
        }
    }

private:
    // ReadPassCode's trap: true when the reading goes on with the next step.
    bool goOn(ErrorNumber e) {
        switch (e) {
        case ErrorNumber::None:
            return true;
        case ErrorNumber::BadFileNameOrNumber:
            return false;
        case ErrorNumber::FileNotFound:
            createEmptyFile();
            return true;
        case ErrorNumber::DeviceUnavailable:
            m_dialogs.message(QStringLiteral("エラー 68: ") +
                              QStringLiteral(": ドライブの準備ができていません."));
            return true;
        case ErrorNumber::PathNotFound:
            m_dialogs.message(QStringLiteral("エラー 76: パスが見つかりません."));
            return true;
        default:
            m_dialogs.message(
                QStringLiteral("エラー %1 が発生しました｡  暗唱データが潰れている可能性があります｡"
                               "このﾃﾞｨﾚｸﾄﾘから除去して下さい。")
                    .arg(number(e)));
            return true;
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
    // The file is written whole: the records already there are written back as they were read,
    // two texts a line, and the new record follows.
    RecordWriter w;
    OpenedRecords opened = openRecords(passCodePath(d));
    if (!opened.reader && opened.error != ErrorNumber::FileNotFound) {
        // Writing without the records already there would lose them.
        WriteError e;
        e.file = passCodePath(d);
        e.systemMessage = QStringLiteral("エラー %1").arg(number(opened.error));
        return WriteResult::failed(e);
    }
    if (opened.reader) {
        RecordReader& file = *opened.reader;
        while (!file.atEnd()) {
            w.text(file.readText().value);
            if (!file.atEnd())
                w.text(file.readText().value);
            w.endLine();
        }
    }
    w.text(memberCode).text(storedForm).endLine();
    return writeRecords(passCodePath(d), w);
}

} // namespace core

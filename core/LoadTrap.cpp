#include "LoadTrap.h"

#include "ErrorTexts.h"
#include "PersonalFile.h"

namespace core {

bool LoadTrap::goOn(ErrorNumber e) {
    if (e == ErrorNumber::None)
        return true;
    m_d.record.KojinStat = 0;
    switch (e) {
    case ErrorNumber::BadFileNameOrNumber:
        // Reading on after a failed open ends here; after a new personal file this is the normal end.
        return false;
    case ErrorNumber::FileNotFound:
        return m_reading == Reading::QuestionSet ? questionSetMissing() : personalFileMissing();
    case ErrorNumber::DeviceUnavailable:
    case ErrorNumber::PathNotFound:
        show(deviceErrorText(e));
        return true;
    case ErrorNumber::PathFileAccessError:
        if (m_reading == Reading::PersonalFile)
            return personalFileUnreadable();
        break;
    default:
        break;
    }
    show(QStringLiteral("エラー %1 が発生しました｡  *.monファイルが潰れている可能性があります｡"
                        "このﾃﾞｨﾚｸﾄﾘから除去して下さい。")
             .arg(number(e)));
    return true;
}

void LoadTrap::show(const QString& text) {
    // A message is shown only while KojinStat is 0; the creation of a new personal file sets it
    // to 1, and the silent end that follows says nothing. A file says only its first error.
    if (m_d.record.KojinStat == 0 && !m_said) {
        m_dialogs.message(text);
        m_said = true;
    }
}

bool LoadTrap::questionSetMissing() {
    show(QStringLiteral("エラー 53: 問題集ファイル %1 が見つかりません.").arg(m_d.set.MonFile));
    return true;
}

// A record that is there but cannot be read (no permission to read it, another user's file, a
// link, no regular file) is never written over with a new one, which would lose every game of it:
// the set is not selected, and the member is told why, once.
bool LoadTrap::personalFileUnreadable() {
    show(QStringLiteral("エラー 75: %1　さんの記録ファイル %2 を読めません（読み取りの許可がないか、"
                        "通常のファイルではありません）。記録を失わないよう、このファイルには書き込まず、"
                        "この問題集は選択しません。")
             .arg(m_d.member.MemberName, m_d.set.KojinFile));
    m_d.record.KojinNew = 0;
    m_d.record.KojinStat = 2;
    return false;
}

bool LoadTrap::personalFileMissing() {
    PersonalRecord& r = m_d.record;
    const QString question =
        m_d.member.MemberName + QStringLiteral("　さん用のこの問題に対するファイルは作成されておりません。"
                                               "新規作成しますか？（はいで新規作成）");
    if (!m_dialogs.askYesNo(question)) {
        // The record in memory keeps its defaults; it belongs to no file.
        r.KojinNew = 0;
        r.KojinStat = 2;
        return false;
    }
    r.KojinNew = 1;
    r.KojinStat = 1;
    r.Senryaku = 1;
    InitPersonalData(m_d);
    const WriteResult written = SavePersonalFile(m_d, m_dialogs);
    if (written.isFailed()) {
        // No file could be made: the set is left unselected, so nothing is played without a record.
        m_dialogs.message(written.error()->message());
        r.KojinNew = 0;
        r.KojinStat = 2;
        return false;
    }
    return true;
}

} // namespace core

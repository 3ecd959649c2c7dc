#include "PersonalFile.h"

#include "Arithmetic.h"
#include "ControlLines.h"
#include "FixedWidth.h"
#include "PersonalFileLayout.h"
#include "QuestionSetFile.h"
#include "RecordFile.h"

#include <algorithm>

namespace core {
namespace {

using namespace personal_layout;

const QString kDefaultFont = QStringLiteral("標準明朝");

int questionCount(const QuestionSet& set) {
    return std::clamp<int>(set.Nmax, 0, kMaxQuestions);
}

} // namespace

QString personalFileName(const QString& monFile, const QString& memberCode) {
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
}

WriteResult SavePersonalFile(SharedData& d, Dialogs& dialogs) {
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
    return writeRecords(set.KojinFile, w);
}

} // namespace core

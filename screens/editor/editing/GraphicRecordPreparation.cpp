#include "screens/editor/editing/GraphicRecordPreparation.h"

#include "core/BestData.h"
#include "core/QuestionSetFile.h"
#include "core/QuestionSetRecording.h"

namespace screens {

namespace {

constexpr qint16 kRecordedRows = 1;
constexpr qint16 kRecordedColumns = 8;
constexpr qint16 kDefaultHelpKind = 4;

} // namespace

void GraphicRecordPreparation::prepareRecord(core::SharedData& d) const {
    prepareCommon(d, kRecordedRows, kRecordedColumns);
    d.record.OtasukeShu = maskKind_ >= 2 && maskKind_ <= 8 ? qint16(maskKind_) : kDefaultHelpKind;
}

bool writeSetAndRankingFile(core::SharedData& d, core::Dialogs& dialogs,
                            const RecordPreparation& preparation) {
    preparation.prepareRecord(d);
    const core::WriteResult set = core::RecordQuestionSet(d, dialogs);
    if (set.isRefused())
        return false; // 中止 over another computer's change
    const core::WriteResult result = set.isWritten() ? core::SaveRankFile(d) : set;
    if (result.isFailed())
        dialogs.message(result.error()->message());
    return !result.isFailed();
}

} // namespace screens

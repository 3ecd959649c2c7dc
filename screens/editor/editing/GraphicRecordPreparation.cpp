#include "screens/editor/editing/GraphicRecordPreparation.h"

#include "core/RecordCommands.h"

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
    const core::RecordResult result = core::SaveSetAndRankFile(d, dialogs, preparation.steps());
    if (result.cancelled)
        return false;
    if (result.write.isFailed())
        dialogs.message(result.write.error()->message());
    return !result.write.isFailed();
}

} // namespace screens

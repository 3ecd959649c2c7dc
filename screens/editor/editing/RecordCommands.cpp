#include "screens/editor/editing/RecordCommands.h"

#include "screens/editor/editing/QuestionList.h"

#include "core/Arithmetic.h"
#include "core/BestData.h"
#include "core/QuestionSetFile.h"
#include "core/QuestionSetRecording.h"

namespace screens {

namespace {

const QString kRepresentativeOrder = QStringLiteral("出題設定");
constexpr qint16 kRepresentativeQuestions = 8;

// One write of a command: a failure is shown and ends the command.
bool succeeded(const core::WriteResult& result, core::Dialogs& dialogs) {
    if (!result.isFailed())
        return true;
    dialogs.message(result.error()->message());
    return false;
}

void takeBaseSeconds(core::SharedData& d, const RecordPreparation& preparation) {
    d.best.Kijun = core::FieldValue::number(core::textValue(preparation.boxes().uniformSeconds));
}

// The last step of every command: the settings counted so far are recorded with the ranking file.
bool writeRankingOnly(core::SharedData& d, core::Dialogs& dialogs, ChangeFlags& flags,
                      const RecordPreparation& preparation) {
    const int before = flags.value();
    flags.clearSettings();
    preparation.prepareRankingOnly(d);
    if (succeeded(core::SaveRankFile(d), dialogs))
        return true;
    flags.restore(before);
    return false;
}

} // namespace

void RecordPreparation::prepareCommon(core::SharedData& d, qint16 rows, qint16 columns) const {
    d.set.MonFile = boxes_.fileName;
    d.set.Tate = rows;
    d.set.Yoko = columns;
    d.set.Zokusei =
        QString(boxes_.modeLetter) + core::NumText(rows).right(1) + core::NumText(columns).right(1);
    d.record.Hyojibyo = 0;
}

void RecordPreparation::prepareRecord(core::SharedData& d) const {
    prepareCommon(d, boxValue(boxes_.rows), boxValue(boxes_.columns));
}

void RecordPreparation::prepareRankingOnly(core::SharedData& d) const {
    prepareCommon(d, boxValue(boxes_.rows), boxValue(boxes_.columns));
}

void TextRecordPreparation::prepareRankingOnly(core::SharedData& d) const {
    RecordPreparation::prepareRankingOnly(d);
    d.record.MadoA = gameWindow_;
    d.record.FontMei = QStringLiteral("標準明朝");
}

bool recordQuestionSet(core::SharedData& d, core::Dialogs& dialogs, ChangeFlags& flags,
                       const RecordPreparation& preparation) {
    const int before = flags.value();
    flags.clearContent();
    preparation.prepareRecord(d);
    // 中止 over another computer's change writes nothing, as a failed write.
    const core::WriteResult set = core::RecordQuestionSet(d, dialogs);
    if (!succeeded(set, dialogs) || set.isRefused()) {
        flags.restore(before);
        return false;
    }
    // From here on the set is on disk: a failure leaves only the settings counted as unrecorded.
    if (!succeeded(core::SaveRankFile(d), dialogs))
        return false;
    takeBaseSeconds(d, preparation);
    if (preparation.recordsRepresentativeSettings())
        d.record.Hyojibyo = 0;
    if (!succeeded(core::RewriteClasses(d), dialogs))
        return false;
    if (preparation.recordsRepresentativeSettings()) {
        d.record.Junjo = kRepresentativeOrder;
        d.record.Shutsudai = kRepresentativeQuestions;
    }
    return writeRankingOnly(d, dialogs, flags, preparation);
}

bool rewriteClassRows(core::SharedData& d, core::Dialogs& dialogs, ChangeFlags& flags,
                      const RecordPreparation& preparation) {
    takeBaseSeconds(d, preparation);
    if (!succeeded(core::RewriteClasses(d), dialogs))
        return false;
    return writeRankingOnly(d, dialogs, flags, preparation);
}

bool clearBestRows(core::SharedData& d, core::Dialogs& dialogs, ChangeFlags& flags,
                   const RecordPreparation& preparation) {
    takeBaseSeconds(d, preparation);
    d.best.ConfirmPrefix = preparation.boxes().confirmPrefix;
    d.record.Hyojibyo = boxValue(preparation.boxes().displaySeconds);
    core::ClearBestData(d, dialogs);
    return writeRankingOnly(d, dialogs, flags, preparation);
}

} // namespace screens

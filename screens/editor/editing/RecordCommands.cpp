#include "screens/editor/editing/RecordCommands.h"

#include "screens/editor/editing/QuestionList.h"

#include "core/Arithmetic.h"
#include "core/QuestionSetFile.h"

namespace screens {

namespace {

// What a command's result means to the editor: a failure is shown; the question content is
// recorded once the set file is, the setting changes once the ranking file is too.
bool finish(const core::RecordResult& result, core::Dialogs& dialogs, ChangeFlags& flags) {
    if (result.cancelled)
        return false; // 中止 over another computer's change: as before the command
    if (result.questionSetWritten)
        flags.clearContent();
    if (result.write.isFailed()) {
        dialogs.message(result.write.error()->message());
        return false;
    }
    flags.clearSettings();
    return true;
}

} // namespace

core::RecordSteps RecordPreparation::steps() const {
    return {[this](core::SharedData& d) { prepareRecord(d); },
            [this](core::SharedData& d) { prepareRankingOnly(d); },
            core::FieldValue::number(core::textValue(boxes_.uniformSeconds)),
            recordsRepresentativeSettings()};
}

void RecordPreparation::prepareCommon(core::SharedData& d, qint16 rows, qint16 columns) const {
    d.set.MonFile = boxes_.fileName;
    d.set.Tate = rows;
    d.set.Yoko = columns;
    d.set.Zokusei = core::MatrixCode(boxes_.modeLetter, rows, columns);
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
    return finish(core::RecordQuestionSet(d, dialogs, preparation.steps()), dialogs, flags);
}

bool rewriteClassRows(core::SharedData& d, core::Dialogs& dialogs, ChangeFlags& flags,
                      const RecordPreparation& preparation) {
    return finish(core::RewriteClassRows(d, preparation.steps()), dialogs, flags);
}

bool clearBestRows(core::SharedData& d, core::Dialogs& dialogs, ChangeFlags& flags,
                   const RecordPreparation& preparation) {
    const RecordBoxes& boxes = preparation.boxes();
    return finish(core::ClearBestRows(d, dialogs, preparation.steps(), boxes.confirmPrefix,
                                      boxValue(boxes.displaySeconds)),
                  dialogs, flags);
}

} // namespace screens

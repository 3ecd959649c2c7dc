#include "RecordCommands.h"

#include "BestData.h"
#include "QuestionSetFile.h"
#include "SharedSetSave.h"

namespace core {

namespace {

const QString kRepresentativeOrder = QStringLiteral("出題設定");
constexpr qint16 kRepresentativeQuestions = 8;

// The last write of every command: the settings counted so far go with the ranking file.
WriteResult writeRankingOnly(SharedData& d, const RecordSteps& steps) {
    steps.prepareRankingOnly(d);
    return SaveRankFile(d);
}

} // namespace

RecordResult SaveSetAndRankFile(SharedData& d, Dialogs& dialogs, const RecordSteps& steps) {
    steps.prepareRecord(d);
    RecordResult result{SaveSharedQuestionSet(d, dialogs)};
    if (result.write.isRefused())
        result.cancelled = true;
    if (result.write.isFailed() || result.cancelled)
        return result;
    result.questionSetWritten = true;
    result.write = SaveRankFile(d);
    return result;
}

RecordResult RecordQuestionSet(SharedData& d, Dialogs& dialogs, const RecordSteps& steps) {
    RecordResult result = SaveSetAndRankFile(d, dialogs, steps);
    if (result.write.isFailed() || result.cancelled)
        return result;
    d.best.Kijun = steps.baseSeconds;
    if (steps.representativeSettings)
        d.record.Hyojibyo = 0;
    if (result.write = RewriteClasses(d); result.write.isFailed())
        return result;
    if (steps.representativeSettings) {
        d.record.Junjo = kRepresentativeOrder;
        d.record.Shutsudai = kRepresentativeQuestions;
    }
    result.write = writeRankingOnly(d, steps);
    return result;
}

RecordResult RewriteClassRows(SharedData& d, const RecordSteps& steps) {
    d.best.Kijun = steps.baseSeconds;
    RecordResult result{RewriteClasses(d)};
    if (!result.write.isFailed())
        result.write = writeRankingOnly(d, steps);
    return result;
}

RecordResult ClearBestRows(SharedData& d, Dialogs& dialogs, const RecordSteps& steps,
                           const std::array<QString, 3>& confirmPrefix, qint16 displaySeconds) {
    d.best.Kijun = steps.baseSeconds;
    d.best.ConfirmPrefix = confirmPrefix;
    d.record.Hyojibyo = displaySeconds;
    ClearBestData(d, dialogs);
    return {writeRankingOnly(d, steps)};
}

} // namespace core

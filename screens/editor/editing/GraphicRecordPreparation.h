#pragma once

#include "screens/editor/editing/RecordCommands.h"

namespace screens {

// The graphic editor's preparation: a record writes the matrix code g18 (one row of eight
// questions a game) with the お助けＧ kind, the ranking-only writes the rows and columns of the
// boxes. The figure list is kept in step with the declarations, so it is written as it stands.
class GraphicRecordPreparation : public RecordPreparation {
public:
    // maskKind is the editor's current kind (Shubetsu).
    GraphicRecordPreparation(RecordBoxes boxes, int maskKind)
        : RecordPreparation(std::move(boxes)), maskKind_(maskKind) {}

    void prepareRecord(core::SharedData& d) const override;

private:
    int maskKind_;
};

// The first write of ファイル記録 alone: the set file and its ranking file, as cancelling a
// figure declaration records them. False when a write failed (the error has been shown).
bool writeSetAndRankingFile(core::SharedData& d, core::Dialogs& dialogs,
                            const RecordPreparation& preparation);

} // namespace screens

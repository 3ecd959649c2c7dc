#pragma once

#include "screens/editor/editing/ChangeFlags.h"

#include "core/Dialogs.h"
#include "core/RecordCommands.h"
#include "core/SharedData.h"

#include <QString>
#include <array>

namespace screens {

// What an editor's boxes hold when one of the record commands runs.
struct RecordBoxes {
    QString fileName;       // the set's file: Text1 of the text editor, Text2 of the graphic one
    QChar modeLetter;       // kind letter of the matrix code written
    QString rows;           // Text8
    QString columns;        // Text9
    QString uniformSeconds; // Text7: base seconds of the class rows
    QString displaySeconds; // Text12: display seconds the best clear computes with
    std::array<QString, 3> confirmPrefix; // the best clear's question: mode or genre, rows, columns
};

// How an editor prepares the shared data for the writers. The defaults are the common part:
// file name, matrix code from the boxes and display seconds 0. An editor overrides what it adds.
class RecordPreparation {
public:
    explicit RecordPreparation(RecordBoxes boxes) : boxes_(std::move(boxes)) {}
    virtual ~RecordPreparation() = default;

    const RecordBoxes& boxes() const { return boxes_; }
    // The preparation as the core's record commands take it.
    core::RecordSteps steps() const;

    // Before the question-set write and the first ranking-file write of ファイル記録.
    virtual void prepareRecord(core::SharedData& d) const;
    // Before every write of the ranking file alone.
    virtual void prepareRankingOnly(core::SharedData& d) const;
    // The text editor's record computes the class rows with display seconds 0 and ends with the
    // representative game settings (出題設定, 8 questions).
    virtual bool recordsRepresentativeSettings() const { return false; }

protected:
    // MonFile, Tate, Yoko, the matrix code (mode letter and one digit each) and Hyojibyo 0.
    void prepareCommon(core::SharedData& d, qint16 rows, qint16 columns) const;

private:
    RecordBoxes boxes_;
};

// The text editor's preparation: the ranking-only writes also carry the text game window's
// placement and the font "標準明朝".
class TextRecordPreparation : public RecordPreparation {
public:
    TextRecordPreparation(RecordBoxes boxes, std::array<qint16, 4> gameWindowPlacement)
        : RecordPreparation(std::move(boxes)), gameWindow_(gameWindowPlacement) {}

    void prepareRankingOnly(core::SharedData& d) const override;
    bool recordsRepresentativeSettings() const override { return true; }

private:
    std::array<qint16, 4> gameWindow_;
};

// The three commands both editors share, each one of the core's record commands. Each returns
// false when a file could not be written: the write error has been shown, the file on disk is the
// old one, the change flags count as unrecorded what was not written, and the later steps have not
// run. A ranking file whose grid lies outside 1..9 is not written and is no failure.

// ファイル記録: the set file and its representative ranking file.
bool recordQuestionSet(core::SharedData& d, core::Dialogs& dialogs, ChangeFlags& flags,
                       const RecordPreparation& preparation);
// ｸﾗｽ書換: the class rows recomputed around the kept rows.
bool rewriteClassRows(core::SharedData& d, core::Dialogs& dialogs, ChangeFlags& flags,
                      const RecordPreparation& preparation);
// ﾍﾞｽﾄｸﾘｱ: after confirmation the table reset to the reference rows; written also after a No.
bool clearBestRows(core::SharedData& d, core::Dialogs& dialogs, ChangeFlags& flags,
                   const RecordPreparation& preparation);

// The text editor's help line after ファイル記録.
inline const QString kRecordedHelpText = QStringLiteral("最後にファイル記録されたものが代表行列です");

} // namespace screens

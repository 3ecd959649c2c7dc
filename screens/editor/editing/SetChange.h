#pragma once

#include "core/FieldValue.h"
#include "core/SharedData.h"

#include <QString>
#include <array>
#include <vector>

namespace screens {

// The working list of answer areas (AreaX1..AreaY2, AreaMax of the set): two lists are equal when
// their areas 0..AreaMax are.
struct WorkingAreas {
    std::array<qint32, core::kAreaSlots> x1{};
    std::array<qint32, core::kAreaSlots> y1{};
    std::array<qint32, core::kAreaSlots> x2{};
    std::array<qint32, core::kAreaSlots> y2{};
    qint16 count = 0; // AreaMax + 1

    static WorkingAreas of(const core::QuestionSet& set);
    void putInto(core::QuestionSet& set) const;
    friend bool operator==(const WorkingAreas& a, const WorkingAreas& b);
};

// What the editors change in a set besides its question slots: the count, title and genre, the
// declared figures and the working list of answer areas the graphic editor draws on.
struct SetHeading {
    qint16 Nmax = 0;
    core::FieldValue Taitoru;
    core::FieldValue Janru;
    qint16 GraphNum = 0;
    QString ZukeiList;
    WorkingAreas workingAreas;

    static SetHeading of(const core::QuestionSet& set);
    void putInto(core::QuestionSet& set) const;
    friend bool operator==(const SetHeading&, const SetHeading&) = default;
};

// Everything of a loaded set the editors change, taken whole: the heading and every question slot
// (the recovery slot above the last question included). Taking one copies no text: the strings
// are shared until one side changes.
struct SetContent {
    SetHeading heading;
    core::QuestionArray<qint16> Mochibyo{};
    core::QuestionArray<QString> Kaito;
    core::QuestionArray<QString> Mondai;

    static SetContent of(const core::QuestionSet& set);
};

// One editing step as the difference between the set's content before and after it: only the
// question slots that differ are kept, so a long history of small steps stays small.
class SetChange {
public:
    // The step that turned before into after; empty when they are equal.
    static SetChange between(const SetContent& before, const SetContent& after);

    bool isEmpty() const { return slots_.empty() && before_ == after_; }

    // The set as it was before the step, or after it again.
    void undo(core::QuestionSet& set) const;
    void redo(core::QuestionSet& set) const;

    // This step followed by later as one step (typing merged into one change of a field).
    void absorb(const SetChange& later);

private:
    struct Question {
        QString Mondai;
        QString Kaito;
        qint16 Mochibyo = 0;
        friend bool operator==(const Question&, const Question&) = default;
    };
    struct Slot {
        int index = 0;
        Question before;
        Question after;
    };

    static Question questionOf(const SetContent& content, int i);
    static void put(core::QuestionSet& set, int i, const Question& question);

    SetHeading before_;
    SetHeading after_;
    std::vector<Slot> slots_; // in slot order
};

} // namespace screens

#pragma once

#include "screens/editor/editing/ChangeFlags.h"

#include "core/Dialogs.h"
#include "core/SharedData.h"

#include <QString>

namespace screens {

// How a question's time value (Mochibyo) is made: a text set holds the seconds alone, a graphic
// set the figure number × 1000 + the seconds.
enum class TimeValueCoding { SecondsOnly, FigureAndSeconds };

// Both editors' editing of the question list held in the shared set: the question shown, the
// moves, add / insert / delete with the recovery slot, unify seconds and data clear, and the
// change flags. It owns no widgets: after each operation the editor shows question current().
//
// The recovery slot is Nmax + 1: delete parks the removed question there and the next add takes
// it back as the new last question.
class QuestionList {
public:
    QuestionList(core::QuestionSet& set, core::Dialogs& dialogs, TimeValueCoding coding);

    // A freshly loaded set: at least one question, the slots above the last one emptied (so that
    // an add never brings back a question of a set loaded earlier), question 1 shown, no changes.
    void open();

    int current() const { return Nnow_; }
    // The question shown before the last add, next or previous, or the one an insert pushed down:
    // 直前図形 takes its figure.
    int previous() const { return Nmae_; }
    int count() const { return set_.Nmax; }
    ChangeFlags& flags() { return flags_; }
    const ChangeFlags& flags() const { return flags_; }

    // A new last question with the recovery slot's texts and the given time value. At 300
    // questions it says so and gives question 300 the time value instead.
    void add(qint16 timeValue);
    // An empty question at the shown place, with the given time value; the shown one moves down.
    // Refused with the same message at 300 questions: a set holds no more.
    void insert(qint16 timeValue);
    // Removes the shown question into the recovery slot; a set keeps at least one question.
    void remove();
    void next();
    void previousQuestion();
    // The question number typed in the jump box: empty or 0 is question 1, beyond the count the
    // last one.
    void jump(const QString& boxText);
    // Sets the question shown without the moves' bookkeeping (a record restores its place).
    void show(int question);

    // Every question's seconds (index 0 too) become the given seconds; a graphic set keeps each
    // question's figure number.
    void unifySeconds(qint16 seconds);
    // Empties every question and leaves one. A text set's questions take 12 seconds and the change
    // flags stay; a graphic set keeps the time values and marks content changed.
    void clearAll();

    // The shown question's texts and time value, as the boxes give them.
    void setQuestionText(const QString& boxText); // rejoined with the figure suffix last split off
    void setAnswer(const QString& text);
    void setTimeValue(qint16 value);

    static constexpr qint16 kClearedSeconds = 12;

private:
    void copyQuestion(int from, int to);
    void emptyQuestion(int i);
    int clampToList(double n) const;

    core::QuestionSet& set_;
    core::Dialogs& dialogs_;
    TimeValueCoding coding_;
    int Nnow_ = 1;
    int Nmae_ = 1;
    ChangeFlags flags_;
};

// The value of a box as a 16-bit number (empty or not a number is 0; held within 16 bits).
qint16 boxValue(const QString& text);
// A computed number as a 16-bit value: to the nearest, held within 16 bits.
qint16 toInt16(double value);

inline const QString kQuestionLimitMessage = QStringLiteral("300を越えるデータの記録はできません");

} // namespace screens

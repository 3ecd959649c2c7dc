#include "screens/editor/editing/QuestionList.h"

#include "core/Arithmetic.h"
#include "core/FigureList.h"
#include "core/QuestionSetFile.h"

#include <algorithm>
#include <limits>

namespace screens {

QuestionList::QuestionList(core::QuestionSet& set, core::Dialogs& dialogs, TimeValueCoding coding)
    : set_(set), dialogs_(dialogs), coding_(coding) {}

void QuestionList::open() {
    if (set_.Nmax < 1) {
        set_.Nmax = 1;
        emptyQuestion(1);
        set_.Mochibyo[1] = kClearedSeconds;
    }
    set_.Nmax = qint16(std::min<int>(set_.Nmax, core::kMaxQuestions));
    for (int i = set_.Nmax + 1; i < core::kQuestionSlots; ++i) {
        emptyQuestion(i);
        set_.Mochibyo[i] = 0;
    }
    Nnow_ = 1;
    Nmae_ = 1;
    flags_.reset();
}

void QuestionList::add(qint16 timeValue) {
    Nmae_ = Nnow_;
    if (set_.Nmax + 1 > core::kMaxQuestions) {
        set_.Nmax = core::kMaxQuestions;
        dialogs_.message(kQuestionLimitMessage);
    } else {
        ++set_.Nmax;
    }
    Nnow_ = set_.Nmax;
    set_.Mochibyo[Nnow_] = timeValue;
    flags_.markContentChanged();
}

void QuestionList::insert(qint16 timeValue) {
    if (set_.Nmax >= core::kMaxQuestions) {
        dialogs_.message(kQuestionLimitMessage);
        return;
    }
    Nmae_ = Nnow_ + 1;
    ++set_.Nmax;
    for (int i = set_.Nmax; i >= Nnow_ + 1; --i)
        copyQuestion(i - 1, i);
    emptyQuestion(Nnow_);
    set_.Mochibyo[Nnow_] = timeValue;
    flags_.markContentChanged();
}

void QuestionList::remove() {
    copyQuestion(Nnow_, set_.Nmax + 1);
    for (int i = Nnow_; i <= set_.Nmax; ++i)
        copyQuestion(i + 1, i);
    set_.Nmax = qint16(std::max(1, set_.Nmax - 1));
    Nnow_ = std::min(Nnow_, int(set_.Nmax));
    flags_.markContentChanged();
}

void QuestionList::next() {
    Nmae_ = Nnow_;
    Nnow_ = clampToList(Nnow_ + 1);
}

void QuestionList::previousQuestion() {
    Nmae_ = Nnow_;
    Nnow_ = clampToList(Nnow_ - 1);
}

void QuestionList::jump(const QString& boxText) {
    Nnow_ = clampToList(core::textValue(QStringLiteral("0") + boxText));
}

void QuestionList::show(int question) {
    Nnow_ = clampToList(question);
}

void QuestionList::unifySeconds(qint16 seconds) {
    for (int i = 0; i <= set_.Nmax; ++i) {
        qint16& value = set_.Mochibyo[i];
        if (coding_ == TimeValueCoding::FigureAndSeconds) // seconds held to 0..999, the figure kept
            value = core::FigureSeconds(core::FigureOfSeconds(value), seconds);
        else
            value = seconds;
    }
    flags_.markContentChanged();
}

void QuestionList::clearAll() {
    for (int i = 1; i <= set_.Nmax; ++i) {
        emptyQuestion(i);
        if (coding_ == TimeValueCoding::SecondsOnly)
            set_.Mochibyo[i] = kClearedSeconds;
    }
    set_.Nmax = 1;
    Nnow_ = 1;
    if (coding_ == TimeValueCoding::FigureAndSeconds)
        flags_.markContentChanged();
}

void QuestionList::setQuestionText(const QString& boxText) {
    core::JoinFigureSuffix(set_, boxText, Nnow_);
}

void QuestionList::setAnswer(const QString& text) {
    set_.Kaito[Nnow_] = text;
}

void QuestionList::setTimeValue(qint16 value) {
    set_.Mochibyo[Nnow_] = value;
}

void QuestionList::copyQuestion(int from, int to) {
    set_.Mondai[to] = set_.Mondai[from];
    set_.Kaito[to] = set_.Kaito[from];
    set_.Mochibyo[to] = set_.Mochibyo[from];
}

void QuestionList::emptyQuestion(int i) {
    set_.Mondai[i].clear();
    set_.Kaito[i].clear();
}

int QuestionList::clampToList(double n) const {
    return int(std::clamp<double>(n, 1, std::max<int>(1, set_.Nmax)));
}

qint16 toInt16(double value) {
    constexpr double lowest = std::numeric_limits<qint16>::min();
    constexpr double highest = std::numeric_limits<qint16>::max();
    return qint16(std::clamp(core::nearest(value), lowest, highest));
}

qint16 boxValue(const QString& text) {
    return toInt16(core::textValue(text));
}

} // namespace screens

#pragma once

#include "FigureAreas.h"
#include "SharedData.h"

#include <QString>
#include <vector>

namespace core {

// What a printed worksheet of a set holds, question by question: the text as the member reads it
// (line breaks as LF, no figure suffix), the answer, and for a graphic question its figure file
// (a name of the set's directory) with the areas that mark it.
struct WorksheetItem {
    int number = 0;
    QString question;
    QString answer; // empty for a graphic question: its answer is the place on the figure
    QString figure;
    std::vector<FigureArea> areas;
};

struct Worksheet {
    QString title;
    QString genre;
    bool graphic = false;
    std::vector<WorksheetItem> items;
};

// The worksheet of the loaded set, in the order of the set.
Worksheet MakeWorksheet(const QuestionSet& set);

} // namespace core

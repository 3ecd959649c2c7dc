#include "Worksheet.h"

#include "FigureList.h"
#include "QuestionSetFile.h"

#include <algorithm>

namespace core {

namespace {

QString readable(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

Worksheet MakeWorksheet(const QuestionSet& set) {
    Worksheet sheet;
    sheet.title = set.Taitoru.toText();
    sheet.genre = set.Janru.toText();
    sheet.graphic = set.Shu == QLatin1String("g");
    QuestionSet scratch = set; // the splitting and parsing write into a set of their own
    for (int i = 1; i <= std::clamp<int>(set.Nmax, 0, kMaxQuestions); ++i) {
        WorksheetItem item;
        item.number = i;
        SplitFigureSuffix(scratch, set.Mondai[i], 0);
        item.question = readable(scratch.Zbun);
        if (sheet.graphic) {
            item.figure = figureFileName(set, FigureOfSeconds(set.Mochibyo[i]));
            ParseAreaString(scratch, set.Kaito[i]);
            item.areas = parsedAreas(scratch);
        } else {
            item.answer = readable(set.Kaito[i]);
        }
        sheet.items.push_back(std::move(item));
    }
    return sheet;
}

} // namespace core

#pragma once

#include "SharedData.h"

#include <optional>
#include <vector>

namespace core {

// One answer area of a graphic question as ParseAreaString stores it: four numbers whose last three
// digits are thousandths of the figure's width (x) or height (y). The thousands digit of x1 is the
// area's kind (1 an answer box, 2..8 a marker, 9 nothing), that of y1 the marker's number.
struct FigureArea {
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 x2 = 0;
    qint32 y2 = 0;

    int kind() const { return int(x1 / 1000); }
    int labelNumber() const { return int(y1 / 1000); }
    bool operator==(const FigureArea&) const = default;
};

// The areas 0..AreaMax that ParseAreaString left in the set.
std::vector<FigureArea> parsedAreas(const QuestionSet& set);

// A position on a figure encoded like the area corners: Int(position / size * 1000) + 1000.
qint32 encodeFigurePosition(double position, double size);

// Whether an encoded click point lies in some area, the four-digit values compared as they stand
// (so only areas whose thousands digits are 1 can be hit).
bool hitsAnyArea(const std::vector<FigureArea>& areas, qint32 px, qint32 py);

// The box over the low three digits of every area: smallest x1 and y1, largest x2 and y2, in
// thousandths. Empty when there are no areas.
struct AreaBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
std::optional<AreaBounds> boundsOfAreas(const std::vector<FigureArea>& areas);

// File name of figure f (1..GraphNum) of a graphic set: its entry of ZukeiList without the blanks
// that pad it to 8 characters, and ".bmp". Empty for a number outside the list.
QString figureFileName(const QuestionSet& set, int f);

// Thousandths (the low three digits of a stored coordinate) to a position on a figure of the size.
int positionOfThousandths(qint32 stored, int size);

} // namespace core

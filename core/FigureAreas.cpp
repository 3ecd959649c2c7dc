/*
 * Puts clicks and area corners on one scale of thousandths, so that hit tests and bounds don't
 * depend on the size a figure is drawn at.
 */
#include "FigureAreas.h"

#include "Arithmetic.h"
#include "FigureList.h"

#include <algorithm>

namespace core {

std::vector<FigureArea> parsedAreas(const QuestionSet& set) {
    std::vector<FigureArea> areas;
    // AreaMax is the last index, not a count: 0 gives one area, a negative value none.
    for (int k = 0; k <= set.AreaMax && k < kAreaSlots; ++k)
        areas.push_back({set.AreaX1[k], set.AreaY1[k], set.AreaX2[k], set.AreaY2[k]});
    return areas;
}

qint32 encodeFigurePosition(double position, double size) {
    if (size <= 0)
        return 1000;
    // The added 1000 matches the thousands digit of an answer box corner: 50 on a size of 200
    // gives 1250.
    return qint32(Int(position / size * 1000)) + 1000;
}

bool hitsAnyArea(const std::vector<FigureArea>& areas, qint32 px, qint32 py) {
    return std::any_of(areas.begin(), areas.end(), [&](const FigureArea& area) {
        return area.x1 <= px && px <= area.x2 && area.y1 <= py && py <= area.y2;
    });
}

std::optional<AreaBounds> boundsOfAreas(const std::vector<FigureArea>& areas) {
    if (areas.empty())
        return std::nullopt;
    // These starts lie outside 0..999, so the first area replaces all four.
    AreaBounds bounds{1000, 1000, -1, -1};
    for (const FigureArea& area : areas) {
        bounds.left = std::min(bounds.left, int(area.x1 % 1000));
        bounds.top = std::min(bounds.top, int(area.y1 % 1000));
        bounds.right = std::max(bounds.right, int(area.x2 % 1000));
        bounds.bottom = std::max(bounds.bottom, int(area.y2 % 1000));
    }
    return bounds;
}

QString figureFileName(const QuestionSet& set, int f) {
    if (f < 1 || f > set.GraphNum)
        return {};
    const QString name = FigureListName(set.ZukeiList, f);
    return name.isEmpty() ? QString() : name + QStringLiteral(".bmp");
}

int positionOfThousandths(qint32 stored, int size) {
    // For 1250 on a size of 200 this is 250 * 200 / 1000 = 50.
    return int(Int(double(stored % 1000) * size / 1000));
}

} // namespace core

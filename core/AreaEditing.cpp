#include "AreaEditing.h"

#include "Arithmetic.h"
#include "FigureAreas.h"

#include <algorithm>
#include <utility>

namespace core {
namespace {

QString fourDigits(qint32 value) {
    return QStringLiteral("%1").arg(std::clamp(value, 0, 9999), 4, 10, QLatin1Char('0'));
}

void removeArea(QuestionSet& set, int k) {
    for (int i = k; i < set.AreaMax; ++i) {
        set.AreaX1[i] = set.AreaX1[i + 1];
        set.AreaY1[i] = set.AreaY1[i + 1];
        set.AreaX2[i] = set.AreaX2[i + 1];
        set.AreaY2[i] = set.AreaY2[i + 1];
    }
    --set.AreaMax;
}

} // namespace

qint32 NormaliseAreaCoordinate(int position, int scaleSize) {
    return std::clamp(encodeFigurePosition(position, scaleSize), 1000, 1999);
}

int AreaKindAt(const QuestionSet& set, int k) {
    return FigureArea{set.AreaX1[k], set.AreaY1[k]}.kind();
}

int MaskNumberAt(const QuestionSet& set, int k) {
    return set.AreaX1[k] > 1999 ? FigureArea{set.AreaX1[k], set.AreaY1[k]}.labelNumber() : 0;
}

QString AreaString(const QuestionSet& set) {
    QString s;
    for (int k = 0; k <= set.AreaMax; ++k)
        s += fourDigits(set.AreaX1[k]) + fourDigits(set.AreaY1[k]) + fourDigits(set.AreaX2[k]) +
             fourDigits(set.AreaY2[k]);
    return s;
}

QString AreaCaption(const QuestionSet& set, int k) {
    return QStringLiteral("Box") + NumText(k + 1) + QLatin1Char('=') + QString::number(set.AreaX1[k]) +
           QString::number(set.AreaY1[k]) + QString::number(set.AreaX2[k]) + QString::number(set.AreaY2[k]);
}

bool AppendArea(QuestionSet& set, qint32 x, qint32 y) {
    if (set.AreaMax + 1 >= kAreaSlots)
        return false;
    ++set.AreaMax;
    set.AreaX1[set.AreaMax] = x;
    set.AreaY1[set.AreaMax] = y;
    set.AreaX2[set.AreaMax] = x;
    set.AreaY2[set.AreaMax] = y;
    return true;
}

void FinishArea(QuestionSet& set, int k, qint32 x, qint32 y) {
    set.AreaX2[k] = x;
    set.AreaY2[k] = y;
    // The corners must still be unmarked here: with a mask's x1 at 2400 and x2 at 1600, the swap
    // would move the kind into x2.
    if (set.AreaX1[k] > set.AreaX2[k])
        std::swap(set.AreaX1[k], set.AreaX2[k]);
    if (set.AreaY1[k] > set.AreaY2[k])
        std::swap(set.AreaY1[k], set.AreaY2[k]);
}

// The offsets are added, so an area is marked once: kind 3 and mask 2 turn (1400, 1250) into
// (3400, 2250).
void MarkAsMask(QuestionSet& set, int k, int kind, int maskNumber) {
    set.AreaX1[k] += (kind - 1) * 1000;
    set.AreaY1[k] += (maskNumber - 1) * 1000;
}

int EraseAreasAt(QuestionSet& set, qint32 x, qint32 y) {
    int removed = 0;
    // Runs downward because a removal then shifts only areas already tested.
    for (int k = set.AreaMax; k >= 0; --k) {
        if (set.AreaX1[k] <= x && x <= set.AreaX2[k] && set.AreaY1[k] <= y && y <= set.AreaY2[k]) {
            removeArea(set, k);
            ++removed;
        }
    }
    return removed;
}

bool RemoveMask(QuestionSet& set, int maskNumber) {
    int found = -1;
    for (int k = 0; k <= set.AreaMax && found < 0; ++k)
        if (MaskNumberAt(set, k) == maskNumber)
            found = k;
    if (found < 0)
        return false;
    // Answer areas report mask number 0 and keep their y1; once mask 2 is gone, a y1 of 3250
    // becomes 2250.
    removeArea(set, found);
    // Every mask numbered above the removed one moves down, the one at the top edge of the figure
    // (thousandths 000) too.
    for (int k = 0; k <= set.AreaMax; ++k)
        if (MaskNumberAt(set, k) > maskNumber)
            set.AreaY1[k] -= 1000;
    return true;
}

} // namespace core

#include "AreaEditing.h"

#include "Arithmetic.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace core {
namespace {

QString fourDigits(qint32 value) { return QStringLiteral("%1").arg(std::clamp(value, 0, 9999), 4, 10, QLatin1Char('0')); }

void removeArea(QuestionSet& set, int k) {
    for (int i = k; i < set.AreaMax; ++i) {
        set.AreaX1[i] = set.AreaX1[i + 1];
        set.AreaY1[i] = set.AreaY1[i + 1];
        set.AreaX2[i] = set.AreaX2[i + 1];
        set.AreaY2[i] = set.AreaY2[i + 1];
    }
    --set.AreaMax;
}

int scaled(qint32 stored, int scale) { return int(Int(double(AreaThousandths(stored)) * scale / 1000)); }

} // namespace

qint32 NormaliseAreaCoordinate(int position, int scaleSize) {
    if (scaleSize <= 0)
        return 1000;
    const double value = Int(double(position) * 1000 / scaleSize + 1000);
    return qint32(std::clamp(value, 1000.0, 1999.0));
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
    if (set.AreaX1[k] > set.AreaX2[k])
        std::swap(set.AreaX1[k], set.AreaX2[k]);
    if (set.AreaY1[k] > set.AreaY2[k])
        std::swap(set.AreaY1[k], set.AreaY2[k]);
}

void MarkAsMask(QuestionSet& set, int k, int kind, int maskNumber) {
    set.AreaX1[k] += (kind - 1) * 1000;
    set.AreaY1[k] += (maskNumber - 1) * 1000;
}

int EraseAreasAt(QuestionSet& set, qint32 x, qint32 y) {
    int removed = 0;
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
        if (set.AreaX1[k] > 1999 && AreaMaskNumber(set.AreaY1[k]) == maskNumber)
            found = k;
    if (found < 0)
        return false;
    removeArea(set, found);
    // Every mask numbered above the removed one moves down, the one at the top edge of the figure
    // (thousandths 000) too.
    for (int k = 0; k <= set.AreaMax; ++k)
        if (set.AreaX1[k] > 1999 && AreaMaskNumber(set.AreaY1[k]) > maskNumber)
            set.AreaY1[k] -= 1000;
    return true;
}

QRect AreaRectangle(const QuestionSet& set, int k, QSize scale) {
    const int x1 = scaled(set.AreaX1[k], scale.width()), x2 = scaled(set.AreaX2[k], scale.width());
    const int y1 = scaled(set.AreaY1[k], scale.height()), y2 = scaled(set.AreaY2[k], scale.height());
    return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

std::optional<QPoint> AreasCentre(const QuestionSet& set, QSize scale) {
    if (set.AreaMax < 0)
        return std::nullopt;
    int left = 999, right = 0, top = 999, bottom = 0;
    for (int k = 0; k <= set.AreaMax; ++k) {
        left = std::min(left, AreaThousandths(set.AreaX1[k]));
        right = std::max(right, AreaThousandths(set.AreaX2[k]));
        top = std::min(top, AreaThousandths(set.AreaY1[k]));
        bottom = std::max(bottom, AreaThousandths(set.AreaY2[k]));
    }
    auto centre = [](int low, int high, int size) { return int(Int((low + high) / 2.0 * size / 1000)); };
    return QPoint(centre(left, right, scale.width()), centre(top, bottom, scale.height()));
}

} // namespace core

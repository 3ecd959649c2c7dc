/*
 * Packs figure names into one string of equal slots and cuts them out again by position, so every
 * slot must keep its full width or the later names shift.
 */
#include "FigureList.h"

#include "Arithmetic.h"

#include <algorithm>

namespace core {

QString FigureListName(const QString& zukeiList, int k) {
    // Name 2 starts at unit 9, since positions count from 1.
    QString name = midHalfWidth(zukeiList, kFigureNameSlot * (k - 1) + 1, kFigureNameSlot);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

QStringList UnpackFigureList(const QString& zukeiList, int count) {
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << FigureListName(zukeiList, k);
    return names;
}

QString FigureListSlot(const QString& name) {
    QString slot = leftHalfWidth(name, kFigureNameSlot);
    // A full-width character that would cross the slot's end is left out, so pad by width.
    return slot + QString(kFigureNameSlot - halfWidthLength(slot), QLatin1Char(' '));
}

qint16 FigureSeconds(int figure, double seconds) {
    const int wholeSeconds = int(std::clamp(nearest(seconds), 0.0, 999.0));
    // The clamps bound the result at 30 * 1000 + 999 = 30999, which fits in 16 bits.
    return qint16(std::clamp(figure, 0, kMaxFigures) * 1000 + wholeSeconds);
}

QString PackFigureList(const QStringList& names) {
    QString list;
    for (const QString& name : names)
        list += FigureListSlot(name);
    return list;
}

} // namespace core

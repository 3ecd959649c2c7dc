/*
 * Builds fixed columns; a number text longer than ten characters loses its leading ones.
 */
#include "FixedWidth.h"

#include "Arithmetic.h"

namespace core {

QString R10(double x) {
    return (QString(10, QLatin1Char(' ')) + NumText(x)).right(10);
}

QString R10Joined(std::span<const qint16> values) {
    QString out;
    for (qint16 v : values)
        out += R10(v);
    return out;
}

} // namespace core

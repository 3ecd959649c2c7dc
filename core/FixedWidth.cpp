#include "FixedWidth.h"

#include "Arithmetic.h"

namespace core {

QString R10(double x) {
    return (QString(10, QLatin1Char(' ')) + NumText(x)).right(10);
}

} // namespace core

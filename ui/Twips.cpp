/*
 * Converts between twips and logical pixels, with all rounding done in twips().
 */
#include "ui/Twips.h"

#include "core/Arithmetic.h"

namespace ui {

int twips(double n) {
    return static_cast<int>(core::nearest(n / kTwipsPerPixel));
}

double toTwips(int px) {
    return static_cast<double>(px) * kTwipsPerPixel;
}

QPoint twipsPoint(double x, double y) {
    return {twips(x), twips(y)};
}

QSize twipsSize(double width, double height) {
    return {twips(width), twips(height)};
}

// Position and size round separately: left 8 and width 8 give 1 and 1, though 16 twips round to 1.
QRect twipsRect(double left, double top, double width, double height) {
    return {twipsPoint(left, top), twipsSize(width, height)};
}

} // namespace ui

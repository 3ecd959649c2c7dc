/*
 * Pure arithmetic in twips that turns the window's size into the places and type sizes of eight
 * rows. The results chain: pictureSize feeds rows, and rows feeds both rowPlaces and rowFontSizes.
 */
#include "screens/home/FrequencyLayout.h"

#include <algorithm>

namespace screens::frequency_layout {

namespace {

constexpr double kAspect = 4650.0 / 615.0; // width : height of a row's text box
constexpr double kRowCount = 8;
constexpr double kRowGap = 60;

} // namespace

// The design window of 11844 by 6120 gives a width of 11714 and a height of 11714 / 2.14, about
// 5474, just under the 5535 left below the top row.
QSizeF pictureSize(QSizeF window) {
    const double width = std::max(0.0, window.width() - 130);
    const double height = std::min(width / 2.14, std::max(0.0, window.height() - kPictureTop));
    return {width, height};
}

Rows rows(QSizeF picture) {
    // The 540 is nine gaps of 60: one above each of the eight rows and one below the last. A
    // height of 5474 gives rows of about 617.
    const double byHeight = (picture.height() - 540) / kRowCount;
    // A row ends where Label1 does, at 2w + 60 + w/4 + w/6 = 29w/12 + 60: within the width.
    const double byWidth = (picture.width() - kRowGap) * 12 / 29 / kAspect;
    const double h = std::max(0.0, std::min(byHeight, byWidth));
    return {h, h * kAspect};
}

RowPlaces rowPlaces(const Rows& r, int i) {
    const double h = r.h;
    const double w = r.w;
    const double y = h * (i - 1) + kRowGap * i;
    const double right = 2 * w + kRowGap;
    return {
        {20, y, w, h},
        {w + kRowGap, y, w, h},
        {right, y, w / 4, h / 2},
        {right, y + h / 2, w / 4, h / 2},
        {right + w / 4, y + h / 4, w / 6, h / 2},
    };
}

RowFontSizes rowFontSizes(const Rows& r, int captionLength) {
    const double byHeight = r.h / 60 * 0.9;
    double size = byHeight;
    // An empty caption needs no width, and the test also keeps the division from a zero length.
    if (captionLength > 0) {
        const double a = (r.w / captionLength) / 10.5 * 0.9;
        if (a <= r.h / 60)
            size = a * 0.9;
    }
    return {size, size, size * 2};
}

} // namespace screens::frequency_layout

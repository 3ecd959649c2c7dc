#pragma once

#include <QRectF>
#include <QSizeF>

// Where the per-question window puts its rows, in twips, and the type sizes of a row's small
// controls. The rows keep the text box's aspect of 4650 : 615 and grow with the window.
namespace screens::frequency_layout {

// The window's sizes are those of its inside, below the caption: the design places its last
// control 14 twips inside the design width, so no border can be taken off it.
constexpr QSizeF kDesignSize{11844, 6120};
constexpr QSizeF kSmallSize{9600, 6000}; // Label9: the 400-line window
constexpr double kWidthGrowth = 1.2;     // Label10
constexpr double kHeightGrowth = 1.16;

constexpr double kPictureTop = 585;

// Picture1's size in a window of the given size: the width less 130, the height the width / 2.14,
// but no taller than the window shows below its top row of controls, so that the last row is
// never cut off at the bottom.
QSizeF pictureSize(QSizeF window);

// Row height h and width w of the text box and the graph. From Picture1's height as
// (height - 540) / 8, held so low that the row also fits Picture1's width.
struct Rows {
    double h = 0;
    double w = 0;
};
Rows rows(QSizeF picture);

// The places of row i (1..8) inside Picture1.
struct RowPlaces {
    QRectF text;      // Text1
    QRectF graph;     // Picture2
    QRectF setting;   // Command1
    QRectF times;     // Label8
    QRectF frequency; // Label1
};
RowPlaces rowPlaces(const Rows& rows, int i);

// Type sizes in points: the setting button and Label8 share one, Label1 has twice it. The size
// follows the row height, unless the setting's caption (of captionLength characters) would then be
// too wide for the row.
struct RowFontSizes {
    double setting = 0;
    double times = 0;
    double frequency = 0;
};
RowFontSizes rowFontSizes(const Rows& rows, int captionLength);

} // namespace screens::frequency_layout

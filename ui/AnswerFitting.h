#pragma once

#include <QString>

class QPushButton;

namespace ui {

// Font size in points for an answer button of the given size in twips: the text's width rule
// (width / length in half-width units / 10.5), never above the height rule (height / 25). An empty
// text, as the review places on buttons beyond the grid, gets the height rule alone.
double answerFontSize(const QString& answer, double widthTwips, double heightTwips);

// The largest size not above `size` at which the caption, in the button's font, shows whole in
// the button's contents. The rules above count a half-width letter as half a character wide and
// a row as one size tall; most fonts draw Latin letters wider and their rows taller.
double sizeShowingWhole(const QPushButton* button, const QString& caption, double size);

} // namespace ui

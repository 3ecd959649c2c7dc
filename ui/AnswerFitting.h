#pragma once

#include <QString>

namespace ui {

// Font size in points for an answer button of the given size in twips: the text's width rule
// (width / length in half-width units / 10.5), never above the height rule (height / 25). An empty
// text, as the review places on buttons beyond the grid, gets the height rule alone.
double answerFontSize(const QString& answer, double widthTwips, double heightTwips);

} // namespace ui

/*
 * Picks font sizes for captions on answer buttons in two independent ways: a rule of thumb from
 * the text's length and the button's size, and a measurement with real font metrics that shrinks a
 * given size until the caption fits.
 */
#include "ui/AnswerFitting.h"

#include "core/Arithmetic.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace ui {

double answerFontSize(const QString& answer, double widthTwips, double heightTwips) {
    const double byHeight = heightTwips / 25;
    const int n = core::halfWidthLength(answer);
    if (n == 0)
        return byHeight;
    // For 10 half-width units on 2100 by 400 twips the width gives 20 points and the height 16, so
    // 16 is returned.
    const double fs = widthTwips / n / 10.5;
    return fs > byHeight ? byHeight : fs;
}

double sizeShowingWhole(const QPushButton* button, const QString& caption, double size) {
    constexpr double kSmallestSize = 1.0;
    constexpr int kMostTries = 20; // the size is scaled down at once; the tries only mend rounding
    QStyleOptionButton option;
    option.initFrom(button);
    const QRectF contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QFont font = button->font();
    for (int i = 0; i < kMostTries && size > kSmallestSize; ++i) {
        font.setPointSizeF(size);
        const QFontMetricsF metrics(font, button);
        const double width = metrics.horizontalAdvance(caption);
        const double scale =
            std::min(width > 0 ? contents.width() / width : 1.0, contents.height() / metrics.height());
        if (scale >= 1)
            return size;
        // At size 12 and scale 0.75 the next try is 9. The step of at least 0.1 keeps rounding
        // from repeating a size.
        size = std::max(kSmallestSize, std::min(size - 0.1, std::floor(size * scale * 10) / 10));
    }
    return size;
}

} // namespace ui

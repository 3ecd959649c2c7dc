/*
 * Shrinks a font until a text fits a width, and measures the width a line edit leaves for its
 * text.
 */
#include "ui/WidthFitting.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

namespace {

// What QLineEdit keeps free on either side of its text inside the contents rectangle.
constexpr int kLineEditTextMargin = 2;
constexpr double kSizeStep = 0.3;

} // namespace

QFont fontFittingWidth(QFont font, const QString& text, int width) {
    // Ends at about 1 point even if the text is still too wide; a font sized in pixels reports -1
    // here and comes back unchanged.
    while (font.pointSizeF() > 1 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPointSizeF(font.pointSizeF() - kSizeStep);
    return font;
}

int lineEditTextWidth(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    // Set before the style is asked for the contents rectangle, which depends on the frame width.
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin;
}

} // namespace ui

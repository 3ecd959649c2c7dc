#include "ui/AnswerFitting.h"

#include "core/Arithmetic.h"

namespace ui {

double answerFontSize(const QString& answer, double widthTwips, double heightTwips) {
    const double byHeight = heightTwips / 25;
    const int n = core::halfWidthLength(answer);
    if (n == 0)
        return byHeight;
    const double fs = widthTwips / n / 10.5;
    return fs > byHeight ? byHeight : fs;
}

} // namespace ui

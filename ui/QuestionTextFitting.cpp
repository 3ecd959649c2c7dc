#include "ui/QuestionTextFitting.h"

#include "core/Arithmetic.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

using core::Int;

// A break is CR LF as typed on the old system, or a lone CR or LF (Qt's text boxes hold LF).
const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));

struct Lines {
    int breaks = 0;  // counted up to three: more are treated as three
    int longest = 0; // half-width units of the longest of at most three lines
};

// The first two breaks cut the text into lines; whatever follows the second break is the third.
Lines measureLines(const QString& text) {
    Lines lines;
    qsizetype start = 0;
    QRegularExpressionMatchIterator found = kLineBreak.globalMatch(text);
    while (lines.breaks < 2 && found.hasNext()) {
        const QRegularExpressionMatch lineBreak = found.next();
        ++lines.breaks;
        const int length = core::halfWidthLength(text.mid(start, lineBreak.capturedStart() - start));
        lines.longest = std::max(lines.longest, length);
        start = lineBreak.capturedEnd();
    }
    if (found.hasNext())
        lines.breaks = 3;
    lines.longest = std::max(lines.longest, core::halfWidthLength(text.mid(start)));
    return lines;
}

QString warningFor(int breaks, BreakWarnings warnings) {
    if (breaks >= 3)
        return QStringLiteral("リターンの使用は２つ以内にして下さい｡(３つ以上使用中)");
    if (warnings == BreakWarnings::Editor) {
        if (breaks == 2)
            return QStringLiteral("リターンの使用は２つ以内にして下さい｡(２つ使用中)");
        if (breaks == 1)
            return QStringLiteral("リターンの使用は出来るだけ控えて下さい｡(1つ使用中)");
        return {};
    }
    if (breaks == 2)
        return QStringLiteral("リターンの使用は２つ以内にして下さい｡(2つ使用中)");
    return {};
}

// Smaller type cannot be read, and Qt refuses sizes of zero or below.
constexpr double kSmallestSize = 1.0;

// A box that keeps reporting ever so slightly smaller sizes must still let the fit end.
constexpr int kMostShrinks = 10000;

// The box may replace a requested size by one it can render, so a smaller size is asked for in
// growing steps until the applied size really drops. Empty when no step gets below fs.
std::optional<double> shrink(double fs, const RequestSize& requestSize) {
    static constexpr std::array kSteps{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.5, 2.0, 3.0, 5.0};
    double applied = fs;
    for (double step : kSteps) {
        const double request = fs - step;
        if (request < kSmallestSize)
            break;
        applied = requestSize(request);
        if (applied < fs)
            return applied;
    }
    if (applied != fs)
        requestSize(fs); // leave the box at the smallest size it really reached
    return std::nullopt;
}

// Requests the wanted size cut to one decimal, then shrinks while the text does not fit.
double settle(double wanted, const RequestSize& requestSize, const std::function<bool(double)>& doesNotFit) {
    double fs = requestSize(std::max(Int(wanted * 10) / 10, kSmallestSize));
    for (int shrinks = 0; shrinks < kMostShrinks && fs > 0 && doesNotFit(fs); ++shrinks) {
        const std::optional<double> smaller = shrink(fs, requestSize);
        if (!smaller)
            break;
        fs = *smaller;
    }
    return fs;
}

QuestionTextFit fitWidget(QWidget* box, const QString& text, QSizeF boxPoints, BreakWarnings warnings) {
    return fitQuestionText(
        boxPoints.width(), boxPoints.height(), text, [box](double size) { return applyPointSize(box, size); },
        warnings);
}

} // namespace

QuestionTextFit fitQuestionText(double width, double height, const QString& text,
                                const RequestSize& requestSize, BreakWarnings warnings) {
    QuestionTextFit fit;
    const double n = Int((core::halfWidthLength(text) + 1) / 2.0); // full-width characters
    if (n == 0)
        return fit;
    const Lines lines = measureLines(text);
    fit.caption = warningFor(lines.breaks, warnings);
    fit.beep = lines.breaks >= 3;
    if (width <= 0 || height <= 0)
        return fit; // a box without area has no size to find
    const double W = width;
    const double H = height;
    const auto perRow = [W](double fs) { return Int((W - fs * 0.5) / fs); };

    if (lines.breaks > 0) {
        const int lineCount = std::min(lines.breaks, 2) + 1;
        fit.size = settle(H * 0.85 / lineCount, requestSize,
                          [&](double fs) { return lines.longest / 2.0 > perRow(fs); });
    } else {
        fit.size = settle(std::min(std::sqrt(W * H / n), H * 0.85), requestSize, [&](double fs) {
            const double rows = std::max(1.0, Int(H * 0.85 / fs));
            return rows * perRow(fs) < n;
        });
    }
    return fit;
}

QuestionTextFit fitQuestionText(QTextEdit* box, QSizeF boxPoints, BreakWarnings warnings) {
    return fitWidget(box, box->toPlainText(), boxPoints, warnings);
}

QuestionTextFit fitQuestionText(QPlainTextEdit* box, QSizeF boxPoints, BreakWarnings warnings) {
    return fitWidget(box, box->toPlainText(), boxPoints, warnings);
}

QSizeF sizeInPoints(const QWidget* widget) {
    return {toTwips(widget->width()) / 20, toTwips(widget->height()) / 20};
}

} // namespace ui

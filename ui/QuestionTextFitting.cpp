#include "ui/QuestionTextFitting.h"

#include "core/Arithmetic.h"
#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

using core::Int;

// A break is CR LF as typed on the old system, or a lone CR or LF (Qt's text boxes hold LF).
const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));

struct Lines {
    int count = 1;   // lines of the text as typed
    int longest = 0; // half-width units of the longest line
};

Lines measureLines(const QString& text) {
    Lines lines;
    qsizetype start = 0;
    QRegularExpressionMatchIterator found = kLineBreak.globalMatch(text);
    while (found.hasNext()) {
        const QRegularExpressionMatch lineBreak = found.next();
        ++lines.count;
        const int length = core::halfWidthLength(text.mid(start, lineBreak.capturedStart() - start));
        lines.longest = std::max(lines.longest, length);
        start = lineBreak.capturedEnd();
    }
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
std::optional<double> shrink(double fs, const std::function<double(double)>& requestSize) {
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

// Requests the wanted size cut to one decimal, then shrinks while the text does not show whole.
double settle(double wanted, const FittingBox& box, const std::function<bool(const LaidOutText&)>& fits) {
    double fs = box.requestSize(std::max(Int(wanted * 10) / 10, kSmallestSize));
    for (int shrinks = 0; shrinks < kMostShrinks && fs > 0 && !fits(box.layOut()); ++shrinks) {
        const std::optional<double> smaller = shrink(fs, box.requestSize);
        if (!smaller)
            break;
        fs = *smaller;
    }
    return fs;
}

// The viewport less any vertical scroll bar the box may show: a bar that came up while the text
// was too large would otherwise take the width the fitted text needs, and stay.
FittingBox boxMeasures(QAbstractScrollArea* box, const QTextDocument* document) {
    FittingBox measures;
    measures.viewport = box->maximumViewportSize();
    if (box->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded)
        measures.viewport.rwidth() -= box->verticalScrollBar()->sizeHint().width();
    measures.margin = document->documentMargin();
    const double size = appliedPointSize(box->font());
    if (size > 0) {
        const QFontMetricsF metrics(box->font(), box);
        measures.lineHeight = metrics.lineSpacing() / size;
        measures.fullWidth = metrics.horizontalAdvance(QChar(0x3042)) / size; // あ
    }
    measures.requestSize = [box](double points) { return applyPointSize(box, points); };
    return measures;
}

} // namespace

double LaidOutText::bottomOfRows(int rows) const {
    if (rowBottoms.empty() || rows <= 0)
        return 0;
    return rowBottoms[std::size_t(std::min(rows, this->rows()) - 1)];
}

QuestionTextFit fitQuestionText(const QString& text, const FittingBox& box, BreakWarnings warnings) {
    QuestionTextFit fit;
    const double n = Int((core::halfWidthLength(text) + 1) / 2.0); // full-width characters
    if (n == 0)
        return fit;
    const Lines lines = measureLines(text);
    fit.caption = warningFor(lines.count - 1, warnings);
    fit.beep = lines.count > kMostFittedLines;
    // The rows begin below the top margin and may reach the bottom edge: the bottom margin is
    // only room for the cursor below the last row, which a text box need not show.
    const double W = box.viewport.width() - 2 * box.margin;
    const double H = box.viewport.height() - box.margin;
    if (W <= 0 || H <= 0 || box.lineHeight <= 0 || box.fullWidth <= 0)
        return fit; // a box without area has no size to find

    if (lines.count > 1) {
        // Each line as typed keeps a row of its own; the first three are to show whole.
        const int shown = std::min(lines.count, kMostFittedLines);
        double wanted = H / (shown * box.lineHeight);
        if (lines.longest > 0)
            wanted = std::min(wanted, W / (lines.longest / 2.0 * box.fullWidth));
        fit.size = settle(wanted, box, [&](const LaidOutText& laid) {
            return laid.bottomOfRows(shown) <= box.viewport.height() && laid.rows() <= lines.count;
        });
    } else {
        const double wanted =
            std::min(std::sqrt(W * H / (n * box.fullWidth * box.lineHeight)), H / box.lineHeight);
        fit.size = settle(wanted, box, [&box](const LaidOutText& laid) {
            return laid.bottomOfRows(laid.rows()) <= box.viewport.height();
        });
    }
    return fit;
}

QString asBoxText(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r"));
    QString boxText = text;
    return boxText.replace(lineBreak, QStringLiteral("\n"));
}

QuestionTextFit fitQuestionText(QPlainTextEdit* box, BreakWarnings warnings) {
    const QTextDocument* document = box->document();
    FittingBox measures = boxMeasures(box, document);
    // Lays each block out as the box's own layout does, at the width its viewport will have: a box
    // not shown yet has not given its layout that width. The first row begins below the top margin.
    measures.layOut = [box, document, margin = measures.margin, width = measures.viewport.width()] {
        LaidOutText laid;
        double bottom = margin;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QTextLayout layout(block.text(), box->font(), box);
            layout.setTextOption(document->defaultTextOption());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLeadingIncluded(true);
                line.setLineWidth(width - 2 * margin);
                bottom += line.height();
                laid.rowBottoms.push_back(bottom);
            }
            layout.endLayout();
        }
        return laid;
    };
    return fitQuestionText(box->toPlainText(), measures, warnings);
}

QuestionTextFit fitQuestionText(QTextEdit* box, BreakWarnings warnings) {
    QTextDocument* document = box->document();
    FittingBox measures = boxMeasures(box, document);
    measures.layOut = [document, width = measures.viewport.width()] {
        if (document->pageSize().width() != width)
            document->setPageSize(QSizeF(width, -1)); // as the box does when it is resized
        document->size();                             // lays the whole document out
        LaidOutText laid;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* rows = block.layout();
            for (int i = 0; i < rows->lineCount(); ++i) {
                const QTextLine row = rows->lineAt(i);
                laid.rowBottoms.push_back(rows->position().y() + row.y() + row.height());
            }
        }
        return laid;
    };
    return fitQuestionText(box->toPlainText(), measures, warnings);
}

} // namespace ui

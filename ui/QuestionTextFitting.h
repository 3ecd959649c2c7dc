#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPlainTextEdit;
class QTextEdit;

namespace ui {

// The question boxes choose their font size from the box and the text alone: the largest size at
// which the text, laid out as the box lays it out, shows whole in the box.

// Which help-line texts warn about line breaks: the game windows and the per-question window warn
// from two breaks on; the text editor also asks to spare a single one.
enum class BreakWarnings { Player, Editor };

struct QuestionTextFit {
    std::optional<double> size; // the size in effect afterwards; empty when the font was left alone
    QString caption;            // warning for the help line; empty when there is none
    bool beep = false;          // three breaks or more
};

// The text as the box lays it out at the size in effect.
struct LaidOutText {
    std::vector<double>
        rowBottoms; // pixels from the viewport's top to each row's bottom, wrapped rows counted
    int rows() const { return int(rowBottoms.size()); }
    // The bottom of the first `rows` rows (or of all, when there are fewer); 0 without rows.
    double bottomOfRows(int rows) const;
};

// What the fitting needs of a box. Sizes in pixels; a font's measures per point of its size, so
// that a first size can be worked out before anything is laid out.
struct FittingBox {
    QSizeF viewport;                           // where the document is shown
    double margin = 0;                         // the document's margin on every side
    double lineHeight = 0;                     // height of one row per point
    double fullWidth = 0;                      // advance of one full-width character per point
    std::function<double(double)> requestSize; // sets the size and returns the one applied
    std::function<LaidOutText()> layOut;
};

// A text of more than three lines is fitted as three: its first three lines show whole, the rest
// lies below them.
constexpr int kMostFittedLines = 3;

// Question texts from the files break lines with CR LF; a text box holds LF.
QString asBoxText(const QString& text);

QuestionTextFit fitQuestionText(const QString& text, const FittingBox& box,
                                BreakWarnings warnings = BreakWarnings::Player);

// The same on a real box: its viewport, its font's measures, its own layout.
QuestionTextFit fitQuestionText(QPlainTextEdit* box, BreakWarnings warnings = BreakWarnings::Player);
QuestionTextFit fitQuestionText(QTextEdit* box, BreakWarnings warnings = BreakWarnings::Player);

} // namespace ui

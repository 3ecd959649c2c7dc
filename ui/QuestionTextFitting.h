#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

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
    double height = 0; // pixels, the document's margins included
    int rows = 0;      // rows of text, wrapped lines counted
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

QuestionTextFit fitQuestionText(const QString& text, const FittingBox& box,
                                BreakWarnings warnings = BreakWarnings::Player);

// The same on a real box: its viewport, its font's measures, its own layout.
QuestionTextFit fitQuestionText(QPlainTextEdit* box, BreakWarnings warnings = BreakWarnings::Player);
QuestionTextFit fitQuestionText(QTextEdit* box, BreakWarnings warnings = BreakWarnings::Player);

} // namespace ui

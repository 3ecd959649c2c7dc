#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace ui {

// The question boxes choose their font size from the box and the text alone: the largest size at
// which the text fits, found by arithmetic on points and the size the box really applies.

// Which help-line texts warn about line breaks: the game windows and the per-question window warn
// from two breaks on; the text editor also asks to spare a single one.
enum class BreakWarnings { Player, Editor };

struct QuestionTextFit {
    std::optional<double> size; // the size in effect afterwards; empty when the font was left alone
    QString caption;            // warning for the help line; empty when there is none
    bool beep = false;          // three breaks or more
};

// Sets the font size and returns the size actually applied.
using RequestSize = std::function<double(double)>;

// width and height are the box's size in points (twips / 20), taken when the window loads.
QuestionTextFit fitQuestionText(double width, double height, const QString& text,
                                const RequestSize& requestSize,
                                BreakWarnings warnings = BreakWarnings::Player);

// The same on a real box, reading back the applied size with QFontInfo.
QuestionTextFit fitQuestionText(QTextEdit* box, QSizeF boxPoints,
                                BreakWarnings warnings = BreakWarnings::Player);
QuestionTextFit fitQuestionText(QPlainTextEdit* box, QSizeF boxPoints,
                                BreakWarnings warnings = BreakWarnings::Player);

// A widget's current size in points, as the fitting wants it.
QSizeF sizeInPoints(const QWidget* widget);

} // namespace ui

#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QLabel;
class QWidget;

// How the program's windows look: the design's two type faces, the old window frame around what Qt
// calls the window, and the few helpers that put a control in its design place and colours.
namespace ui::look {

inline const QString kWindowFont = QStringLiteral("ＭＳ 明朝");
inline const QString kAnswerFont = QStringLiteral("標準明朝");

// The old window's caption and borders around what Qt calls the window, in twips.
constexpr double kOuterFrameWidth = 120;
constexpr double kOuterFrameHeight = 420;

// Sets a control's geometry from twips.
void place(QWidget* control, double left, double top, double width, double height);

// Background and text colour as &HBBGGRR; a control without a background colour lets its
// container show.
void setColours(QWidget* control, std::optional<quint32> back, std::optional<quint32> fore);

// A label in the window font at the given size.
QLabel* label(QWidget* parent, const QString& name, const QString& text, double pointSize);

// Changes the font name of a control, keeping its size and weight.
void setFamily(QWidget* control, const QString& family);

} // namespace ui::look

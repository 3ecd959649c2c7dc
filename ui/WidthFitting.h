#pragma once

#include <QFont>
#include <QString>

class QLineEdit;

namespace ui {

// The font at the largest size, down from its own, at which the text lays out within the width
// (in pixels): for a box narrower than its design text at its design size.
QFont fontFittingWidth(QFont font, const QString& text, int width);

// The width a one-line text box lays its text out in: its contents less the box's own margins.
int lineEditTextWidth(const QLineEdit& box);

} // namespace ui

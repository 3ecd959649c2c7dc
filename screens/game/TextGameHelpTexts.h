#pragma once

#include <QString>

namespace screens {

// The help text the text game window shows in its caption while the mouse is over a control,
// by the control's object name ("Lab12_1", "Label3_0", "Lab15"); empty for controls without one.
QString textGameHelpText(const QString& controlName);

} // namespace screens

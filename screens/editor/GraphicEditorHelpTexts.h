#pragma once

#include <QString>

namespace screens {

// The caption help texts of the graphic question editor, by the control's object name ("Text5"
// is its key press, "Command10" follows its click, "Label1" also a move to the next question,
// "Form4" the window itself); empty for controls without one.
QString graphicEditorHelpText(const QString& controlName);

} // namespace screens

#pragma once

class QApplication;
class QIcon;

namespace app {

// The program's icon on every window, in the sizes a window frame or task bar asks for, drawn from
// the one the desktop shows in its menus.
QIcon windowIcon();

// Makes the application the program's own before any window exists: its desktop entry and window
// icon, its ending, the design fonts and Qt's Japanese translations. What is missing is said on
// standard error.
void prepareApplication(QApplication& application);

// norrel [DIRECTORY]: the home window over the sets of DIRECTORY (or the current directory).
int runGui(int argc, char** argv);

} // namespace app

#pragma once

#include <QStringList>

class QTextStream;

namespace app {

// norrel print [--answers] [--paper a4|letter] [--force] SET.mon OUT.pdf
// Prints a worksheet of the set into a PDF: its questions numbered, with an answer column (a text
// set) or each question's figure with its numbered masks (a graphic set); --answers adds the
// answers on pages of their own, or outlines the answer areas on the figures. An existing OUT.pdf
// is replaced only with --force. Exit status 0 when written, 1 when refused, 2 on usage errors.
int runPrint(const QStringList& args, QTextStream& out, QTextStream& err, bool japanese);

// The command of the program, with the arguments after its name. It needs no display.
int runPrintCommand(int argc, char** argv);

} // namespace app

#pragma once

#include <QStringList>

class QTextStream;

namespace app {

// norrel report [--json|--csv] DIR
// Every member's record of every set of DIR: games played, the last game, the trend of the last
// ten, the questions most often missed. Exit status 0, 1 when DIR is no directory, 2 on usage
// errors. Never writes a file.
int runReportCommand(int argc, char** argv);

// The same with the arguments after "report", printing to out.
int runReport(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace app

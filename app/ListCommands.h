#pragma once

#include <QStringList>

class QTextStream;

namespace app {

// norrel import [--title T] [--genre G] [--seconds N] [--separator S] [--header] [--html]
//               [--replace] [--first N | --split] [--force] LIST OUT.mon
// Makes text sets from a question / answer list (see core/WordList.h for what it reads). An
// existing set is replaced only with --force. Exit status 0 when written, 1 when refused, 2 on
// usage errors. Messages are Japanese when japanese is set, else English.
int runImport(const QStringList& args, QTextStream& out, QTextStream& err, bool japanese = false);

// norrel export [--force] [--mistakes --member CODE] SET.mon [OUT]
// Writes the text set's question, answer and seconds as UTF-8 CSV to OUT, or to the output when
// OUT is not given; with --mistakes only the questions the member's trails missed, most missed
// first. A graphic set is refused. An existing OUT is replaced only with --force.
int runExport(const QStringList& args, QTextStream& out, QTextStream& err, bool japanese = false);

// The two as commands of the program, with the arguments after the command's name.
int runListCommand(int argc, char** argv);

} // namespace app

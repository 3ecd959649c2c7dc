#pragma once

#include <QStringList>

class QTextStream;

namespace app {

// norrel import [--title T] [--genre G] [--seconds N] [--rows R --columns C] [--force] LIST OUT.mon
// Makes a text set from a question / answer list (CSV or TSV; UTF-8 or Shift-JIS). An existing
// OUT.mon is replaced only with --force. Exit status 0 when written, 1 when refused, 2 on usage
// errors.
int runImport(const QStringList& args, QTextStream& out, QTextStream& err);

// norrel export [--force] [--mistakes --member CODE] SET.mon [OUT]
// Writes the set's question, answer and seconds as UTF-8 CSV to OUT, or to the output when OUT is
// not given; with --mistakes only the questions the member's trails missed, most missed first.
// An existing OUT is replaced only with --force.
int runExport(const QStringList& args, QTextStream& out, QTextStream& err);

// The two as commands of the program, with the arguments after the command's name.
int runListCommand(int argc, char** argv);

} // namespace app

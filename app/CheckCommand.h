#pragma once

#include <QStringList>

class QTextStream;

namespace app {

// norrel check [--member CODE] [--json] PATH...
// Exit status 0 when no set raised a message, 1 otherwise, 2 on usage errors. Never writes a file.
int runCheckCommand(int argc, char** argv);

// The same with the arguments after "check", printing to out.
int runCheck(const QStringList& args, QTextStream& out);

} // namespace app

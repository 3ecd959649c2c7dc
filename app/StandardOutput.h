#pragma once

class QTextStream;

namespace app {

// The exit status of a command that printed to standard output through out (and perhaps straight
// to stdout): the status given when every byte reached it, else 1 with the failure said on
// standard error. A full disk, a size limit or a closed reader makes the output short, which a
// script reading it must learn from the status.
int finishStandardOutput(QTextStream& out, int status, const char* command);

} // namespace app

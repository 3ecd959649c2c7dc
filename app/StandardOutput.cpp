#include "app/StandardOutput.h"

#include <QFileDevice>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

int finishStandardOutput(QTextStream& out, int status, const char* command) {
    out.flush();
    QString failure;
    // What went through the stream failed in the stream's own file, which says why.
    if (const auto* file = qobject_cast<const QFileDevice*>(out.device());
        file && file->error() != QFileDevice::NoError)
        failure = file->errorString();
    else if (out.status() != QTextStream::Ok)
        failure = QStringLiteral("write failed");
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        if (failure.isEmpty())
            failure = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
    }
    if (failure.isEmpty())
        return status;
    std::fprintf(stderr, "norrel %s: standard output: %s\n", command, qPrintable(failure));
    return 1;
}

} // namespace app

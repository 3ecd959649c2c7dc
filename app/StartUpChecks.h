#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace app {

// Why no window could be shown with this environment; empty when a display can be reached (or a
// platform that needs none, such as offscreen, is chosen). Checked before Qt is started, which
// would otherwise abort without saying what to do.
QString displayProblem(const QProcessEnvironment& environment);

// The directory the program shows first: the one given on the command line, else the current
// one. `problem` says why the arguments cannot be used.
struct StartDirectory {
    QString path;
    QString problem;
};
StartDirectory startDirectory(const QStringList& arguments);

} // namespace app

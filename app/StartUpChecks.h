#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace app {

// Why no window could be shown with this environment; empty when a display can be reached (or a
// platform that needs none, such as offscreen, is chosen). Checked before Qt is started, which
// would otherwise abort without saying what to do.
QString displayProblem(const QProcessEnvironment& environment);

} // namespace app

#include "app/StartUpChecks.h"

#include <QDir>
#include <QFileInfo>

namespace app {

QString displayProblem(const QProcessEnvironment& environment) {
    const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    const bool hasX = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool hasWayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const bool needsX = platform.startsWith(QLatin1String("xcb"));
    const bool needsWayland = platform.startsWith(QLatin1String("wayland"));
    if (needsX && !hasX)
        return QStringLiteral("norrel: QT_QPA_PLATFORM asks for X11, but DISPLAY is not set.");
    if (needsWayland && !hasWayland)
        return QStringLiteral("norrel: QT_QPA_PLATFORM asks for Wayland, but WAYLAND_DISPLAY is not set.");
    if (platform.isEmpty() && !hasX && !hasWayland)
        return QStringLiteral(
            "norrel: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY "
            "is set). Start it on a desktop, under xvfb-run, or with "
            "QT_QPA_PLATFORM=offscreen.");
    return {};
}

StartDirectory startDirectory(const QStringList& arguments) {
    if (arguments.size() > 2)
        return {
            {},
            QStringLiteral("usage: norrel [DIRECTORY]  |  norrel check [--member CODE] [--json] PATH...")};
    const QString path = arguments.size() == 2 ? arguments[1] : QDir::currentPath();
    const QFileInfo info(path);
    if (!info.isDir())
        return {{}, QStringLiteral("norrel: %1: no such directory").arg(path)};
    return {info.absoluteFilePath(), {}};
}

} // namespace app

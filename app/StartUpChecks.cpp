/*
 * Judges by three environment variables alone and connects to nothing, so a DISPLAY that no server
 * answers still passes.
 */
#include "app/StartUpChecks.h"

namespace app {

QString displayProblem(const QProcessEnvironment& environment) {
    // An unset variable reads as empty here, so unset and empty count the same throughout.
    const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    const bool hasX = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool hasWayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const bool needsX = platform.startsWith(QLatin1String("xcb"));
    const bool needsWayland = platform.startsWith(QLatin1String("wayland"));
    if (needsX && !hasX)
        return QStringLiteral("norrel: QT_QPA_PLATFORM asks for X11, but DISPLAY is not set.");
    if (needsWayland && !hasWayland)
        return QStringLiteral("norrel: QT_QPA_PLATFORM asks for Wayland, but WAYLAND_DISPLAY is not set.");
    // Either display will do when no platform is named; a named one other than xcb or wayland
    // passes without any.
    if (platform.isEmpty() && !hasX && !hasWayland)
        return QStringLiteral(
            "norrel: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY "
            "is set). Start it on a desktop, under xvfb-run, or with "
            "QT_QPA_PLATFORM=offscreen.");
    return {};
}

} // namespace app

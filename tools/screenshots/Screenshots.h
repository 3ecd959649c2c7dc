#pragma once

#include <QString>

class QWidget;

namespace screenshots {

// Each draws its windows at the moments the documentation shows and writes them as PNG files
// into directory; false when a picture could not be taken or written (the reason is on stderr).
bool drawGameWindow(const QString& directory);
bool drawGraphicWindows(const QString& directory);
bool drawHomeWindows(const QString& directory);
bool drawFrequencyWindow(const QString& directory);
bool drawEditorWindow(const QString& directory);
bool drawGraphicEditorWindows(const QString& directory);

// Writes what window shows once the pending events are handled, as directory/name.
bool save(QWidget& window, const QString& directory, const char* name);

} // namespace screenshots

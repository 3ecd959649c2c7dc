#pragma once

#include <QColor>
#include <QtGlobal>

namespace ui {

// Colours are written &HBBGGRR: blue in the high byte, red in the low one.
inline QColor vbColor(quint32 bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

} // namespace ui

#pragma once

#include <QColor>

// The colours of the home screen that the windows opened from it share.
namespace screens::homelook {

inline const QColor kFormGreen(0, 192, 0);
inline const QColor kCyan(0, 255, 255);
inline const QColor kLightYellow(255, 255, 128);
inline const QColor kBlue(0, 0, 255);
inline const QColor kDeepRed(64, 0, 0);

} // namespace screens::homelook

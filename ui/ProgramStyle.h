#pragma once

#include <QProxyStyle>

namespace ui {

// The desktop's own style, with one thing put off: every menu bar is made with the arrow button
// that opens the menus it has no room for, and the style reads that arrow's pictures (loading the
// image plugins) as the bar is made. Most windows never show the button; its icon is read the first
// time it is drawn or measured, from this style, which is the application's for as long as there
// are windows.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace ui

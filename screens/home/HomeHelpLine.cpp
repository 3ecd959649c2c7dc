#include "screens/home/HomeHelpLine.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

namespace screens {

namespace {

constexpr double kLineStep = 1.02;      // in ems, from one baseline to the next
constexpr double kFirstBaseline = 0.92; // in ems below the top: the height of a full-width glyph

} // namespace

void HomeHelpLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    const double em = QFontInfo(font()).pixelSize();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text(), font());
    layout.setTextOption(option);
    layout.beginLayout();
    double baseline = area.top() + kFirstBaseline * em;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(area.left(), baseline - line.ascent()));
        baseline += kLineStep * em;
    }
    layout.endLayout();
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, QPointF());
}

} // namespace screens

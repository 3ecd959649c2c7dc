#include "ui/FigureView.h"

#include "core/Arithmetic.h"
#include "core/MaskKinds.h"
#include "ui/FigureCache.h"
#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double kTransparentNumberPoints = 9.75;

// The order is the click sequence of nextFillColour. These are Visual Basic colours too, so the
// first, 0xFF0000, is blue.
const std::array<quint32, 8> kFillColours{0xFF0000, 0xFFFF00, 0x000000, 0xFF00FF,
                                          0x00FF00, 0x00FFFF, 0xFFFFFF, 0x0000FF};

} // namespace

FigureView::FigureView(QWidget* parent, double scrollBarTwips)
    : QFrame(parent), picture_(new PictureBox(this)), horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)), barThickness_(twips(scrollBarTwips)),
      fillColour_(vbColor(0x0000FF)) {
    // A child widget does not paint its Window colour by itself; without this the viewport colour
    // would not show.
    setAutoFillBackground(true);
    picture_->setObjectName(QStringLiteral("Picture1"));
    horizontal_->setObjectName(QStringLiteral("HScroll1"));
    vertical_->setObjectName(QStringLiteral("VScroll1"));
    for (int i = 0; i < kMarkerCount; ++i) {
        auto* label = new QLabel(QString::number(i + 1), picture_);
        label->setObjectName(QStringLiteral("Label13_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        // Without tracking, a label would get mouse moves only while a button is held, and
        // pointerMoved would miss plain hovering.
        label->setMouseTracking(true);
        label->installEventFilter(this);
        label->hide();
        markers_[std::size_t(i)] = label;
    }
    connect(horizontal_, &QScrollBar::valueChanged, this, &FigureView::followBars);
    connect(vertical_, &QScrollBar::valueChanged, this, &FigureView::followBars);
    // The button is dropped here, so listeners cannot tell a left press from a right one.
    connect(picture_, &PictureBox::mousePressed, this,
            [this](QPoint position, Qt::MouseButton) { emit figurePressed(position); });
    connect(picture_, &PictureBox::mouseMoved, this, [this] { emit pointerMoved(false); });
    resetScrolling();
}

bool FigureView::loadFigure(const QString& path) {
    FigureCache::Figure figure = FigureCache::shared().read(path);
    error_ = figure.read.error;
    if (figure.read.picture.isNull())
        return false;
    // Without a copy to draw on made ahead, one is made now on a worker, for the answer's drawing.
    canvasAhead_ = figure.canvas.isNull() ? FigureCache::copyToDrawOn(figure.read.picture)
                                          : std::shared_future<QImage>();
    picture_->setPicture(figure.read.picture, std::move(figure.canvas));
    resetScrolling();
    return true;
}

// The bars' strips are taken off even while the bars are hidden.
QSize FigureView::roomInViewport() const {
    return QSize(width() - barThickness_, height() - barThickness_);
}

void FigureView::resetScrolling() {
    layOutBars();
    const QSize figure = figureSize();
    auto setUp = [this](QScrollBar* bar, int figureExtent, int viewportExtent) {
        // The bar's thickness is added so that the figure's far edge can be scrolled clear of the
        // other bar. A figure of 1000 pixels in a viewport of 600 with bars of 25 gives a maximum
        // of 425, a page step of 85 and a single step of 21.
        const int maximum = figureExtent - viewportExtent + barThickness_;
        // Signals are held back so that the picture does not jump while the range and value
        // change; followBars places it once after both bars are set.
        const QSignalBlocker quiet(bar);
        bar->setRange(0, std::max(maximum, 0));
        bar->setPageStep(std::max(maximum / 5, 1));
        bar->setSingleStep(std::max(maximum / 20, 1));
        bar->setValue(0);
        // The bar shows once the figure is at least as long as the viewport. At 590 pixels in 600
        // with bars of 25 the maximum is 15, so the bar stays hidden although its range is not
        // empty.
        bar->setVisible(maximum >= barThickness_);
    };
    setUp(horizontal_, figure.width(), width());
    setUp(vertical_, figure.height(), height());
    followBars();
}

void FigureView::layOutBars() {
    horizontal_->setGeometry(0, height() - barThickness_, std::max(width() - barThickness_, 0),
                             barThickness_);
    vertical_->setGeometry(width() - barThickness_, 0, barThickness_, std::max(height() - barThickness_, 0));
    // The picture is a sibling of the bars and can reach under their strips, so they are raised
    // above it.
    horizontal_->raise();
    vertical_->raise();
}

void FigureView::followBars() {
    picture_->move(-horizontal_->value(), -vertical_->value());
}

QPoint FigureView::scrollPosition() const {
    return QPoint(horizontal_->value(), vertical_->value());
}

void FigureView::setScrollPosition(QPoint position) {
    // QScrollBar::setValue cuts the value to the bar's range.
    horizontal_->setValue(position.x());
    vertical_->setValue(position.y());
    // The bars signal only a changed value; this call places the picture even when neither
    // changed.
    followBars();
}

void FigureView::centreOnAreas() {
    const auto bounds = core::boundsOfAreas(areas_);
    if (!bounds)
        return;
    const QSize figure = figureSize();
    const QSize room = roomInViewport();
    // Bounds of 200 and 400 on a figure 1500 wide have their centre at pixel 450; with a room of
    // 600 the scroll value becomes 150.
    const int centreX = int(std::floor((bounds->left + bounds->right) / 2.0 * figure.width() / 1000));
    const int centreY = int(std::floor((bounds->top + bounds->bottom) / 2.0 * figure.height() / 1000));
    setScrollPosition(QPoint(centreX - room.width() / 2, centreY - room.height() / 2));
}

void FigureView::scrollToRandomPlace(double randomX, double randomY) {
    const auto bounds = core::boundsOfAreas(areas_);
    if (!bounds)
        return;
    const QSize figure = figureSize();
    const QSize room = roomInViewport();
    // With the box at 300 to 450, a room of 600 and randomX 0.5, the free room is 450 and x is 300
    // - 225 = 75, so the box appears 225 pixels from the left. A box wider than the room makes the
    // free room negative. Near the figure's edges setScrollPosition cuts the result, and the box
    // lands elsewhere than drawn by chance.
    const int left = core::positionOfThousandths(bounds->left, figure.width());
    const int top = core::positionOfThousandths(bounds->top, figure.height());
    const int right = core::positionOfThousandths(bounds->right, figure.width());
    const int bottom = core::positionOfThousandths(bounds->bottom, figure.height());
    // The box's top at a random share of the room it leaves free in the viewport.
    const double x = left - (room.width() - (right - left)) * randomX;
    const double y = top - (room.height() - (bottom - top)) * randomY;
    setScrollPosition(QPoint(int(core::nearest(x)), int(core::nearest(y))));
}

// Only stores the areas: markers and boxes already shown stay until showMarkers or drawAreas is
// called.
void FigureView::setAreas(std::vector<core::FigureArea> areas) {
    areas_ = std::move(areas);
}

QRect FigureView::areaRect(const core::FigureArea& area) const {
    const QSize figure = figureSize();
    const int left = core::positionOfThousandths(area.x1, figure.width());
    const int top = core::positionOfThousandths(area.y1, figure.height());
    const int right = core::positionOfThousandths(area.x2, figure.width());
    const int bottom = core::positionOfThousandths(area.y2, figure.height());
    return QRect(left, top, std::abs(right - left), std::abs(bottom - top));
}

void FigureView::showMarker(const core::FigureArea& area) {
    const int number = area.labelNumber();
    if (area.kind() < 2 || area.kind() > 8 || number < 1 || number > kMarkerCount)
        return;
    const core::MaskKindLook& look = core::maskKindLook(area.kind());
    QLabel* label = markers_[std::size_t(number - 1)];
    const QRect rect = areaRect(area);
    label->setGeometry(rect);
    label->setFrameShape(look.bordered ? QFrame::Box : QFrame::NoFrame);
    label->setAutoFillBackground(look.opaque);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, look.opaque ? vbColor(look.colour) : QColor(Qt::transparent));
    palette.setColor(QPalette::WindowText, vbColor(look.numberColour));
    label->setPalette(palette);
    label->setText(look.numbered ? QString::number(number) : QString());
    QFont font = label->font();
    if (look.opaque) // the numbered patches take a size from their height
        font.setPointSizeF(std::max(toTwips(rect.height()) / 25, 1.0));
    else
        font.setPointSizeF(kTransparentNumberPoints);
    label->setFont(font);
    label->show();
}

void FigureView::showMarkers() {
    // The previous areas may have used numbers that the present ones lack, so all labels are
    // hidden first.
    hideMarkers();
    for (const core::FigureArea& area : areas_)
        showMarker(area);
}

void FigureView::hideMarkers() {
    for (QLabel* label : markers_)
        label->hide();
}

void FigureView::drawAreas() {
    if (canvasAhead_.valid() && picture_->drawsOnThePicture())
        picture_->takeCanvas(canvasAhead_.get());
    canvasAhead_ = {};
    picture_->clear();
    for (const core::FigureArea& area : areas_) {
        if (area.kind() != 1)
            continue;
        const QRect rect = areaRect(area);
        picture_->drawBox(rect.topLeft(), rect.topLeft() + QPoint(rect.width(), rect.height()), fillColour_,
                          fillStyle_, fillColour_);
    }
    showMarkers();
}

QColor FigureView::nextFillColour(const QColor& current) {
    const auto at = std::find_if(kFillColours.begin(), kFillColours.end(),
                                 [&](quint32 colour) { return vbColor(colour) == current; });
    // The end is tested first, since std::next must not be applied to it.
    if (at == kFillColours.end() || std::next(at) == kFillColours.end())
        return vbColor(kFillColours.front());
    return vbColor(*std::next(at));
}

QColor FigureView::viewportColour() const {
    return palette().color(QPalette::Window);
}

void FigureView::setViewportColour(const QColor& colour) {
    QPalette shade = palette();
    shade.setColor(QPalette::Window, colour);
    setPalette(shade);
}

QPoint FigureView::encodedPoint(QPoint figurePoint) const {
    const QSize figure = figureSize();
    return QPoint(core::encodeFigurePosition(figurePoint.x(), figure.width()),
                  core::encodeFigurePosition(figurePoint.y(), figure.height()));
}

bool FigureView::hitsAnswer(QPoint figurePoint) const {
    const QPoint encoded = encodedPoint(figurePoint);
    return core::hitsAnyArea(areas_, encoded.x(), encoded.y());
}

// Only the bars are moved here; their ranges keep the old viewport size until resetScrolling is
// called.
void FigureView::resizeEvent(QResizeEvent* event) {
    layOutBars();
    QFrame::resizeEvent(event);
}

bool FigureView::eventFilter(QObject* watched, QEvent* event) {
    const auto at = std::find(markers_.begin(), markers_.end(), watched);
    if (at == markers_.end())
        return QFrame::eventFilter(watched, event);
    const int number = int(at - markers_.begin()) + 1;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit markerPressed(number);
        emit figurePressed((*at)->pos());
        return true;
    case QEvent::MouseButtonDblClick:
        emit markerDoubleClicked(number);
        return true;
    case QEvent::MouseMove:
        emit pointerMoved(true);
        // A drag that runs over a mask goes on to the picture; a resting pointer stays the mask's.
        return static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    default:
        return false;
    }
}

} // namespace ui

#include "ui/PictureBox.h"

#include "ui/FigureCache.h"
#include "ui/FigureReading.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace ui {

namespace {

// The box with both corners inside it, whichever way round they are given. (QRect::normalized
// would move swapped corners by a pixel.)
QRect boxBetween(QPoint corner1, QPoint corner2) {
    return QRect(QPoint(std::min(corner1.x(), corner2.x()), std::min(corner1.y(), corner2.y())),
                 QPoint(std::max(corner1.x(), corner2.x()), std::max(corner1.y(), corner2.y())));
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    canvas_ = blankCanvas();
    setMouseTracking(true); // moves are reported without a button held, for the help line
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureBox::load(const QString& path) {
    ReadFigure read = readFigureFile(path);
    error_ = read.error;
    if (read.picture.isNull())
        return false;
    setPicture(read.picture);
    return true;
}

void PictureBox::setPicture(const QImage& picture, QImage canvas) {
    letGoOffThread(std::move(canvas_));
    letGoOffThread(std::move(picture_));
    picture_ = picture;
    // Before the resize, which then keeps it as it is.
    const bool madeAhead = canvas.size() == picture_.size() && canvas.format() == QImage::Format_RGB32;
    canvas_ = madeAhead ? std::move(canvas) : blankCanvas(picture_.size());
    drawn_ = QRegion();
    resize(picture_.size());
    update();
}

void PictureBox::takeCanvas(QImage canvas) {
    if (drawsOnThePicture() && canvas.size() == canvas_.size() && canvas.format() == canvas_.format())
        canvas_ = std::move(canvas);
}

void PictureBox::setBackgroundColor(const QColor& colour) {
    background_ = colour;
    drawn_ = QRect(QPoint(0, 0), canvasSize());
}

QSize PictureBox::canvasSize() const {
    return size().expandedTo(QSize(1, 1)); // a QImage needs at least one pixel
}

QImage PictureBox::blankCanvas(QSize size) const {
    if (size == picture_.size() && picture_.format() == QImage::Format_RGB32)
        return picture_;
    QImage canvas(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    canvas.fill(background_);
    if (!picture_.isNull()) {
        QPainter painter(&canvas);
        painter.drawImage(QPoint(0, 0), picture_);
    }
    return canvas;
}

void PictureBox::followSize() {
    if (canvas_.size() == canvasSize())
        return;
    QImage canvas = blankCanvas();
    QPainter painter(&canvas);
    painter.drawImage(QPoint(0, 0), canvas_);
    painter.end();
    canvas_ = std::move(canvas);
}

void PictureBox::clear() {
    // A canvas that still shares the picture has nothing drawn on it; one of another size is made
    // anew. Otherwise only what was drawn is put back, in place, so that a large figure is not
    // copied whole when it is drawn on again.
    if (canvas_.size() != canvasSize() || !canvas_.isDetached()) {
        canvas_ = blankCanvas();
        drawn_ = QRegion();
        update();
        return;
    }
    QPainter painter(&canvas_);
    for (const QRect& rect : drawn_) {
        painter.fillRect(rect, background_);
        if (!picture_.isNull())
            painter.drawImage(rect.topLeft(), picture_, rect);
    }
    painter.end();
    update(drawn_);
    drawn_ = QRegion();
}

void PictureBox::drawnInto(const QRect& rect) {
    const QRect inside = rect.intersected(QRect(QPoint(0, 0), canvas_.size()));
    drawn_ += inside;
    update(inside);
}

void PictureBox::drawLine(QPoint from, QPoint to, const QColor& colour) {
    followSize();
    QPainter painter(&canvas_);
    painter.setPen(colour);
    painter.drawLine(from, to);
    drawnInto(boxBetween(from, to).adjusted(-1, -1, 1, 1));
}

void PictureBox::drawBox(QPoint corner1, QPoint corner2, const QColor& outline, Qt::BrushStyle fillStyle,
                         const QColor& fillColour) {
    const QRect box = boxBetween(corner1, corner2);
    followSize();
    QPainter painter(&canvas_);
    if (fillStyle != Qt::NoBrush)
        painter.fillRect(box, QBrush(fillColour, fillStyle));
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // A pen of one pixel strokes one pixel beyond the right and bottom edges of a QRect.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    drawnInto(box);
}

void PictureBox::fillBox(QPoint corner1, QPoint corner2, const QColor& colour) {
    followSize();
    QPainter painter(&canvas_);
    painter.fillRect(boxBetween(corner1, corner2), colour);
    drawnInto(boxBetween(corner1, corner2));
}

void PictureBox::drawText(QPoint topLeft, const QString& text, const QColor& colour) {
    followSize();
    QPainter painter(&canvas_);
    painter.setFont(font());
    painter.setPen(colour);
    QRect bounds;
    painter.drawText(QRect(topLeft, canvas_.size()), Qt::AlignLeft | Qt::AlignTop, text, &bounds);
    drawnInto(bounds.adjusted(-1, -1, 1, 1));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    followSize();
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), canvas_, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    followSize();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->position().toPoint(), event->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint(), event->buttons());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->position().toPoint(), event->button());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mouseDoubleClicked(event->position().toPoint(), event->button());
}

} // namespace ui

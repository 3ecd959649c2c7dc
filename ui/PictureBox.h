#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>

namespace ui {

// A picture box: an optional loaded picture with drawing on top of it. Everything is drawn into a
// retained image, so a covered window shows its graph again without being asked to redraw, and a
// resize keeps what was drawn. Coordinates are the box's logical pixels.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Loads a bitmap, DIB or icon file; the box takes the picture's size and shows it without any
    // drawing. On failure nothing changes and errorString() says why.
    bool load(const QString& path);
    QString errorString() const { return error_; }
    // Shows a picture already read (as picture() gave it), like a load of its file. A copy of the
    // picture made ahead, if given, is drawn on, so the first drawing need not copy the picture.
    void setPicture(const QImage& picture, QImage canvas = QImage());
    const QImage& picture() const { return picture_; }
    // Nothing has been drawn on the loaded picture: the first drawing copies it whole, unless a
    // copy made ahead is taken first (one of another size or format is not).
    bool drawsOnThePicture() const {
        return !picture_.isNull() && canvas_.constBits() == picture_.constBits();
    }
    void takeCanvas(QImage canvas);

    // Size of the loaded picture; empty when none is loaded.
    QSize pictureSize() const { return picture_.size(); }

    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& colour);

    // Removes all drawing: the background with the loaded picture (if any) on it.
    void clear();

    void drawLine(QPoint from, QPoint to, const QColor& colour);
    // A box between two corners (both inside), outlined in one colour and filled with a pattern.
    void drawBox(QPoint corner1, QPoint corner2, const QColor& outline,
                 Qt::BrushStyle fillStyle = Qt::NoBrush, const QColor& fillColour = Qt::black);
    // A box between two corners filled solid with one colour.
    void fillBox(QPoint corner1, QPoint corner2, const QColor& colour);
    // Text in the box's font with its top left corner at the position.
    void drawText(QPoint topLeft, const QString& text, const QColor& colour);

signals:
    void mousePressed(QPoint position, Qt::MouseButton button);
    void mouseMoved(QPoint position, Qt::MouseButtons buttons);
    void mouseReleased(QPoint position, Qt::MouseButton button);
    void mouseDoubleClicked(QPoint position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize canvasSize() const;
    // The background with the loaded picture, at the given size (the widget's by default).
    QImage blankCanvas() const { return blankCanvas(canvasSize()); }
    QImage blankCanvas(QSize size) const;
    // The retained image takes the widget's size, keeping what was drawn.
    void followSize();
    // What was drawn into rect: kept for the next clear, which then restores only what was drawn
    // (a large figure is not copied whole for every redraw), and repainted.
    void drawnInto(const QRect& rect);

    QImage picture_;
    QImage canvas_;
    QRegion drawn_; // drawn on since the last clear; all of it after a load or a new background
    QColor background_ = Qt::white;
    QString error_;
};

} // namespace ui

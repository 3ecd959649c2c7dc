#pragma once

#include <QImage>
#include <QString>

namespace ui {

// A figure file as read: the picture, or a null picture and why it could not be read.
struct ReadFigure {
    QImage picture;
    QString error;
};

// Reads a bitmap, DIB, icon (or another format Qt reads) into the format the picture boxes draw
// on. Every figure the windows show is read here; it touches no widget, so it may run on any
// thread.
ReadFigure readFigureFile(const QString& path);

} // namespace ui

#pragma once

#include "ui/images/ImageReader.h"

#include <QImage>
#include <QString>

namespace ui {

// A figure file as read: the picture, or a null picture and why it could not be read (in
// Japanese, naming the file).
struct ReadFigure {
    QImage picture;
    QString error;
    ImageProblem problem = ImageProblem::None;
};

// Reads an image file through the checked image reader into the format the picture boxes draw on.
// Every figure the windows show is read here; it touches no widget, so it may run on any thread.
ReadFigure readFigureFile(const QString& path);

} // namespace ui

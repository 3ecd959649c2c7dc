#include "ui/FigureReading.h"

#include <QFileInfo>

namespace ui {

ReadFigure readFigureFile(const QString& path) {
    ImageRead read = readImageFile(path);
    if (!read.ok()) {
        const QString name = QFileInfo(path).fileName();
        return {{},
                read.problem == ImageProblem::Missing
                    ? QStringLiteral("図形ファイル「%1」が見つかりません。").arg(name)
                    : imageProblemText(read, name),
                read.problem};
    }
    // Kept in the canvas's own format, so that a canvas of the picture's size can share it
    // until something is drawn (clearing is then free).
    QImage& picture = read.image;
    if (!picture.hasAlphaChannel())
        picture = picture.convertToFormat(QImage::Format_RGB32);
    return {picture, {}, ImageProblem::None};
}

} // namespace ui

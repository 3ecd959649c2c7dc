#include "ui/FigureReading.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace ui {

namespace {

// Windows metafiles (placeable or plain) and enhanced metafiles: Qt has no reader for them.
bool isMetafile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf"))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(44);
    const bool placeable = head.startsWith(QByteArray::fromHex("d7cdc69a"));
    const bool enhanced = head.size() >= 44 && head.mid(40, 4) == " EMF";
    return placeable || enhanced;
}

} // namespace

ReadFigure readFigureFile(const QString& path) {
    if (isMetafile(path))
        return {{},
                QStringLiteral("%1: metafile pictures (.wmf, .emf) cannot be shown; "
                               "save the picture as a bitmap (.bmp).")
                    .arg(QFileInfo(path).fileName())};
    // A DIB file usually carries a bitmap file header and reads as a bitmap; Qt's "dib" format,
    // chosen by the name, reads one without the header.
    QImageReader byContent(path);
    byContent.setDecideFormatFromContent(true);
    QImage picture = byContent.read();
    if (picture.isNull())
        picture = QImageReader(path).read();
    if (picture.isNull())
        return {{},
                QStringLiteral("%1: cannot be read as a bitmap, DIB or icon (%2)")
                    .arg(QFileInfo(path).fileName(), byContent.errorString())};
    // Kept in the canvas's own format, so that a canvas of the picture's size can share it
    // until something is drawn (clearing is then free).
    if (!picture.hasAlphaChannel())
        picture = picture.convertToFormat(QImage::Format_RGB32);
    return {picture, {}};
}

} // namespace ui

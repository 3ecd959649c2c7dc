// The image reader, as the windows use it: any file given as a figure is refused or read within
// the budget, and a picture read is the size its header declared; the same bytes as a DIB too.
#include "FuzzSupport.h"

#include "ui/images/ImageReader.h"

#include <QBuffer>
#include <QCoreApplication>

namespace {

void checkRead(const ui::ImageRead& read) {
    if (!read.ok()) {
        fuzzing::require(read.image.isNull(), "a refused image has no picture");
        return;
    }
    const QSize size = read.image.size();
    fuzzing::require(!size.isEmpty(), "a picture read has pixels");
    fuzzing::require(size.width() <= ui::kMaxImageSide && size.height() <= ui::kMaxImageSide &&
                         qint64(size.width()) * size.height() <= ui::kMaxImagePixels,
                     "a picture read is within the budget");
    fuzzing::require(read.image.sizeInBytes() <= qint64(ui::kImageAllocationLimitMiB) * 1024 * 1024,
                     "a picture read is within the memory bound");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The JPEG and icon readers are plugins, found through the application's library paths.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes = fuzzing::bytesOf(data, size);
    const ui::ImageRead read = ui::readImageFile(fuzzing::writeFile(QStringLiteral("figure.bmp"), bytes));
    checkRead(read);
    if (read.ok() && !bytes.startsWith(QByteArrayView("\0\0", 2)))
        fuzzing::require(read.image.size() == read.declaredSize, "a picture is the size its header declared");

    QBuffer dib(&bytes);
    dib.open(QIODevice::ReadOnly);
    checkRead(ui::readImage(dib, "dib"));
    return 0;
}

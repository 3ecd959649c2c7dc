#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace ui {

// The largest figure shown: 8000 × 8000 pixels (a scan of a large chart at a good resolution), at
// most 16384 on a side. Decoded, such a figure takes at most 256 MiB (four bytes a pixel); Qt's
// readers are held to that bound too, so no image allocates more, whatever its header says.
constexpr qint64 kMaxImagePixels = qint64(8000) * 8000;
constexpr int kMaxImageSide = 16384;
constexpr int kImageAllocationLimitMiB = 256;

enum class ImageProblem {
    None,
    Missing,       // no such file (or a name that is no file of the set's directory)
    NotAFile,      // a directory, a FIFO, a device, or a file that cannot be opened
    UnknownFormat, // neither BMP, DIB, ICO, PNG nor JPEG
    Metafile,      // WMF or EMF, which no reader here shows
    TooLarge,      // a declared size past the pixel budget
    Damaged,       // empty, shorter than its header says, or failing to decode
};

struct ImageRead {
    QImage image;
    ImageProblem problem = ImageProblem::None;
    QSize declaredSize; // as the header says, where it could be read
    bool ok() const { return problem == ImageProblem::None; }
};

// Every image the program shows is read here, by Qt's readers. Before any pixel is decoded the
// header is read and checked against the data: a declared size past the budget, data shorter
// than the header needs (a cut bitmap would show uninitialised memory), a PNG or JPEG whose
// chunks or segments run past the end, are refused. The device must be open and seekable;
// formatHint ("dib") names the format for data that carries no mark of its own.
ImageRead readImage(QIODevice& device, QByteArrayView formatHint = {});
// A file by its path: a regular file only (a FIFO never blocks), found by its name on disk in any
// letter case as the other files of a set are.
ImageRead readImageFile(const QString& path);

// What the user is told about a refused image, in Japanese, naming the file; empty for a missing
// one, which each window reports with its own message.
QString imageProblemText(const ImageRead& read, const QString& fileName);

} // namespace ui

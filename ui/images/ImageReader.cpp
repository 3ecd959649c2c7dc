#include "ui/images/ImageReader.h"

#include "core/FileAccess.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <climits>
#include <cstring>
#include <optional>

namespace ui {

namespace {

bool withinBudget(QSize size) {
    return size.width() <= kMaxImageSide && size.height() <= kMaxImageSide &&
           qint64(size.width()) * size.height() <= kMaxImagePixels;
}

quint32 littleEndian32(QByteArrayView bytes, qsizetype at) {
    const auto b = [&](qsizetype i) { return quint32(quint8(bytes[at + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

quint16 littleEndian16(QByteArrayView bytes, qsizetype at) {
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

quint32 bigEndian32(QByteArrayView bytes, qsizetype at) {
    const auto b = [&](qsizetype i) { return quint32(quint8(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// The bytes at a place of the device; fewer where the data ends first.
QByteArray bytesAt(QIODevice& device, qint64 at, qint64 count) {
    if (at < 0 || at > device.size() || !device.seek(at))
        return {};
    return device.read(count);
}

// What the header check found: the declared size, or that the data is refused.
struct HeaderCheck {
    QSize size;
    ImageProblem problem = ImageProblem::None;
};

constexpr HeaderCheck damaged{{}, ImageProblem::Damaged};

// A bitmap's info header at infoStart, its pixels at pixelStart (worked out from the header
// when a DIB carries no file header). The pixel rows of an uncompressed bitmap must all be in
// the data: Qt's reader leaves the rows it could not read as they were in memory.
HeaderCheck checkBitmap(QIODevice& device, qint64 infoStart, std::optional<qint64> pixelStart) {
    const QByteArray info = bytesAt(device, infoStart, 40);
    if (info.size() < 12)
        return damaged;
    const quint32 infoSize = littleEndian32(info, 0);
    qint64 width = 0, height = 0;
    quint32 bitCount = 0, compression = 0, imageBytes = 0, coloursUsed = 0;
    int paletteEntryBytes = 4;
    if (infoSize == 12) { // the old OS/2 header
        width = littleEndian16(info, 4);
        height = littleEndian16(info, 6);
        bitCount = littleEndian16(info, 10);
        paletteEntryBytes = 3;
    } else if (infoSize >= 40 && info.size() == 40) {
        width = qint32(littleEndian32(info, 4));
        height = qint32(littleEndian32(info, 8));
        bitCount = littleEndian16(info, 14);
        compression = littleEndian32(info, 16);
        imageBytes = littleEndian32(info, 20);
        coloursUsed = littleEndian32(info, 32);
    } else {
        return damaged;
    }
    height = std::abs(height); // a negative height is a bitmap stored top row first
    if (width <= 0 || height == 0)
        return damaged;
    const HeaderCheck declared{
        QSize(int(std::min<qint64>(width, INT_MAX)), int(std::min<qint64>(height, INT_MAX)))};
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return damaged;
    }
    if (!pixelStart) {
        const qint64 paletteEntries = coloursUsed != 0 ? coloursUsed : bitCount <= 8 ? 1 << bitCount : 0;
        const qint64 masks = compression == 3 && infoSize == 40   ? 12
                             : compression == 6 && infoSize == 40 ? 16
                                                                  : 0;
        pixelStart = infoStart + infoSize + paletteEntries * paletteEntryBytes + masks;
    }
    const qint64 size = device.size();
    if (*pixelStart > size)
        return damaged;
    constexpr quint32 kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
    if (compression == kUncompressed || compression == kBitFields || compression == kAlphaBitFields) {
        const qint64 rowBytes = (width * bitCount + 31) / 32 * 4;
        if (rowBytes > (size - *pixelStart) / height) // the rows past the end, counted without overflow
            return damaged;
    } else if (compression == kRle8 || compression == kRle4) {
        if (*pixelStart + imageBytes > size || *pixelStart == size)
            return damaged;
    }
    return declared;
}

// The chunks of a PNG, each inside the data, up to the closing IEND; the size from IHDR.
HeaderCheck checkPng(QIODevice& device) {
    const qint64 size = device.size();
    HeaderCheck check = damaged;
    for (qint64 at = 8; at + 12 <= size;) {
        const QByteArray head = bytesAt(device, at, 16);
        if (head.size() < 8)
            return damaged;
        const qint64 length = bigEndian32(head, 0);
        const QByteArrayView type = QByteArrayView(head).sliced(4, 4);
        if (at == 8) {
            if (type != "IHDR" || head.size() < 16)
                return damaged;
            check = {QSize(int(std::min<quint32>(bigEndian32(head, 8), INT_MAX)),
                           int(std::min<quint32>(bigEndian32(head, 12), INT_MAX)))};
        }
        at += 12 + length;
        if (at > size)
            return damaged;
        if (type == "IEND")
            return check;
    }
    return damaged;
}

// Reads a device byte by byte through a buffer, for the scan of a JPEG's coded data.
class ByteCursor {
public:
    ByteCursor(QIODevice& device, qint64 at) : device_(device) { moveTo(at); }
    std::optional<quint8> next() {
        if (index_ == buffer_.size() && !refill())
            return std::nullopt;
        return quint8(buffer_[index_++]);
    }
    // Reads up to and past the next byte of that value; false when the data ends first.
    bool skipPast(quint8 value) {
        for (;;) {
            if (index_ == buffer_.size() && !refill())
                return false;
            const char* from = buffer_.constData() + index_;
            const void* found = std::memchr(from, value, size_t(buffer_.size() - index_));
            if (found) {
                index_ += static_cast<const char*>(found) - from + 1;
                return true;
            }
            index_ = buffer_.size();
        }
    }
    qint64 position() const { return start_ + index_; }
    bool moveTo(qint64 at) {
        buffer_.clear();
        index_ = 0;
        start_ = at;
        return at <= device_.size() && device_.seek(at);
    }

private:
    bool refill() {
        start_ += buffer_.size();
        buffer_ = device_.read(64 * 1024);
        index_ = 0;
        return !buffer_.isEmpty();
    }

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype index_ = 0;
    qint64 start_ = 0;
};

// The segments of a JPEG, each inside the data, and the coded data after every scan, up to the
// closing EOI marker; the size from the frame header. A cut JPEG would be shown with its missing
// part filled in grey.
HeaderCheck checkJpeg(QIODevice& device) {
    ByteCursor cursor(device, 2);
    HeaderCheck check = damaged;
    bool sizeRead = false;
    std::optional<quint8> byte = cursor.next();
    while (byte) {
        if (*byte != 0xFF)
            return damaged;
        do
            byte = cursor.next();
        while (byte && *byte == 0xFF);
        if (!byte)
            return damaged;
        const quint8 marker = *byte;
        if (marker == 0xD9)
            return sizeRead ? check : damaged;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            byte = cursor.next();
            continue;
        }
        const qint64 segment = cursor.position();
        const QByteArray head = bytesAt(device, segment, 7);
        if (head.size() < 2)
            return damaged;
        const qint64 length = quint8(head[0]) << 8 | quint8(head[1]);
        if (length < 2 || segment + length > device.size())
            return damaged;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && !sizeRead) {
            if (head.size() < 7)
                return damaged;
            check = {QSize(quint8(head[5]) << 8 | quint8(head[6]), quint8(head[3]) << 8 | quint8(head[4]))};
            sizeRead = true;
        }
        if (!cursor.moveTo(segment + length))
            return damaged;
        if (marker != 0xDA) {
            byte = cursor.next();
            continue;
        }
        // Coded data: a 0xFF is followed by a stuffed 0x00 or a restart marker, or ends the scan.
        byte.reset();
        while (cursor.skipPast(0xFF)) {
            const std::optional<quint8> following = cursor.next();
            if (!following)
                return damaged;
            if (*following != 0x00 && (*following < 0xD0 || *following > 0xD7)) {
                cursor.moveTo(cursor.position() - 2);
                byte = cursor.next();
                break;
            }
        }
    }
    return damaged;
}

// An icon's bitmap: an info header whose height counts the colour rows and the mask rows, the
// colour rows within the entry's bytes; the size is the one Qt's reader allocates.
HeaderCheck checkIconBitmap(QIODevice& device, qint64 offset, qint64 bytes) {
    const QByteArray info = bytesAt(device, offset, 40);
    if (info.startsWith("\x89PNG"))
        return {QSize(1, 1)}; // a PNG inside, which its own reader checks
    if (info.size() < 40 || littleEndian32(info, 0) < 40)
        return damaged;
    const qint64 width = qint32(littleEndian32(info, 4));
    const qint64 height = std::abs(qint64(qint32(littleEndian32(info, 8)))) / 2;
    const quint32 bitCount = littleEndian16(info, 14);
    const quint32 coloursUsed = littleEndian32(info, 32);
    if (width <= 0 || height == 0 || bitCount == 0 || bitCount > 32)
        return damaged;
    const HeaderCheck declared{
        QSize(int(std::min<qint64>(width, INT_MAX)), int(std::min<qint64>(height, INT_MAX)))};
    if (!withinBudget(declared.size))
        return declared;
    const qint64 palette = (coloursUsed != 0 ? coloursUsed : bitCount <= 8 ? 1 << bitCount : 0) * 4;
    const qint64 colourRows = (width * bitCount + 31) / 32 * 4 * height;
    if (littleEndian32(info, 0) + palette + colourRows > bytes)
        return damaged;
    return declared;
}

// The images of an icon file, each inside the data.
HeaderCheck checkIcon(QIODevice& device) {
    const QByteArray head = bytesAt(device, 0, 6);
    const int count = littleEndian16(head, 4);
    const QByteArray entries = bytesAt(device, 6, qint64(count) * 16);
    if (count == 0 || entries.size() < qint64(count) * 16)
        return damaged;
    QSize largest;
    for (int i = 0; i < count; ++i) {
        const qint64 bytes = littleEndian32(entries, i * 16 + 8);
        const qint64 offset = littleEndian32(entries, i * 16 + 12);
        if (offset + bytes > device.size())
            return damaged;
        const HeaderCheck bitmap = checkIconBitmap(device, offset, bytes);
        if (bitmap.problem != ImageProblem::None || !withinBudget(bitmap.size))
            return bitmap;
        const int width = quint8(entries[i * 16]) == 0 ? 256 : quint8(entries[i * 16]);
        const int height = quint8(entries[i * 16 + 1]) == 0 ? 256 : quint8(entries[i * 16 + 1]);
        largest = largest.expandedTo(QSize(width, height));
    }
    return {largest};
}

bool isMetafile(QByteArrayView head) {
    const bool placeable = head.startsWith(QByteArrayView("\xd7\xcd\xc6\x9a", 4));
    const bool enhanced = head.size() >= 44 && head.sliced(40, 4) == " EMF";
    return placeable || enhanced;
}

// The format by the data's own mark; "dib" only as named, for data with an info header first.
QByteArray formatOf(QByteArrayView head, QByteArrayView hint) {
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (head.size() >= 6 && head.startsWith(QByteArrayView("\0\0", 2)) && (head[2] == 1 || head[2] == 2) &&
        head[3] == 0)
        return "ico";
    if (hint == "dib" && head.size() >= 4) {
        const quint32 infoSize = littleEndian32(head, 0);
        if (infoSize == 12 || infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 ||
            infoSize == 124)
            return "dib";
    }
    return {};
}

HeaderCheck checkHeader(QIODevice& device, const QByteArray& format) {
    if (format == "bmp")
        return checkBitmap(device, 14, littleEndian32(bytesAt(device, 0, 14).leftJustified(14, '\0'), 10));
    if (format == "dib")
        return checkBitmap(device, 0, std::nullopt);
    if (format == "png")
        return checkPng(device);
    if (format == "jpeg")
        return checkJpeg(device);
    return checkIcon(device);
}

} // namespace

ImageRead readImage(QIODevice& device, QByteArrayView formatHint) {
    const QByteArray head = bytesAt(device, 0, 44);
    if (head.isEmpty())
        return {{}, ImageProblem::Damaged, {}};
    if (isMetafile(head))
        return {{}, ImageProblem::Metafile, {}};
    const QByteArray format = formatOf(head, formatHint);
    if (format.isEmpty())
        return {{}, ImageProblem::UnknownFormat, {}};
    const HeaderCheck header = checkHeader(device, format);
    if (header.problem != ImageProblem::None)
        return {{}, header.problem, {}};
    if (header.size.isEmpty())
        return {{}, ImageProblem::Damaged, header.size};
    if (!withinBudget(header.size))
        return {{}, ImageProblem::TooLarge, header.size};

    // Qt's own bound, on purpose: no image read here allocates past the budget. (Set once, as
    // figures are read on worker threads too.)
    static const bool bounded = (QImageReader::setAllocationLimit(kImageAllocationLimitMiB), true);
    Q_UNUSED(bounded);
    if (!device.seek(0))
        return {{}, ImageProblem::Damaged, header.size};
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull() || (format != "ico" && image.size() != header.size))
        return {{}, ImageProblem::Damaged, header.size};
    return {std::move(image), ImageProblem::None, header.size};
}

ImageRead readImageFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"wmf" || suffix == u"emf")
        return {{}, ImageProblem::Metafile, {}};
    QFile file;
    switch (core::openRegularFile(file, path)) {
    case core::ErrorNumber::None:
        return readImage(file, suffix.toLatin1());
    case core::ErrorNumber::FileNotFound:
    case core::ErrorNumber::PathNotFound:
        return {{}, ImageProblem::Missing, {}};
    default:
        return {{}, ImageProblem::NotAFile, {}};
    }
}

QString imageProblemText(const ImageRead& read, const QString& fileName) {
    const QString again = QStringLiteral("画像を保存し直してから、もう一度指定して下さい。");
    switch (read.problem) {
    case ImageProblem::None:
    case ImageProblem::Missing:
        return {};
    case ImageProblem::NotAFile:
        return QStringLiteral("図形ファイル「%1」は通常のファイルではないため、読み込めません。")
            .arg(fileName);
    case ImageProblem::UnknownFormat:
        return QStringLiteral("図形ファイル「%1」は BMP・DIB・ICO・PNG・JPEG のどの形式としても読めません。")
                   .arg(fileName) +
               QStringLiteral("これらの形式で") + again;
    case ImageProblem::Metafile:
        return QStringLiteral(
                   "図形ファイル「%1」は WMF（メタファイル）の画像で、このプログラムでは表示できません。"
                   "BMP・PNG・JPEG などの形式で")
                   .arg(fileName) +
               again;
    case ImageProblem::TooLarge:
        return QStringLiteral(
                   "図形ファイル「%1」の画像は大きすぎて読み込めません（%2 × %3 画素。表示できるのは "
                   "8000 × 8000 画素まで）。小さくして")
                   .arg(fileName)
                   .arg(read.declaredSize.width())
                   .arg(read.declaredSize.height()) +
               again;
    case ImageProblem::Damaged:
        return QStringLiteral("図形ファイル「%1」は壊れているか途中で切れているため、読み込めません。")
                   .arg(fileName) +
               again;
    }
    return {};
}

} // namespace ui

#include "ui/images/ImageReader.h"
#include "support/QStringPrinter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using ui::ImageProblem;

QByteArray encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

void putLittleEndian32(QByteArray& bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

void putBigEndian(QByteArray& bytes, int at, quint32 value, int length) {
    for (int i = 0; i < length; ++i)
        bytes[at + i] = char(value >> (8 * (length - 1 - i)));
}

quint32 crc32(QByteArrayView bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

// A PNG whose header declares another size, its checksum made right so that only the size lies.
QByteArray pngDeclaring(QSize size) {
    QByteArray png = encoded({4, 4}, "PNG");
    putBigEndian(png, 16, quint32(size.width()), 4);
    putBigEndian(png, 20, quint32(size.height()), 4);
    putBigEndian(png, 29, crc32(QByteArrayView(png).sliced(12, 17)), 4);
    return png;
}

QByteArray jpegDeclaring(QSize size) {
    QByteArray jpeg = encoded({16, 16}, "JPEG");
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    EXPECT_GT(frame, 0);
    putBigEndian(jpeg, int(frame + 5), quint32(size.height()), 2);
    putBigEndian(jpeg, int(frame + 7), quint32(size.width()), 2);
    return jpeg;
}

// A one-bit bitmap of the size, its rows all there (9 MB for 9000 x 8000).
QByteArray bmpDeclaring(QSize size) {
    QByteArray bmp = encoded({1, 1}, "BMP").left(54);
    putLittleEndian32(bmp, 18, quint32(size.width()));
    putLittleEndian32(bmp, 22, quint32(size.height()));
    putLittleEndian32(bmp, 28, 1); // one bit a pixel, no compression
    putLittleEndian32(bmp, 10, 54 + 8);
    bmp.resize(54 + 8 + qsizetype((size.width() + 31) / 32 * 4) * size.height());
    return bmp;
}

ui::ImageRead readBytes(QByteArray bytes, QByteArrayView hint = {}) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ui::readImage(buffer, hint);
}

TEST(ImageReader, RefusesCutDamagedAndOversizedImagesBeforeDecoding) {
    const QByteArray bmp = encoded({100, 100}, "BMP"); // 24 bits a pixel, 30,054 bytes
    QByteArray widerThanItsData = encoded({10, 10}, "BMP");
    putLittleEndian32(widerThanItsData, 18, 1000);
    QByteArray pixelsPastTheEnd = bmp;
    putLittleEndian32(pixelsPastTheEnd, 10, 40000);
    QByteArray bomb = bmp.left(2000);
    putLittleEndian32(bomb, 18, 50000);
    putLittleEndian32(bomb, 22, 50000);
    QByteArray widest = bmp.left(2000);
    putLittleEndian32(widest, 18, 0x7FFFFFFF);
    putLittleEndian32(widest, 22, 0x7FFFFFFF);
    putLittleEndian32(widest, 28, 32);
    // The icon's one entry: its bytes at 6 + 8, its bitmap header at 22 (height counting the mask).
    QByteArray icon;
    QFile iconFile(QStringLiteral(NORREL_FIXTURES "/images/icon.ico"));
    EXPECT_TRUE(iconFile.open(QIODevice::ReadOnly));
    icon = iconFile.readAll();
    QByteArray shortIcon = icon.left(600);
    putLittleEndian32(shortIcon, 14, 600 - 22);
    QByteArray iconBomb = icon;
    putLittleEndian32(iconBomb, 22 + 4, 50000);
    putLittleEndian32(iconBomb, 22 + 8, 100000);
    const QByteArray png = encoded({64, 64}, "PNG");
    const QByteArray jpeg = encoded({64, 64}, "JPEG");
    struct Case {
        const char* what;
        QByteArray bytes;
        ImageProblem problem;
        QSize declared;
    };
    const Case cases[] = {
        {"an empty file", {}, ImageProblem::Damaged, {}},
        {"the first 2000 bytes of a bitmap", bmp.left(2000), ImageProblem::Damaged, {}},
        {"a bitmap one byte short", bmp.chopped(1), ImageProblem::Damaged, {}},
        {"a header wider than the data", widerThanItsData, ImageProblem::Damaged, {}},
        {"pixels said to start past the end", pixelsPastTheEnd, ImageProblem::Damaged, {}},
        {"a bitmap header alone", bmp.left(54), ImageProblem::Damaged, {}},
        {"half a PNG", png.left(png.size() / 2), ImageProblem::Damaged, {}},
        {"a PNG without its end", png.chopped(12), ImageProblem::Damaged, {}},
        {"half a JPEG", jpeg.left(jpeg.size() / 2), ImageProblem::Damaged, {}},
        // Qt's reader shows this one, its missing rows filled in grey.
        {"a JPEG cut in its coded data", jpeg.left(jpeg.size() * 8 / 10), ImageProblem::Damaged, {}},
        {"a PNG declaring 50000 x 50000",
         pngDeclaring({50000, 50000}),
         ImageProblem::TooLarge,
         {50000, 50000}},
        {"a JPEG declaring 50000 x 50000",
         jpegDeclaring({50000, 50000}),
         ImageProblem::TooLarge,
         {50000, 50000}},
        {"a PNG past the pixel budget", pngDeclaring({9000, 8000}), ImageProblem::TooLarge, {9000, 8000}},
        {"a bitmap declaring 50000 x 50000", bomb, ImageProblem::Damaged, {}}, // its rows are not there
        {"rows too many to count in 64 bits", widest, ImageProblem::Damaged, {}},
        {"a whole bitmap past the pixel budget",
         bmpDeclaring({9000, 8000}),
         ImageProblem::TooLarge,
         {9000, 8000}},
        {"an icon whose bitmap is longer than its entry", shortIcon, ImageProblem::Damaged, {}},
        {"an icon whose bitmap declares 50000 x 50000", iconBomb, ImageProblem::TooLarge, {50000, 50000}},
        {"a text", "これは画像ではありません", ImageProblem::UnknownFormat, {}},
        {"a placeable metafile",
         QByteArray::fromHex("d7cdc69a0000") + QByteArray(40, '\0'),
         ImageProblem::Metafile,
         {}},
    };
    for (const Case& c : cases) {
        const ui::ImageRead read = readBytes(c.bytes);
        EXPECT_EQ(read.problem, c.problem) << c.what;
        EXPECT_TRUE(read.image.isNull()) << c.what;
        if (c.problem == ImageProblem::TooLarge) { // said from the header, without a decode
            EXPECT_EQ(read.declaredSize, c.declared) << c.what;
        }
    }
}

TEST(ImageReader, ReadsWholeImagesOfEveryKind) {
    struct Case {
        const char* format;
        QSize size;
    };
    for (const Case& c : {Case{"BMP", {100, 100}}, Case{"BMP", {33, 7}}, Case{"PNG", {64, 48}},
                          Case{"JPEG", {64, 48}}, Case{"ICO", {32, 32}}}) {
        const ui::ImageRead read = readBytes(encoded(c.size, c.format));
        EXPECT_EQ(read.problem, ImageProblem::None) << c.format;
        EXPECT_EQ(read.image.size(), c.size) << c.format;
    }
    // Files as drawing programs write them: palettes, run-length coding, progressive JPEG, a DIB.
    for (const char* name : {"grad24.bmp", "palette.bmp", "rle8.bmp", "grad.png", "grad.jpg",
                             "progressive.jpg", "icon.ico", "grad24.dib"}) {
        const ui::ImageRead read = ui::readImageFile(QStringLiteral(NORREL_FIXTURES "/images/") + name);
        EXPECT_EQ(read.problem, ImageProblem::None) << name;
        EXPECT_FALSE(read.image.isNull()) << name;
    }
    // A DIB: the bitmap without its file header, known by its name.
    const QByteArray dib = encoded({20, 10}, "BMP").sliced(14);
    EXPECT_EQ(readBytes(dib, "dib").image.size(), QSize(20, 10));
    EXPECT_EQ(readBytes(dib).problem, ImageProblem::UnknownFormat);
}

// 6000 x 6000 at 24 bits takes 137 MiB decoded, past Qt's default bound of 128 MiB.
TEST(ImageReader, ReadsALargeFigureWithinTheBudget) {
    QTemporaryDir dir;
    const int side = 6000;
    const int rowBytes = side * 3;
    QByteArray header = encoded({1, 1}, "BMP").left(54);
    putLittleEndian32(header, 2, 54 + rowBytes * side);
    putLittleEndian32(header, 18, side);
    putLittleEndian32(header, 22, side);
    putLittleEndian32(header, 34, rowBytes * side);
    QFile file(dir.filePath("chart.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header);
    const QByteArray row(rowBytes, '\x40');
    for (int y = 0; y < side; ++y)
        file.write(row);
    file.close();
    const ui::ImageRead read = ui::readImageFile(file.fileName());
    ASSERT_EQ(read.problem, ImageProblem::None);
    EXPECT_EQ(read.image.size(), QSize(side, side));
    EXPECT_EQ(read.image.pixelColor(side - 1, side - 1), QColor(0x40, 0x40, 0x40));
}

TEST(ImageReader, OpensRegularFilesOnlyAndFindsThemInAnyLetterCase) {
    QTemporaryDir dir;
    QFile chart(dir.filePath("CHIZU.BMP"));
    ASSERT_TRUE(chart.open(QIODevice::WriteOnly));
    chart.write(encoded({8, 8}, "BMP"));
    chart.close();
    EXPECT_EQ(ui::readImageFile(dir.filePath("CHIZU.bmp")).image.size(), QSize(8, 8));
    EXPECT_EQ(ui::readImageFile(dir.filePath("nai.bmp")).problem, ImageProblem::Missing);
    EXPECT_EQ(ui::readImageFile(dir.path()).problem, ImageProblem::NotAFile);
    // Nothing ever writes to the FIFO: a reader that opened it blocking would never return.
    const QString fifo = dir.filePath("pipe.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ui::readImageFile(fifo).problem, ImageProblem::NotAFile);
}

TEST(ImageReader, SaysWhyAnImageIsRefused) {
    ui::ImageRead read;
    read.problem = ImageProblem::TooLarge;
    read.declaredSize = {50000, 40000};
    EXPECT_EQ(
        ui::imageProblemText(read, "big.png"),
        "図形ファイル「big.png」の画像は大きすぎて読み込めません（50000 × 40000 画素。表示できるのは 8000 × "
        "8000 画素まで）。小さくして画像を保存し直してから、もう一度指定して下さい。");
    read.problem = ImageProblem::Damaged;
    EXPECT_TRUE(ui::imageProblemText(read, "cut.bmp")
                    .startsWith("図形ファイル「cut.bmp」は壊れているか途中で切れている"));
    read.problem = ImageProblem::UnknownFormat;
    EXPECT_TRUE(ui::imageProblemText(read, "a.gif")
                    .contains("BMP・DIB・ICO・PNG・JPEG のどの形式としても読めません"));
    read.problem = ImageProblem::Missing;
    EXPECT_TRUE(ui::imageProblemText(read, "nai.bmp").isEmpty()); // each window has its own message
}

} // namespace

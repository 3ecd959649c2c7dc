// Cost of the checks the image reader makes before Qt's readers decode: a large JPEG (whose
// segments and coded data are walked to its end first) and a large bitmap, each read through the
// reader and by Qt's reader alone; and an image refused by its header (a PNG declaring
// 50000 x 50000), which must cost next to nothing.
#include "ui/images/ImageReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <benchmark/benchmark.h>

namespace {

QByteArray encoded(const char* format) {
    QImage image(3000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

const QByteArray& jpeg() {
    static const QByteArray bytes = encoded("JPEG");
    return bytes;
}

const QByteArray& bitmap() {
    static const QByteArray bytes = encoded("BMP");
    return bytes;
}

using Bytes = const QByteArray& (*)();

void read(benchmark::State& state, QByteArray bytes, bool checked) {
    QImageReader::setAllocationLimit(ui::kImageAllocationLimitMiB);
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(checked ? ui::readImage(buffer).image : QImageReader(&buffer).read());
    }
}

void throughTheReader(benchmark::State& state, Bytes bytes) {
    read(state, bytes(), true);
}
void byQtAlone(benchmark::State& state, Bytes bytes) {
    read(state, bytes(), false);
}
BENCHMARK_CAPTURE(throughTheReader, jpeg, jpeg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byQtAlone, jpeg, jpeg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughTheReader, bitmap, bitmap)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(byQtAlone, bitmap, bitmap)->Unit(benchmark::kMillisecond);

// The PNG header of a 4 x 4 image made to declare 50000 x 50000 (the checksum does not matter:
// the declared size is refused before anything else is read).
void PngBombRefused(benchmark::State& state) {
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    small.save(&out, "PNG");
    for (int at : {16, 20}) {
        png[at] = 0;
        png[at + 1] = 0;
        png[at + 2] = char(0xC3);
        png[at + 3] = char(0x50);
    }
    read(state, png, true);
}
BENCHMARK(PngBombRefused)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the JPEG reader is a plugin
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

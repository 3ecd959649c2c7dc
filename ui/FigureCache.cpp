#include "ui/FigureCache.h"

#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace ui {

namespace {

// A set's figures are few, but may be large: two figures of 4000 x 4000 pixels fit, with the copy
// of one to draw on.
constexpr qint64 kMostBytes = 192 * 1024 * 1024;
constexpr std::size_t kMostReadsAhead = 1;

bool hasEnded(const std::shared_future<FigureCache::Figure>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// What a picture box draws on: a figure without transparency is copied (one with it is drawn
// over the box's background, which only the box knows).
QImage canvasFor(const QImage& picture) {
    return picture.format() == QImage::Format_RGB32 ? picture.copy() : QImage();
}

qint64 bytesOf(const FigureCache::Figure& figure) {
    return figure.read.picture.sizeInBytes() + figure.canvas.sizeInBytes();
}

constexpr qsizetype kLargeImageBytes = 16 * 1024 * 1024;

} // namespace

void letGoOffThread(QImage image) {
    if (image.sizeInBytes() >= kLargeImageBytes)
        QThreadPool::globalInstance()->start([image = std::move(image)]() mutable { image = QImage(); });
}

FigureCache& FigureCache::shared() {
    static FigureCache cache;
    return cache;
}

FigureCache::Stamp FigureCache::stampOf(const QString& path) {
    const QFileInfo file(path);
    return {file.absoluteFilePath(), file.lastModified(), file.size()};
}

FigureCache::Figure FigureCache::read(const QString& path) {
    collectFinished();
    const Stamp stamp = stampOf(path);
    const auto kept =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.stamp == stamp; });
    if (kept != entries_.end()) {
        entries_.splice(entries_.end(), entries_, kept);
        bytes_ -= kept->figure.canvas.sizeInBytes();
        return {kept->figure.read, std::exchange(kept->figure.canvas, QImage())};
    }
    const auto ahead =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.stamp == stamp; });
    Figure figure;
    if (ahead != pending_.end()) {
        figure = ahead->result.get();
        pending_.erase(ahead);
    } else {
        figure.read = readFigureFile(path);
    }
    if (!figure.read.picture.isNull())
        keep(stamp, {figure.read, {}});
    return figure;
}

std::shared_future<QImage> FigureCache::copyToDrawOn(const QImage& picture) {
    auto promise = std::make_shared<std::promise<QImage>>();
    QThreadPool::globalInstance()->start([promise, picture] { promise->set_value(canvasFor(picture)); });
    return promise->get_future().share();
}

void FigureCache::readAhead(const QString& path) {
    collectFinished();
    const Stamp stamp = stampOf(path);
    if (stamp.size == 0 || pending_.size() >= kMostReadsAhead ||
        std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.stamp == stamp; }))
        return;
    const auto kept =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.stamp == stamp; });
    auto promise = std::make_shared<std::promise<Figure>>();
    if (kept == entries_.end()) {
        QThreadPool::globalInstance()->start([promise, file = stamp.path] {
            Figure figure{readFigureFile(file), {}};
            figure.canvas = canvasFor(figure.read.picture);
            promise->set_value(std::move(figure));
        });
    } else if (kept->figure.canvas.isNull()) {
        QThreadPool::globalInstance()->start([promise, read = kept->figure.read] {
            promise->set_value({read, canvasFor(read.picture)});
        });
    } else {
        return;
    }
    pending_.push_back({stamp, promise->get_future().share()});
}

void FigureCache::clear() {
    for (Pending& p : pending_)
        p.result.wait();
    pending_.clear();
    entries_.clear();
    bytes_ = 0;
}

void FigureCache::collectFinished() {
    for (auto p = pending_.begin(); p != pending_.end();) {
        if (!hasEnded(p->result)) {
            ++p;
            continue;
        }
        Figure figure = p->result.get();
        if (!figure.read.picture.isNull())
            keep(p->stamp, std::move(figure));
        p = pending_.erase(p);
    }
}

// The figures used longest ago make room for the new one.
void FigureCache::keep(Stamp stamp, Figure figure) {
    const auto letGo = [this](Entry& e) {
        bytes_ -= bytesOf(e.figure);
        letGoOffThread(std::move(e.figure.read.picture));
        letGoOffThread(std::move(e.figure.canvas));
    };
    entries_.remove_if([&](Entry& e) {
        if (e.stamp.path != stamp.path)
            return false;
        letGo(e);
        return true;
    });
    while (!entries_.empty() && bytes_ + bytesOf(figure) > kMostBytes) {
        letGo(entries_.front());
        entries_.pop_front();
    }
    bytes_ += bytesOf(figure);
    entries_.push_back({std::move(stamp), std::move(figure)});
}

} // namespace ui

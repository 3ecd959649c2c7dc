#include "ui/FigureCache.h"

#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <memory>

namespace ui {

namespace {

// A set's figures are few, but may be large: two figures of 4000 x 4000 pixels fit.
constexpr qint64 kMostBytes = 128 * 1024 * 1024;
constexpr std::size_t kMostReadsAhead = 2;

bool hasEnded(const std::shared_future<ReadFigure>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

FigureCache& FigureCache::shared() {
    static FigureCache cache;
    return cache;
}

FigureCache::Stamp FigureCache::stampOf(const QString& path) {
    const QFileInfo file(path);
    return {file.absoluteFilePath(), file.lastModified(), file.size()};
}

ReadFigure FigureCache::read(const QString& path) {
    collectFinished();
    const Stamp stamp = stampOf(path);
    const auto kept =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.stamp == stamp; });
    if (kept != entries_.end()) {
        entries_.splice(entries_.end(), entries_, kept);
        return kept->figure;
    }
    const auto ahead =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.stamp == stamp; });
    ReadFigure figure;
    if (ahead != pending_.end()) {
        figure = ahead->result.get();
        pending_.erase(ahead);
    } else {
        figure = readFigureFile(path);
    }
    if (!figure.picture.isNull())
        keep(stamp, figure);
    return figure;
}

void FigureCache::readAhead(const QString& path) {
    collectFinished();
    const Stamp stamp = stampOf(path);
    if (stamp.size == 0 || pending_.size() >= kMostReadsAhead)
        return;
    const auto same = [&](const auto& held) { return held.stamp == stamp; };
    if (std::any_of(entries_.begin(), entries_.end(), same) ||
        std::any_of(pending_.begin(), pending_.end(), same))
        return;
    auto promise = std::make_shared<std::promise<ReadFigure>>();
    pending_.push_back({stamp, promise->get_future().share()});
    QThreadPool::globalInstance()->start(
        [promise, file = stamp.path] { promise->set_value(readFigureFile(file)); });
}

void FigureCache::waitForReadsAhead() {
    for (Pending& p : pending_)
        p.result.wait();
    collectFinished();
}

void FigureCache::clear() {
    waitForReadsAhead();
    entries_.clear();
    bytes_ = 0;
}

void FigureCache::collectFinished() {
    for (auto p = pending_.begin(); p != pending_.end();) {
        if (!hasEnded(p->result)) {
            ++p;
            continue;
        }
        ReadFigure figure = p->result.get();
        if (!figure.picture.isNull())
            keep(p->stamp, std::move(figure));
        p = pending_.erase(p);
    }
}

// The figures used longest ago make room for the new one.
void FigureCache::keep(Stamp stamp, ReadFigure figure) {
    const qint64 bytes = figure.picture.sizeInBytes();
    entries_.remove_if([&](const Entry& e) {
        if (e.stamp.path != stamp.path)
            return false;
        bytes_ -= e.figure.picture.sizeInBytes();
        return true;
    });
    while (!entries_.empty() && bytes_ + bytes > kMostBytes) {
        bytes_ -= entries_.front().figure.picture.sizeInBytes();
        entries_.pop_front();
    }
    bytes_ += bytes;
    entries_.push_back({std::move(stamp), std::move(figure)});
}

} // namespace ui

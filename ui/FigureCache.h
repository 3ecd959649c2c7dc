#pragma once

#include "ui/FigureReading.h"

#include <QDateTime>
#include <QString>
#include <future>
#include <list>

namespace ui {

// The figures of the running program once read, shared by every figure view: a game that goes back
// and forth between its figures, and the image view that shows them again, read each once. A
// figure can be read ahead on a worker thread while another is shown, so that showing it later
// costs no read. A file changed since it was read (time or size) is read again.
//
// Used from the GUI thread only; the reads themselves run on Qt's global thread pool.
class FigureCache {
public:
    static FigureCache& shared();

    // The figure of the file: from memory, from a read ahead (waiting for it to end if it has
    // not), or read now.
    ReadFigure read(const QString& path);

    // Starts reading the file on a worker thread, unless it is in memory or being read already,
    // or two reads ahead are still running (a later request comes again when it is wanted).
    void readAhead(const QString& path);

    // Waits until the reads ahead have ended (as a member who looks at the question a moment).
    void waitForReadsAhead();
    // Waits for the reads ahead and forgets every figure.
    void clear();

private:
    struct Stamp {
        QString path; // absolute
        QDateTime modified;
        qint64 size = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        ReadFigure figure;
    };
    struct Pending {
        Stamp stamp;
        std::shared_future<ReadFigure> result;
    };

    static Stamp stampOf(const QString& path);
    // Reads ahead that have ended join the figures in memory.
    void collectFinished();
    void keep(Stamp stamp, ReadFigure figure);

    std::list<Entry> entries_; // the most recently used last
    qint64 bytes_ = 0;
    std::list<Pending> pending_;
};

} // namespace ui

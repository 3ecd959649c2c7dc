#pragma once

#include "ui/FigureReading.h"

#include <QDateTime>
#include <QString>
#include <future>
#include <list>

namespace ui {

// Giving back the pages of a large image costs milliseconds: the last reference to one is dropped
// on a worker thread (a small one is let go at once).
void letGoOffThread(QImage image);

// The figures of the running program once read, shared by every figure view: a game that goes back
// and forth between its figures, and the image view that shows them again, read each once. A
// figure can be read ahead on a worker thread while another is shown, so that showing it later
// costs no read; the worker also makes the copy of it that the answer is drawn on, which for a
// large figure costs as much as a click may. A file changed since it was read (time or size) is
// read again.
//
// Used from the GUI thread only; the reads themselves run on Qt's global thread pool.
class FigureCache {
public:
    static FigureCache& shared();

    struct Figure {
        ReadFigure read;
        QImage canvas; // a copy of the picture to draw on, when one was made ahead; else null
    };

    // The figure of the file: from memory, from a read ahead (waiting for it to end if it has
    // not), or read now.
    Figure read(const QString& path);

    // Starts reading the file (or copying the figure in memory to draw on) on a worker thread,
    // unless that is done or being done, or another read ahead still runs (a later request comes
    // again when it is wanted: one at a time, a read ahead never pushes out the one before it
    // before that one could be used).
    void readAhead(const QString& path);

    // The copy of a picture to draw on, made on a worker thread (null for one with transparency).
    static std::shared_future<QImage> copyToDrawOn(const QImage& picture);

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
        Figure figure;
    };
    struct Pending {
        Stamp stamp;
        std::shared_future<Figure> result;
    };

    static Stamp stampOf(const QString& path);
    // Reads ahead that have ended join the figures in memory.
    void collectFinished();
    void keep(Stamp stamp, Figure figure);

    std::list<Entry> entries_; // the most recently used last
    qint64 bytes_ = 0;
    std::list<Pending> pending_;
};

} // namespace ui

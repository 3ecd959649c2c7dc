#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>

// Ends the program as soon as the widget it watches has been painted once: the start-up programs
// measure the time from exec to the first picture on the screen.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

// The reference for the start-up measurement: a bare Qt window showing one Japanese label. It
// ends as soon as the label has been painted once.
#include "ui/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ui::installFontSubstitutions();
    QLabel label(QStringLiteral("問題集を選んで下さい"));
    label.setFont(ui::oldFont(QStringLiteral("標準明朝"), 10.8));
    QuitAfterFirstPaint quit;
    label.installEventFilter(&quit);
    label.show();
    return QApplication::exec();
}

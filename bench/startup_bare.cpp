// The reference for the start-up measurement: a bare Qt window showing one Japanese label. It
// ends as soon as the label has been painted once.
#include "QuitAfterFirstPaint.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QLabel>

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

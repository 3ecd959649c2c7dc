// The program's own start-up, as `norrel DIRECTORY` runs it, ending as soon as the home window has
// been painted once. Measured against startup_bare by bench/startup.py.
#include "QuitAfterFirstPaint.h"
#include "app/AppController.h"
#include "app/GuiMain.h"
#include "screens/home/HomeWindow.h"

#include <QApplication>

#include <cstdio>

namespace {

// The first run creates the settings file and would wait on the message that says so; the runs
// that are measured find the file and say nothing. A message would be printed, not waited on.
class PrintedDialogs : public core::Dialogs {
public:
    void message(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool askYesNo(const QString& text) override {
        message(text);
        return false;
    }
    void beep() override {}
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    app::prepareApplication(application);
    PrintedDialogs dialogs;
    app::AppController controller(QString::fromLocal8Bit(argv[1]), dialogs);
    QuitAfterFirstPaint quit;
    controller.start();
    controller.home().installEventFilter(&quit);
    return QApplication::exec();
}

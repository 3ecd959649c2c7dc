// The home window on a copy of the sample sets with one set selected, an invented history of
// games and the tip of a graph row in the help line; then the member window opened from it.
#include "Screenshots.h"

#include "app/AppController.h"
#include "core/PersonalFile.h"
#include "screens/home/HomeWindow.h"
#include "screens/home/MemberWindow.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace screenshots {
namespace {

// Twelve games on the set, the mean frequency falling from 100 towards 20 and the answers
// getting faster; the third game went badly.
void inventHistory(core::SharedData& d) {
    core::PersonalRecord& r = d.record;
    r.Kaisu = 12;
    for (int k = 1; k <= 12; ++k) {
        const int game = 13 - k;
        r.Hgohin[k] = qint32(d.set.Nmax) * (game == 3 ? 170 : 100 - 7 * game);
        r.RirekiByo[k] = qint16(game == 3 ? 2500 : 3000 + 150 * game);
        r.RirekiHou[k] = QStringLiteral("広域");
        r.RirekiBi[k] = QStringLiteral("24/05/%1.19:30").arg(game, 2, 10, QLatin1Char('0'));
    }
}

bool copySampleSets(const QTemporaryDir& dir) {
    const QDir samples(QStringLiteral(NORREL_SAMPLES));
    for (const QString& name : samples.entryList({QStringLiteral("*.mon")}))
        if (!QFile::copy(samples.filePath(name), dir.filePath(name))) {
            std::fprintf(stderr, "norrel_screenshots: could not copy %s\n", qPrintable(name));
            return false;
        }
    return true;
}

template <typename T> T& control(QWidget& window, const char* name) {
    return *window.findChild<T*>(QString::fromLatin1(name));
}

} // namespace

bool drawHomeWindows(const QString& directory) {
    QTemporaryDir dir;
    if (!dir.isValid() || !copySampleSets(dir))
        return false;
    testing_support::ScriptedDialogs dialogs;
    app::AppController controller(dir.path(), dialogs);
    controller.start();
    screens::HomeWindow& home = controller.home();
    core::SharedData& d = controller.data();

    dialogs.answers = {true}; // the personal file of the third set is created
    QTest::mouseClick(&control<QLabel>(home, "Label5_3"), Qt::LeftButton);
    inventHistory(d);
    if (!core::SavePersonalFile(d, dialogs).isWritten()) {
        std::fprintf(stderr, "norrel_screenshots: could not write the invented history\n");
        return false;
    }
    home.hide();
    home.show(); // activation: read again and drawn
    QWidget& picture = control<QWidget>(home, "Picture1");
    const QPointF over(picture.width() / 2.0, picture.height() * 27.5 / 32);
    QMouseEvent move(QEvent::MouseMove, over, picture.mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&picture, &move);
    if (!save(home, directory, "home.png"))
        return false;

    QTest::mouseClick(&control<QPushButton>(home, "Command10"), Qt::LeftButton);
    return save(controller.memberWindow(), directory, "member.png");
}

} // namespace screenshots

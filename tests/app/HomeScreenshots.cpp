// Pictures of the home window and the member window for the documentation, taken only when
// NORREL_SCREENSHOT_DIR names a directory (scripts/screenshot-home.sh runs this under a virtual X
// display, so that the windows are drawn with the real fonts).
#include "app/AppController.h"
#include "core/PersonalFile.h"
#include "screens/home/HomeWindow.h"
#include "screens/home/MemberWindow.h"
#include "support/WidgetTestApplication.h"
#include "support/ScriptedDialogs.h"
#include "ui/Fonts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void save(QWidget* window, const QString& directory, const char* name) {
    QCoreApplication::processEvents();
    const QString path = QDir(directory).filePath(QString::fromLatin1(name));
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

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

TEST(HomeScreenshots, HomeWithASelectedSetAndTheMemberWindow) {
    const QString directory = qEnvironmentVariable("NORREL_SCREENSHOT_DIR");
    if (directory.isEmpty())
        GTEST_SKIP() << "NORREL_SCREENSHOT_DIR is not set";
    testing_support::ensureWidgetApplication();
    ui::installFontSubstitutions();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previousDirectory = QDir::currentPath();
    for (const QString& name : QDir(QStringLiteral(NORREL_SAMPLES)).entryList({QStringLiteral("*.mon")}))
        ASSERT_TRUE(QFile::copy(QStringLiteral(NORREL_SAMPLES "/") + name, dir.filePath(name)));

    testing_support::ScriptedDialogs dialogs;
    auto controller = std::make_unique<app::AppController>(dir.path(), dialogs);
    controller->start();
    screens::HomeWindow& home = controller->home();
    core::SharedData& d = controller->data();

    dialogs.answers = {true};
    QTest::mouseClick(home.findChild<QLabel*>(QStringLiteral("Label5_3")), Qt::LeftButton);
    inventHistory(d);
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
    home.hide();
    home.show(); // activation: read again and drawn
    QWidget* picture = home.findChild<QWidget*>(QStringLiteral("Picture1"));
    const QPointF over(picture->width() / 2.0, picture->height() * 27.5 / 32);
    QMouseEvent move(QEvent::MouseMove, over, picture->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    save(&home, directory, "home.png");

    QTest::mouseClick(home.findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    save(&controller->memberWindow(), directory, "member.png");

    controller.reset();
    QDir::setCurrent(previousDirectory);
}

} // namespace

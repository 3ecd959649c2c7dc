#include "app/AppController.h"
#include "app/GuiMain.h"
#include "app/StartUpChecks.h"
#include "core/Cp932.h"
#include "screens/home/FontWindow.h"
#include "screens/home/HomeWindow.h"
#include "screens/home/MemberWindow.h"
#include "support/CurrentDirectory.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"
#include "ui/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// These texts are compared whole, so the half-width characters and the blank at the end of
// kSettingsDamaged count.
const QString kSettingsCreated = QStringLiteral("初期設定ファイルが見つかりません.作成の上実行します｡");
const QString kSettingsDamaged = QStringLiteral("初期設定ファイル内のエラー。初期設定ﾌｧｲﾙ消去 ");
const QString kMemberFileCreated = QStringLiteral("ファイルが見つかりません.新規作成しました");

// Decodes the CP932 file and drops empty parts, so the line break at the end adds no extra entry.
// A file that cannot be opened gives an empty list, on which first() must not be called; value(n)
// gives an empty string there.
QStringList settingsLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return core::cp932::decode(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Replaces the whole file. The text is flushed when the local QFile closes on return, so a start
// that follows sees it complete. A failed ASSERT leaves this helper alone; the calling test is
// marked failed but runs on.
void writeSettings(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(core::cp932::encode(text).bytes);
}

// Members are destroyed in reverse order: the controller goes first, while the dialogs it was
// given still exist, and dir goes last, taking the temporary directory with it. Keep this order
// when adding members.
class StartUpTest : public ::testing::Test {
protected:
    // Qt needs the application object before the first widget, so it is ensured here. If the
    // ASSERT fails, the test body does not run.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(dir.isValid());
    }

    // The start, up to the event loop's turn after the home window's first paint.
    void start(const QString& selectedSet = {}) {
        startUnpainted(selectedSet);
        paintFirst();
    }
    void paintFirst() {
        QCoreApplication::processEvents(); // the window is exposed, painted, and the turn after
        QCoreApplication::processEvents();
    }
    // The assignment builds the new controller before it destroys an old one. A test that starts
    // twice therefore calls controller.reset() first, so that the two never exist together.
    void startUnpainted(const QString& selectedSet = {}) {
        controller = std::make_unique<app::AppController>(dir.path(), dialogs);
        controller->start(selectedSet);
    }
    QString ini() const { return dir.filePath(QStringLiteral("norel.ini")); }
    screens::HomeWindow& home() { return controller->home(); }

    QTemporaryDir dir;
    testing_support::CurrentDirectory restored; // the program moves into the directory it lists
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<app::AppController> controller;
};

// The window icon is built into the program, whether it is installed or run from its build.
TEST(WindowIcon, HoldsTheFourSizesOfAWindowFrame) {
    testing_support::ensureWidgetApplication();
    const QIcon icon = app::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // ASSERT stops here on a wrong list, since the loop below takes its sizes from the icon itself
    // and would pass on an empty one.
    ASSERT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize size : sizes) {
        const QImage image = icon.pixmap(size).toImage();
        // QIcon may hand back a pixmap smaller than the one asked for, so the size is checked
        // again on the picture.
        EXPECT_EQ(image.size(), size);
        EXPECT_TRUE(image.hasAlphaChannel());
        // The centre pixel must not be fully transparent, which rules out a blank picture of the
        // right size.
        EXPECT_NE(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 0) << size.width();
    }
}

TEST_F(StartUpTest, AFirstStartMakesTheSettingsAndShowsTheHomeWindowOnly) {
    start();
    // One welcome says what was made.
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("Norrel へようこそ。このディレクトリで始めるために、次のことをしました。\n\n"
                             "・初期設定ファイル norel.ini を作りました。\n"
                             "・メンバーの一覧 member を作りました。メンバー登録をするまでは"
                             "「誰でもＯＫ汎用」で遊べます。\n\nディレクトリ: ") +
                  QDir::toNativeSeparators(dir.path()));
    EXPECT_EQ(settingsLines(ini()).first(), QStringLiteral("0,0,9600,6675"));
    core::SharedData& d = controller->data();
    EXPECT_EQ(d.settings.AppDir, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(d.member.MemberCode, QStringLiteral("000"));
    EXPECT_EQ(d.strategy.SenryakuMei[5], QStringLiteral("仕上"));
    EXPECT_EQ(d.record.Junjo, QStringLiteral("ｼｬﾌﾙ出題"));
    EXPECT_TRUE(home().isVisible());
    EXPECT_FALSE(controller->memberWindow().isVisible());
    EXPECT_EQ(controller->memberWindow().nameBoxText(), QStringLiteral("氏名欄"));
    EXPECT_EQ(home().findChild<QPushButton*>(QStringLiteral("Command3"))->text(), QStringLiteral("Dr選択"));
    EXPECT_EQ(home().sizeTwips(), QSize(9600, 6675));
    EXPECT_EQ(QDir::currentPath(), dir.path());

    // The next start finds both files and says nothing.
    controller.reset();
    dialogs.messages.clear();
    start();
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The member window is not needed for the first picture: it is made just after it, with the last
// member in its name box, and an end before then keeps that member too.
TEST_F(StartUpTest, TheMemberWindowIsMadeAfterTheFirstPaint) {
    // Five valid lines. The last one carries the member's name in its first field, which is the
    // field the name box shows.
    const QString settings = QStringLiteral("0,0,9600,6675\r\n0,0,8055,4875\r\n0,0,9600,7220\r\n"
                                            "\"標準明朝\",\"標準明朝\",\"標準明朝\",\"標準明朝\"\r\n"
                                            "\"山田\",\"\",\"\",\"\"\r\n");
    writeSettings(ini(), settings);
    startUnpainted();
    EXPECT_TRUE(dialogs.messages.isEmpty()); // the member file has not been read yet
    paintFirst();
    EXPECT_EQ(dialogs.messages, QStringList{kMemberFileCreated});
    EXPECT_EQ(controller->memberWindow().nameBoxText(), QStringLiteral("山田"));

    controller.reset();
    writeSettings(ini(), settings);
    // No events are processed between this start and the end below, so the member window has not
    // been made when the settings are written.
    startUnpainted();
    home().findChild<QAction*>(QStringLiteral("g_end"))->trigger();
    // The file held 山田 before the start, so this checks that an early end does not overwrite the
    // name with the default 氏名欄.
    EXPECT_EQ(settingsLines(ini()).value(4), QStringLiteral("\"山田\",\"\",\"\",\"\""));
}

TEST_F(StartUpTest, APlacementNoScreenShowsReplacesTheSettingsOnce) {
    writeSettings(ini(), QStringLiteral("30000,30000,9600,6675\r\n0,0,8055,4875\r\n0,0,9600,7220\r\n"
                                        "\"ＭＳ 明朝\",\"標準明朝\",\"標準明朝\",\"標準明朝\"\r\n"
                                        "\"山田\",\"\",\"\",\"\"\r\n"));
    start();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].count(kSettingsDamaged), 1);
    EXPECT_LT(dialogs.messages[0].indexOf(kSettingsDamaged),
              dialogs.messages[0].indexOf(u"norel.ini を作りました"));
    EXPECT_EQ(settingsLines(ini()).first(), QStringLiteral("0,0,9600,6675"));
    EXPECT_EQ(home().pos(), QPoint(0, 0));
    EXPECT_EQ(controller->memberWindow().nameBoxText(), QStringLiteral("氏名欄"));
}

TEST_F(StartUpTest, ASettingsFileThatCannotBeReadIsSaidOnceAndReplacedByTheDefaults) {
    // Garbage in every line: the start says it once, and none of it is written back at the end.
    writeSettings(ini(), QStringLiteral("1,x,3,4\r\n5,6,7,8\r\n\"壊\",9\r\n"));
    start();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0],
              app::startUpMessage({kSettingsDamaged, kSettingsCreated, kMemberFileCreated}, dir.path()));
    EXPECT_EQ(settingsLines(ini()).first(), QStringLiteral("0,0,9600,6675"));
    home().findChild<QAction*>(QStringLiteral("g_end"))->trigger();
    EXPECT_EQ(settingsLines(ini()),
              (QStringList{QStringLiteral("0,0,9600,6675"), QStringLiteral("0,0,8055,4875"),
                           QStringLiteral("0,0,9600,7220"),
                           QStringLiteral("\"標準明朝\",\"標準明朝\",\"標準明朝\",\"標準明朝\""),
                           QStringLiteral("\"氏名欄\",\"\",\"\",\"\"")}));
}

TEST_F(StartUpTest, EndingStoresThePlacementTheListFontAndTheLastMember) {
    writeSettings(ini(), QStringLiteral("45,60,9600,6000\r\n0,0,8055,4875\r\n0,0,9600,7220\r\n"
                                        "\"ＭＳ 明朝\",\"標準明朝\",\"標準明朝\",\"標準明朝\"\r\n"));
    start();
    EXPECT_EQ(home().pos(), QPoint(3, 4));
    EXPECT_EQ(home().sizeTwips(), QSize(9600, 6000));
    EXPECT_EQ(QFontInfo(home().findChild<QLabel*>(QStringLiteral("Label5_1"))->font()).family(),
              QFontInfo(ui::oldFont("ＭＳ 明朝", 12)).family());
    home().move(20, 30);
    controller->memberWindow().setNameBoxText(QStringLiteral("佐藤"));

    QSignalSpy finished(controller.get(), &app::AppController::finished);
    home().findChild<QAction*>(QStringLiteral("g_end"))->trigger();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(settingsLines(ini()),
              (QStringList{QStringLiteral("300,450,9600,6000"), QStringLiteral("0,0,8055,4875"),
                           QStringLiteral("0,0,9600,7220"),
                           QStringLiteral("\"ＭＳ 明朝\",\"標準明朝\",\"標準明朝\",\"標準明朝\""),
                           QStringLiteral("\"佐藤\",\"\",\"\",\"\"")}));
    EXPECT_FALSE(home().isVisible());
    EXPECT_FALSE(controller->memberWindow().isVisible());
}

TEST_F(StartUpTest, ClosingTheHomeWindowByItsFrameEndsTheProgramWithTheSettingsSaved) {
    start();
    home().move(20, 30);
    QSignalSpy finished(controller.get(), &app::AppController::finished);
    // Closing by the frame has to do the same work as g_end: one finished signal and a full
    // settings file of five lines.
    home().close();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(controller->hasEnded());
    EXPECT_EQ(settingsLines(ini()).first(), QStringLiteral("300,450,9600,6675"));
    EXPECT_EQ(settingsLines(ini()).size(), 5);
}

TEST_F(StartUpTest, TheMemberWindowOpensInPlaceOfTheHomeWindowAndComesBack) {
    start();
    screens::MemberWindow& member = controller->memberWindow();
    // Putting the focus into the member-code box opens the member window with its hint.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    // sendEvent delivers the event before it returns and does not depend on the window system
    // granting the focus, so the checks can follow at once.
    QApplication::sendEvent(home().findChild<QLineEdit*>(QStringLiteral("Text1")), &focusIn);
    EXPECT_TRUE(member.isVisible());
    EXPECT_FALSE(home().isVisible());
    EXPECT_EQ(member.findChild<QLabel*>(QStringLiteral("Label6"))->text(),
              QStringLiteral("左ﾘｽﾄで指定ください！"));

    // Closing it by its frame does not leave the program without a window.
    member.close();
    EXPECT_TRUE(home().isVisible());
    EXPECT_FALSE(member.isVisible());
    EXPECT_FALSE(controller->hasEnded());
}

TEST_F(StartUpTest, TheFontWindowOpensOverTheHomeWindowWhichIsActiveAgainAfterIt) {
    QFile set(dir.filePath(QStringLiteral("a.mon")));
    ASSERT_TRUE(set.open(QIODevice::WriteOnly));
    set.write(
        core::cp932::encode(QStringLiteral("1,\"j24\",\"題\"\r\n0,\"\",\"分野\"\r\n30,\"答\",\"問\"\r\n"))
            .bytes);
    // Closing flushes the buffered text, which must be on disk before the start reads the
    // directory.
    set.close();
    start();
    dialogs.answers = {true};
    QTest::mouseClick(home().findChild<QLabel*>(QStringLiteral("Label4_1")), Qt::LeftButton);
    // What follows needs a loaded set, so the test stops here if the click did not load it.
    ASSERT_EQ(home().SetLoaded(), 1);
    core::SharedData& d = controller->data();
    // 7 is a marker that was not saved. It can disappear only if the record is read from disk
    // again, which brings back 100.
    d.record.Hhindo[1] = 7; // only in memory

    home().findChild<QAction*>(QStringLiteral("font"))->trigger();
    // fontWindow() returns a pointer, unlike home() and memberWindow(), so it is checked before it
    // is used.
    ASSERT_NE(controller->fontWindow(), nullptr);
    EXPECT_TRUE(controller->fontWindow()->isVisible());
    EXPECT_TRUE(home().isVisible());
    QTest::mouseClick(controller->fontWindow()->findChild<QPushButton*>(QStringLiteral("Command3")),
                      Qt::LeftButton);
    EXPECT_FALSE(controller->fontWindow()->isVisible());
    EXPECT_EQ(d.record.Hhindo[1], 100); // the activation read the set and the record again
}

// A dialog that turns the event loop while it is open, as a modal message box does, and notes a
// dialog opened over it.
class ModalDialogs : public core::Dialogs {
public:
    QStringList shown;
    bool overlapped = false;
    void message(const QString& text) override { open(text); }
    bool askYesNo(const QString& text) override {
        open(text);
        return true;
    }
    void beep() override {}

private:
    void open(const QString& text) {
        shown << text;
        overlapped = overlapped || open_;
        open_ = true;
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
        open_ = false;
    }
    bool open_ = false;
};

// "norrel DIR/set.mon" in a directory the program has never seen: the welcome first, then the
// record question, never one over the other.
TEST_F(StartUpTest, ASetOpenedInANewDirectoryAsksOneThingAtATime) {
    testing_support::writeTextSet(dir.filePath(QStringLiteral("tori.mon")), QStringLiteral("鳥"),
                                  QStringLiteral("鳥"), testing_support::numberedQuestions(8));
    ModalDialogs modal;
    controller = std::make_unique<app::AppController>(dir.path(), modal);
    controller->start(QStringLiteral("tori.mon"));
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
    EXPECT_FALSE(modal.overlapped);
    ASSERT_EQ(modal.shown.size(), 2) << modal.shown.join(u'\n').toStdString();
    EXPECT_TRUE(modal.shown[0].contains(u"norel.ini")) << modal.shown[0].toStdString();
    EXPECT_TRUE(modal.shown[0].contains(u"member"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tori.000")))) << "the record asked for is made";
    EXPECT_EQ(home().SetLoaded(), 1);
}

TEST_F(StartUpTest, ASetGivenByItsFileIsSelectedOnItsPageOfTheList) {
    const QDir samples(QStringLiteral(NORREL_SAMPLES));
    for (const QString& name : samples.entryList({QStringLiteral("*.mon")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(samples.filePath(name), dir.filePath(name)));
    dialogs.answers = {true};             // create the generic member's record for it
    start(QStringLiteral("wakusei.mon")); // the seventh of eight sets: page 1, row 2
    // Pages count from 0 and rows from 1, with five rows to a page, so the seventh set is 5 + 2:
    // the second page, second row.
    EXPECT_EQ(home().PageNo(), 1);
    EXPECT_EQ(home().SelRow(), 2);
    EXPECT_EQ(home().SelState(), 1);
    EXPECT_EQ(home().SetLoaded(), 1);
    EXPECT_EQ(home().findChild<QLabel*>(QStringLiteral("Label2_2"))->text(), QStringLiteral("wakusei.mon"));
    // The button's caption follows the selection: ゲーム with a set loaded, Dr選択 without one.
    EXPECT_EQ(home().findChild<QPushButton*>(QStringLiteral("Command3"))->text(), QStringLiteral("ゲーム"));
    // MonFile is a bare name, so it leads to the file only while the list directory is the current
    // one, which the next line checks.
    EXPECT_EQ(controller->data().set.MonFile, QStringLiteral("wakusei.mon")); // in the list directory
    EXPECT_EQ(QDir::current(), QDir(dir.path()));
    EXPECT_EQ(dialogs.questions.size(), 1);
    // The yes created the record. Its name is the set's with the member code 000 as extension.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("wakusei.000"))));

    // A set that is gone by the time the list is read selects nothing and asks nothing.
    controller.reset();
    dialogs.questions.clear();
    start(QStringLiteral("gone.mon"));
    EXPECT_EQ(home().SetLoaded(), 0);
    EXPECT_EQ(home().PageNo(), 0);
    EXPECT_EQ(home().findChild<QPushButton*>(QStringLiteral("Command3"))->text(), QStringLiteral("Dr選択"));
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

// Each case builds its own environment from nothing, so the display of the machine running the
// test has no influence. problem is true where displayProblem() must return a text.
TEST(StartUpChecks, SaysWhenNoDisplayCanBeReached) {
    struct Case {
        QStringList variables;
        bool problem;
    };
    // Without a named platform either display variable will do. A named one needs its own: xcb is
    // not satisfied without DISPLAY, and wayland not by DISPLAY. offscreen needs neither.
    const std::vector<Case> cases = {
        {{}, true},
        {{QStringLiteral("DISPLAY=:0")}, false},
        {{QStringLiteral("WAYLAND_DISPLAY=wayland-0")}, false},
        {{QStringLiteral("QT_QPA_PLATFORM=offscreen")}, false},
        {{QStringLiteral("QT_QPA_PLATFORM=xcb")}, true},
        {{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=:99")}, false},
        {{QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("DISPLAY=:0")}, true},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env;
        // Splits at the first equals sign and keeps the rest as the value: DISPLAY=:0 becomes
        // DISPLAY and :0.
        for (const QString& v : c.variables)
            env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        EXPECT_EQ(!app::displayProblem(env).isEmpty(), c.problem)
            << c.variables.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace

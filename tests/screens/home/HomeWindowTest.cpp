#include "screens/home/HomeWindow.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"
#include "core/SettingsFile.h"
#include "support/CurrentDirectory.h"
#include "support/LaidOutText.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/ShiftJisNames.h"
#include "support/WidgetTestApplication.h"
#include "ui/Fonts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using screens::HomeWindow;

// Background of a row's title cell: red once its set is selected, cyan while it is not.
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);
// Asked when the chosen set has no personal file yet. The test compares the whole text, so a
// changed wording in the window has to be changed here too.
const QString kCreateQuestion = QStringLiteral("誰でもＯＫ汎用　さん用のこの問題に対するファイルは作成されて"
                                               "おりません。新規作成しますか？（はいで新規作成）");

// A text set of n questions with short answers.
void writeSet(const QString& path, const QString& title, const QString& genre, int n) {
    testing_support::writeTextSet(path, title, genre, testing_support::numberedQuestions(n));
}

// The window is not built in SetUp, because most tests must first put their sets into the
// directory that it reads at start-up. Tests that need another list directory build the window
// themselves instead of calling open().
class HomeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs an application object before the first widget is made.
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(dir.isValid());
    }

    // The window's own start-up, with the placement a fresh settings file gives.
    void open() {
        // The constants come first, because the two lines after this one replace values in the
        // same settings. The placement must also be set before placeFromSettings() reads it.
        core::InitStartUpConstants(d);
        // Left, top, width and height in twips, 15 to the pixel: 9600 by 6675 is a window of 640
        // by 445 pixels at the screen's corner.
        d.settings.Ichi[0] = {0, 0, 9600, 6675};
        d.settings.IniFont.fill(QStringLiteral("標準明朝"));
        home = std::make_unique<HomeWindow>(d, dialogs);
        home->startUpDefaults(dir.path());
        ASSERT_TRUE(home->placeFromSettings());
        home->startUpDisplay();
        home->show();
    }

    // The file name is also the tail of title and genre, so a cell's text tells which file it was
    // filled from: b.mon gives 題b.mon and 分野b.mon. Each file gets ten questions, whatever its
    // extension, so a name that must not be listed can be passed as well.
    void sets(const QStringList& names) {
        for (const QString& name : names)
            writeSet(dir.filePath(name), QStringLiteral("題") + name, QStringLiteral("分野") + name, 10);
    }

    // Finds a control by object name and type. A missing one is reported with EXPECT_NE, because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    template <typename W = QLabel> W* control(const QString& name) const {
        W* w = home->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Control arrays are named by array and index, as in Label5_2. Indexes 1 to 5 are the rows of
    // the list and index 0 is the head above them.
    QLabel* cell(const char* array, int i) const {
        return control(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i));
    }
    QString text(const char* array, int i) const { return cell(array, i)->text(); }
    QPushButton* button(const char* name) const { return control<QPushButton>(QLatin1String(name)); }
    // The caption of the game button mirrors the state: Fa選択 with nothing selected, ゲーム once a set
    // is ready and 待って after a game was requested.
    QString gameCaption() const { return button("Command3")->text(); }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // As the window system delivers it: a click, then the double click.
    void doubleClick(QWidget* w) {
        click(w);
        QTest::mouseDClick(w, Qt::LeftButton);
    }
    // The answer is queued before the click, since the question comes up while the click is being
    // handled. If the set already has a personal file, nothing is asked.
    void selectRow(int r, bool createFile = true) {
        dialogs.answers.push_back(createFile);
        click(cell("Label5", r));
    }
    void trigger(const char* menuItem) { control<QAction>(QLatin1String(menuItem))->trigger(); }

    // Names in sorted order and without subdirectories, so a test can compare the whole list and
    // notice an unexpected extra file.
    QStringList filesOnDisk() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    testing_support::CurrentDirectory keepCurrent; // the window moves into its list directory
    QTemporaryDir dir;
    core::SharedData d;
    testing_support::ScriptedDialogs dialogs;
    // Declared last and so destroyed first, while the shared data and the dialogs it was given
    // still exist.
    std::unique_ptr<HomeWindow> home;
};

TEST_F(HomeWindowTest, AnEmptyDirectoryShowsFiveEmptyRowsThatDoNothing) {
    open();
    for (int r = 1; r <= 5; ++r) {
        // The number cell counts from zero over the whole list, page times five plus row minus
        // one, and is filled even where the row has no set.
        EXPECT_EQ(text("Label1", r), QString::number(r - 1));
        EXPECT_EQ(text("Label3", r), QStringLiteral("0"));
        EXPECT_TRUE(text("Label2", r).isEmpty());
        EXPECT_TRUE(text("Label4", r).isEmpty());
    }
    click(button("Command2"));
    click(button("Command2"));
    EXPECT_EQ(home->PageNo(), 0);
    EXPECT_EQ(text("Label1", 1), QStringLiteral("0"));
    EXPECT_EQ(gameCaption(), QStringLiteral("Fa選択"));

    // Title and genre cells both select a set on a filled row. On an empty row neither may ask a
    // question, load anything or show a message.
    for (int r = 1; r <= 5; ++r) {
        click(cell("Label4", r));
        click(cell("Label5", r));
    }
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(d.set.MonFile.isEmpty());
    EXPECT_EQ(home->SetLoaded(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HomeWindowTest, TheNumberCellShowsFourDigitNumbersWhole) {
    // 2,000 sets, so that the last page shows 1995 .. 1999. The directory is made to look long
    // settled, so that the 399 pages are filled from one reading of it.
    for (int i = 0; i < 2000; ++i)
        QFile(dir.filePath(QStringLiteral("s%1.mon").arg(i, 4, 10, QLatin1Char('0'))))
            .open(QIODevice::WriteOnly);
    // This has to follow the loop that makes the files, because each new file renews the
    // directory's modification time.
    const timespec anHourAgo{time(nullptr) - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(dir.path()).constData(), times, 0), 0);
    open();
    const double designSize = cell("Label1", 1)->font().pointSizeF(); // "0" needs no smaller size
    // 2000 sets at five a page make 400 pages, numbered 0 to 399, so 399 presses lead to the last
    // one.
    for (int page = 1; page < 400; ++page)
        click(button("Command2"));
    ASSERT_EQ(home->PageNo(), 399);
    for (int r = 1; r <= 5; ++r) {
        const QLabel* number = cell("Label1", r);
        // Page 399 starts at 399 * 5 = 1995, so row r shows 1995 + r - 1, which is 1994 + r.
        EXPECT_EQ(number->text(), QString::number(1994 + r));
        // The number may be drawn in a smaller font to fit its cell, but the next check lets it
        // shrink to no less than 60 percent of the design size.
        EXPECT_LE(number->fontMetrics().horizontalAdvance(number->text()), number->contentsRect().width())
            << r;
        EXPECT_GE(number->font().pointSizeF(), designSize * 0.6) << r; // still legible
    }
    // Makes sure that the size used as the yardstick was the window's own font size and not one
    // that had already been reduced.
    EXPECT_EQ(designSize, home->font().pointSizeF());
}

TEST_F(HomeWindowTest, RowsShowTheSetsByNameInAnyLetterCaseFiveToAPage) {
    // Six sets with the extension in three spellings: the sixth must go to the second page. If
    // notes.txt were listed too, it would turn up in row 2 there, which is checked to be empty.
    sets({QStringLiteral("b.mon"), QStringLiteral("A.MON"), QStringLiteral("c.Mon"), QStringLiteral("d.mon"),
          QStringLiteral("e.mon"), QStringLiteral("f.mon"), QStringLiteral("notes.txt")});
    open();
    EXPECT_EQ(text("Label2", 1), QStringLiteral("A.MON"));
    EXPECT_EQ(text("Label2", 2), QStringLiteral("b.mon"));
    EXPECT_EQ(text("Label4", 2), QStringLiteral("題b.mon"));
    EXPECT_EQ(text("Label5", 2), QStringLiteral("分野b.mon"));
    EXPECT_EQ(text("Label3", 2), QStringLiteral("10"));
    // A row whose set is not selected shows the general word here. The name of a strategy takes
    // its place after a selection.
    EXPECT_EQ(text("Label11", 2), QStringLiteral("攻略法"));
    EXPECT_EQ(text("Label1", 5), QStringLiteral("4"));

    click(button("Command2"));
    EXPECT_EQ(home->PageNo(), 1);
    EXPECT_EQ(text("Label1", 1), QStringLiteral("5"));
    EXPECT_EQ(text("Label2", 1), QStringLiteral("f.mon"));
    // Row numbers run on past the last set: row 5 of page 1 is 1 * 5 + 4 = 9, although only row 1
    // holds a set.
    EXPECT_EQ(text("Label1", 5), QStringLiteral("9"));
    EXPECT_TRUE(text("Label2", 2).isEmpty());
    click(button("Command2")); // nothing beyond: stays
    EXPECT_EQ(home->PageNo(), 1);
    // The first press returns to page 0 and the second must stay there instead of going to a
    // negative page.
    click(button("Command1"));
    click(button("Command1"));
    EXPECT_EQ(home->PageNo(), 0);
}

TEST_F(HomeWindowTest, ASelectionLoadsTheSetCreatesThePersonalFileAndAppliesItsStrategy) {
    sets({QStringLiteral("a.mon"), QStringLiteral("b.mon")});
    open();
    selectRow(2);
    // Comparing with a list of one text checks the wording and also that the question came only
    // once.
    ASSERT_EQ(dialogs.questions, QStringList{kCreateQuestion});
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("b.000"))));
    EXPECT_EQ(d.set.MonFile, QStringLiteral("b.mon"));
    // The set is known by its bare name, so the list directory has to be the current one for that
    // name to be found.
    EXPECT_EQ(QDir::currentPath(), dir.path());
    EXPECT_EQ(home->SetLoaded(), 1);
    EXPECT_EQ(home->SelRow(), 2);
    EXPECT_EQ(gameCaption(), QStringLiteral("ゲーム"));
    EXPECT_EQ(cell("Label4", 2)->palette().color(QPalette::Window), kRed);
    EXPECT_EQ(home->SetPath(), dir.path() + QStringLiteral("/b.mon"));
    EXPECT_EQ(control(QStringLiteral("Label10"))->text(), home->SetPath());
    // A new personal file starts with 広域, which turns all ten questions at 100 to 自動.
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1_1"))->isChecked());
    EXPECT_EQ(text("Label11", 2), QStringLiteral("広域"));
    EXPECT_EQ(control(QStringLiteral("Label6_1"))->text(), QStringLiteral("10"));
    EXPECT_EQ(control(QStringLiteral("Label8_1"))->text(), QStringLiteral("100"));
    EXPECT_EQ(control(QStringLiteral("Label6_0"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(control(QStringLiteral("Label14"))->isVisible());
    EXPECT_EQ(home->windowTitle(),
              QStringLiteral("***ゲーム記録無し*** (得意･不得意を考慮して最適な攻略法を選択して進めよう！)"));
    // Ten questions at a frequency of 100 each add up to 1000.
    EXPECT_EQ(home->graph().reference().RefSum, 1000);

    // The member picks 弱点: the record is saved with it and the help line explains it.
    click(control<QRadioButton>(QStringLiteral("Option1_2")));
    // The strategy number is the index of its radio button, so Option1_2 stores 2.
    EXPECT_EQ(d.record.Senryaku, 2);
    EXPECT_TRUE(control(QStringLiteral("Label13"))->text().startsWith(QStringLiteral("弱点＝")));
    EXPECT_EQ(text("Label11", 2), QStringLiteral("弱点"));
    // The strategy is overwritten in memory before the set is loaded again. A 2 afterwards can
    // only have come from the personal file, which proves that the click saved it.
    d.record.Senryaku = 0;
    d.record.KojinStat = 1;
    core::LoadQuestionSet(d, dialogs);
    EXPECT_EQ(d.record.Senryaku, 2);

    // A second selection of the same row keeps the stored strategy.
    click(cell("Label4", 2));
    // No answer is queued for this click, because the personal file now exists. The title cell
    // selects just as the genre cell did, and the count of questions stays at one.
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1_2"))->isChecked());
    EXPECT_EQ(dialogs.questions.size(), 1);
}

// The letter é has no Shift-JIS code, so any attempt to write the directory's name into the record
// would fail.
TEST_F(HomeWindowTest, RecordsAreMadeInADirectoryWhosePathShiftJisCannotHold) {
    // The set is handed over by its bare name, which is all line 1 of the record keeps; the
    // directory's name never has to go into a file.
    const QString cafe = dir.filePath(QStringLiteral("café"));
    ASSERT_TRUE(QDir().mkdir(cafe));
    writeSet(QDir(cafe).filePath(QStringLiteral("a.mon")), QStringLiteral("題"), QStringLiteral("分野"), 10);
    // These are the steps of open() with another list directory and without the stored placement,
    // which plays no part here.
    core::InitStartUpConstants(d);
    home = std::make_unique<HomeWindow>(d, dialogs);
    home->startUpDefaults(cafe);
    home->startUpDisplay();
    home->show();
    selectRow(1);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(home->SetLoaded(), 1);
    QFile record(QDir(cafe).filePath(QStringLiteral("a.000")));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_TRUE(record.readLine().startsWith("10,\"a.mon\",8,")); // the bare name, no directory
}

TEST_F(HomeWindowTest, ASetWithAShiftJisNameIsListedAndPlayedWithItsRecordBesideIt) {
    sets({QStringLiteral("a.mon"), QStringLiteral("tmp.mon")});
    // The set is first written under a plain name and then renamed on disk to raw Shift-JIS bytes.
    // Its title was made from the first name and therefore stays 題tmp.mon.
    testing_support::renameToBytes(dir.path(), QStringLiteral("tmp.mon"),
                                   testing_support::kShiftJisStem + ".mon");
    open();
    EXPECT_EQ(text("Label2", 2), testing_support::kShiftJisStemText + QStringLiteral(".mon"));
    EXPECT_EQ(text("Label4", 2), QStringLiteral("題tmp.mon"));
    selectRow(2);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(home->SetLoaded(), 1);
    EXPECT_EQ(d.set.Nmax, 10);
    // Compared as bytes: the record must carry the same Shift-JIS stem as its set and not a
    // re-encoded form of it.
    EXPECT_TRUE(testing_support::namesOnDisk(dir.path()).contains(testing_support::kShiftJisStem + ".000"));
}

TEST_F(HomeWindowTest, ARecordHoldingTheFullPathOfItsSetStillLoads) {
    // Records written before the set went by its bare name keep a full path in line 1.
    sets({QStringLiteral("a.mon")});
    core::SharedData written;
    // The record is saved from a separate SharedData, so the window's own data knows nothing of it
    // and the values checked below must have been read from the file.
    written.set.MonFile = dir.filePath(QStringLiteral("a.mon"));
    written.set.Nmax = 10;
    written.record.Kaisu = 3;
    written.record.Hgohin[1] = 400;
    written.record.Hhindo.fill(40);
    ASSERT_TRUE(core::SavePersonalFile(written, dialogs).isWritten());
    open();
    selectRow(1);
    // No question means that the existing record was found and accepted. The answer that
    // selectRow() queued is not needed.
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(d.record.Kaisu, 3);
    EXPECT_EQ(d.record.Hgohin[1], 400);
}

TEST_F(HomeWindowTest, DecliningThePersonalFileLeavesNothingSelected) {
    sets({QStringLiteral("a.mon")});
    open();
    // With false the question is answered with no. The selection must then be undone completely,
    // from the loaded set to the colour of the row.
    selectRow(1, false);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(d.set.MonFile.isEmpty());
    EXPECT_EQ(home->SetLoaded(), 0);
    EXPECT_EQ(home->SelState(), 0);
    EXPECT_EQ(gameCaption(), QStringLiteral("Fa選択"));
    EXPECT_EQ(cell("Label4", 1)->palette().color(QPalette::Window), kCyan);
    EXPECT_EQ(filesOnDisk(), QStringList{QStringLiteral("a.mon")});

    QSignalSpy game(home.get(), &HomeWindow::gameRequested);
    click(button("Command3"));
    // Without a loaded set a strategy click has no personal file to go to, so the directory must
    // still hold nothing but the set.
    click(control<QRadioButton>(QStringLiteral("Option1_3")));
    EXPECT_EQ(game.count(), 0);
    EXPECT_EQ(filesOnDisk(), QStringList{QStringLiteral("a.mon")});
}

TEST_F(HomeWindowTest, PagingAwayKeepsTheSetLoadedButTheGameWaitsForANewSelection) {
    // Five sets fill page 0 exactly, so page 1 has none and its rows show only their numbers, 5 to
    // 9.
    sets({QStringLiteral("a.mon"), QStringLiteral("b.mon"), QStringLiteral("c.mon"), QStringLiteral("d.mon"),
          QStringLiteral("e.mon")});
    open();
    QSignalSpy game(home.get(), &HomeWindow::gameRequested);
    QSignalSpy perQuestion(home.get(), &HomeWindow::perQuestionRequested);
    selectRow(1);
    click(button("Command2")); // one 次頁 after a selection shows the empty page 1
    EXPECT_EQ(home->PageNo(), 1);
    EXPECT_EQ(text("Label1", 1), QStringLiteral("5"));
    EXPECT_EQ(text("Label1", 5), QStringLiteral("9"));
    click(button("Command1"));
    EXPECT_EQ(home->PageNo(), 0);
    // Paging drops the selection but not the set: SetLoaded stays 1 while SelState falls to 0. The
    // game button and the menu item g2 need the second, Command9 only the first.
    EXPECT_EQ(home->SetLoaded(), 1);
    EXPECT_EQ(home->SelState(), 0);
    EXPECT_EQ(control(QStringLiteral("Label6_1"))->text(), QStringLiteral("0"));

    QSignalSpy editor(home.get(), &HomeWindow::editorRequested);
    click(button("Command3"));
    trigger("g2");
    EXPECT_EQ(game.count(), 0);
    EXPECT_EQ(editor.count(), 0);
    click(button("Command9"));
    EXPECT_EQ(perQuestion.count(), 1); // the per-question window still works on the loaded set

    // The genre head does not re-enable the game; the title head does.
    click(cell("Label5", 0));
    click(button("Command3"));
    EXPECT_EQ(game.count(), 0);
    click(cell("Label4", 0));
    EXPECT_EQ(home->SelState(), 1);
    click(button("Command3"));
    EXPECT_EQ(game.count(), 1);
    EXPECT_EQ(gameCaption(), QStringLiteral("待って"));
    // One selection and one started game give two beeps in the double-click test as well, so the
    // refused presses above have added none.
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(dialogs.questions.size(), 1); // the heads never load anything
}

TEST_F(HomeWindowTest, NextPageOnAShortListStaysOnItsPageHoweverTheListWasReached) {
    // Three sets in each of two directories: 次頁 goes past the end only right after a selection.
    sets({QStringLiteral("a.mon"), QStringLiteral("b.mon"), QStringLiteral("c.mon")});
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    for (const char* name : {"x.mon", "y.mon", "z.mon"})
        writeSet(dir.filePath(QStringLiteral("sub/") + QLatin1String(name)), QStringLiteral("題"),
                 QStringLiteral("分野"), 10);
    open();
    auto* dir1 = control<QListWidget>(QStringLiteral("Dir1"));
    // The steps run in this order and build on each other: the last one leaves the subdirectory
    // that the second one entered. The text names the step in a failure message.
    const std::vector<std::pair<const char*, std::function<void()>>> reached = {
        {"start-up", [] {}},
        {"directory change",
         [&] { emit dir1->itemActivated(dir1->findItems("sub", Qt::MatchExactly).front()); }},
        {"directory change back",
         [&] { emit dir1->itemActivated(dir1->findItems("..", Qt::MatchExactly).front()); }},
    };
    for (const auto& [how, reach] : reached) {
        reach();
        click(button("Command2"));
        EXPECT_EQ(home->PageNo(), 0) << how;
        // Pressed a second time, because a refused first press must not prepare the way for the
        // next one.
        click(button("Command2"));
        EXPECT_EQ(home->PageNo(), 0) << how;
        EXPECT_FALSE(text("Label2", 1).isEmpty()) << how;
    }
    selectRow(1);
    // The three sets fit on page 0, yet right after a selection the page advances once, and row 1
    // shows 5.
    click(button("Command2"));
    EXPECT_EQ(home->PageNo(), 1);
    EXPECT_EQ(text("Label1", 1), QStringLiteral("5"));
}

TEST_F(HomeWindowTest, DoubleClickOnAGenreCellSelectsAndStartsTheGame) {
    sets({QStringLiteral("a.mon")});
    open();
    QSignalSpy game(home.get(), &HomeWindow::gameRequested);
    // One answer is enough: the first click of the pair makes the selection and the personal file,
    // and the double click has only to start the game.
    dialogs.answers.push_back(true);
    doubleClick(cell("Label5", 1));
    EXPECT_EQ(game.count(), 1);
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(home->SetLoaded(), 1);

    // The set from row 1 is still loaded, but a double click on an empty row must not start a game
    // with it.
    doubleClick(cell("Label5", 3)); // an empty row
    EXPECT_EQ(game.count(), 1);
}

TEST_F(HomeWindowTest, BeforeAnySetIsLoadedTheButtonsOnlyExplain) {
    open();
    QSignalSpy perQuestion(home.get(), &HomeWindow::perQuestionRequested);
    click(button("Command9"));
    EXPECT_EQ(perQuestion.count(), 0);
    EXPECT_EQ(control(QStringLiteral("Label13"))->text(),
              QStringLiteral("まずは、［ジャンル（備考）］欄であなたがしたい問題を選択して下さい。"));

    // A strategy click records the choice and paints it, but writes nothing.
    click(control<QRadioButton>(QStringLiteral("Option1_4")));
    // The choice is kept in the shared data even though no record exists yet to save it in.
    EXPECT_EQ(d.record.Senryaku, 4);
    EXPECT_EQ(
        control<QRadioButton>(QStringLiteral("Option1_4"))->styleSheet().contains(QStringLiteral("#ff0000")),
        true);
    EXPECT_TRUE(filesOnDisk().isEmpty());
}

TEST_F(HomeWindowTest, TheWindowHasExactlyTwoSizes) {
    open();
    EXPECT_EQ(home->sizeTwips(), QSize(9600, 6675));
    // 300 pixels are 4500 twips, which is neither of the two heights, so the window takes the
    // taller one. The width of 700 pixels goes back to 640 as well.
    home->resize(700, 300);
    EXPECT_EQ(home->sizeTwips(), QSize(9600, 6675));
    // 400 pixels are exactly 6000 twips, the one height that gives the shorter window. The width
    // is again forced to 9600 twips.
    home->resize(500, 400);
    EXPECT_EQ(home->sizeTwips(), QSize(9600, 6000));
    trigger("a480");
    EXPECT_EQ(home->sizeTwips(), QSize(9600, 6675));
    // Moved first, so that the menu's change of size is seen to leave the position alone.
    home->move(30, 45);
    trigger("a400");
    EXPECT_EQ(home->sizeTwips(), QSize(9600, 6000));
    EXPECT_EQ(home->pos(), QPoint(30, 45));

    home->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(home->windowTitle(), QStringLiteral("Norrel Ver3.1"));

    for (QSize asked : {QSize(9600, 6000), QSize(100, 6000), QSize(9600, 5999), QSize(20000, 20000)})
        EXPECT_EQ(screens::homeWindowSizeTwips(asked).width(), 9600);
    EXPECT_EQ(screens::homeWindowSizeTwips({100, 6000}).height(), 6000);
    // One twip more than 6000 already gives the taller window: the height is compared exactly and
    // not rounded to the nearer size.
    EXPECT_EQ(screens::homeWindowSizeTwips({9600, 6001}).height(), 6675);
}

TEST_F(HomeWindowTest, ThePlacementAndTheListFontGoToTheSettings) {
    open();
    home->move(30, 45);
    d.ChosenFont = QStringLiteral("ＭＳ ゴシック");
    doubleClick(cell("Label5", 0));
    // Drawn in the installed family, stored under the chosen name.
    EXPECT_EQ(QFontInfo(cell("Label4", 3)->font()).family(),
              QFontInfo(ui::oldFont("ＭＳ ゴシック", 12)).family());
    home->storePlacement();
    EXPECT_EQ(d.settings.Ichi[0], (std::array<qint16, 4>{450, 675, 9600, 6675}));
    EXPECT_EQ(d.settings.IniFont[0], QStringLiteral("ＭＳ ゴシック"));

    d.ChosenFont.clear(); // an empty choice keeps the font
    doubleClick(cell("Label5", 0));
    EXPECT_EQ(QFontInfo(cell("Label5", 1)->font()).family(),
              QFontInfo(ui::oldFont("ＭＳ ゴシック", 12)).family());
    home->storePlacement();
    EXPECT_EQ(d.settings.IniFont[0], QStringLiteral("ＭＳ ゴシック"));
}

// 成績一覧 in the menu: its help in the help line, within the line's two rows; a click asks for the
// overview (the app opens it on the listed directory).
TEST_F(HomeWindowTest, TheClassReportEntryExplainsItselfAndAsksForTheOverview) {
    open();
    auto* entry = home->findChild<QAction*>(QStringLiteral("report"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("成績一覧"));
    entry->hover();
    const QLabel* help = control(QStringLiteral("Label13"));
    EXPECT_TRUE(help->text().startsWith(QStringLiteral("成績一覧：このディレクトリの")))
        << help->text().toStdString();
    EXPECT_LE(testing_support::wrappedRows(help, help->text()), 2);
    QSignalSpy asked(home.get(), &HomeWindow::classReportRequested);
    entry->trigger();
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(HomeWindowTest, TheHelpLineExplainsWhatTheMouseRestsOn) {
    open();
    // Differs from the window's plain caption, so a reset of the caption can be told from one that
    // was left alone.
    home->setWindowTitle(QStringLiteral("題"));
    // The event is sent straight to the widget with no button held, so the test does not depend on
    // where the real pointer is.
    const auto moveOver = [](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    const QLabel* help = control(QStringLiteral("Label13"));
    moveOver(control(QStringLiteral("Label9")));
    EXPECT_EQ(help->text(),
              QStringLiteral("攻略法選択によって自動的にその趣旨に合う設定をします!／[ﾏﾆｭｱﾙ]設定にして"
                             "［各問:頻度確認･調整]ﾎﾞﾀﾝで各問個々に設定できます｡"));
    moveOver(control(QStringLiteral("Label8_2")));
    EXPECT_EQ(help->text(),
              QStringLiteral("出題100%(各問の頻度に無関係)の設定の各問の頻度の合計÷出題100%問数"));
    moveOver(cell("Label5", 3));
    // The genre cell's help ends with the window's current caption, set to 題 above, after a fixed
    // run of spaces.
    EXPECT_EQ(help->text(), QStringLiteral("　ｸﾘｯｸで選択　 ﾀﾞﾌﾞﾙｸﾘｯｸで選択と同時にゲームスタート") +
                                QString(38, QLatin1Char(' ')) + QChar(0x3000) + QStringLiteral("題"));
    // A list widget receives its mouse events through its viewport, so the move has to be sent
    // there.
    moveOver(control<QListWidget>(QStringLiteral("Dir1"))->viewport());
    EXPECT_EQ(help->text(),
              QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸで問題集のあるﾃﾞｨﾚｸﾄﾘを選択　／ﾄﾞﾗｲﾌﾞの指定はこの左上で"));

    // The bare background: the general help and the plain caption. Over a button: nothing.
    QWidget* form = control<QWidget>(QStringLiteral("form"));
    // The event goes to the form with a point that lies inside the button. The form must recognise
    // this and leave help line and caption as they are.
    QMouseEvent overButton(QEvent::MouseMove, QPointF(button("Command2")->geometry().center()),
                           form->mapToGlobal(QPointF(button("Command2")->geometry().center())), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form, &overButton);
    EXPECT_EQ(home->windowTitle(), QStringLiteral("題"));
    // This point has to be free of controls. If the layout ever puts one there, another bare spot
    // must be chosen.
    QMouseEvent bare(QEvent::MouseMove, QPointF(636, 380), form->mapToGlobal(QPointF(636, 380)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form, &bare);
    EXPECT_EQ(home->windowTitle(), QStringLiteral("Norrel Ver3.1 "));
    EXPECT_TRUE(help->text().startsWith(QStringLiteral("ゲームのはじめ方 = ")));

    click(cell("Label11", 2));
    EXPECT_EQ(help->text(), QStringLiteral("今設定されている攻略法です｡変更は右下白抜き部で設定下さい｡"));
}

TEST_F(HomeWindowTest, ADirectoryChangeCancelsTheSelection) {
    sets({QStringLiteral("a.mon")});
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    writeSet(dir.filePath(QStringLiteral("sub/inner.mon")), QStringLiteral("中"), QStringLiteral("奥"), 3);
    open();
    QSignalSpy entered(home.get(), &HomeWindow::listDirectoryEntered);
    const QString drive = control<QComboBox>(QStringLiteral("Drive1"))->currentText();
    // The drive box must show the beginning of the list directory's path.
    EXPECT_TRUE(dir.path().startsWith(drive)) << drive.toStdString();
    selectRow(1);
    auto* dir1 = control<QListWidget>(QStringLiteral("Dir1"));
    const QList<QListWidgetItem*> found = dir1->findItems(QStringLiteral("sub"), Qt::MatchExactly);
    // Stops the test here if the entry is missing, before front() is called on an empty list.
    ASSERT_EQ(found.size(), 1);
    emit dir1->itemActivated(found.front());
    EXPECT_EQ(home->listDirectory(), dir.filePath(QStringLiteral("sub")));
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(text("Label2", 1), QStringLiteral("inner.mon"));
    EXPECT_TRUE(d.set.MonFile.isEmpty());
    EXPECT_EQ(home->SetLoaded(), 0);
    EXPECT_EQ(gameCaption(), QStringLiteral("Fa選択"));
    // With no set selected the path is the directory alone, closed by a slash. With a set it ends
    // in the file name.
    EXPECT_EQ(home->SetPath(), dir.filePath(QStringLiteral("sub")) + QLatin1Char('/'));
    // Nothing of the old set stays beside the new list.
    EXPECT_FALSE(control(QStringLiteral("Label14"))->isVisible());
    EXPECT_EQ(control(QStringLiteral("Label6_1"))->text(), QStringLiteral("0"));
    EXPECT_EQ(control(QStringLiteral("Label8_1"))->text(), QStringLiteral("0"));
    EXPECT_EQ(home->windowTitle(), QStringLiteral("Norrel Ver3.1 "));

    emit dir1->itemActivated(dir1->findItems(QStringLiteral(".."), Qt::MatchExactly).front());
    EXPECT_EQ(home->listDirectory(), dir.path());
    EXPECT_EQ(text("Label2", 1), QStringLiteral("a.mon"));
}

TEST_F(HomeWindowTest, ActivationRereadsTheSetAndRedrawsItsHistory) {
    sets({QStringLiteral("a.mon")});
    open();
    selectRow(1);
    // What a game leaves behind, in memory and on disk: one game played.
    d.record.Kaisu = 1;
    d.record.Hgohin[1] = 250; // mean 25 over the ten questions
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
    d.record.Hhindo[1] = 7; // only in memory: the reload must replace it

    // Hiding and showing stands for the return from another window: the show activates the window,
    // which reads set and record again.
    home->hide();
    home->show();
    // 100 is the value a new personal file starts with, and it was still in memory when the record
    // was saved above.
    EXPECT_EQ(d.record.Hhindo[1], 100);
    EXPECT_EQ(d.record.Kaisu, 1);
    EXPECT_EQ(gameCaption(), QStringLiteral("ゲーム"));
    EXPECT_EQ(home->windowTitle(),
              QStringLiteral("現成績(左ｸﾞﾗﾌ最下段):最終平均頻度＝25･･･[後半戦！がんばれ！がんばれ！]"));
    const QImage graph = control<QWidget>(QStringLiteral("Picture1"))->grab().toImage();
    // The probed pixel is placed in proportion to the picture, two pixels below 30/32 of its
    // height and, for the column, three pixels right of 1/30 of its width. At a height of 320 the
    // row would be 302. The small offsets keep it off the edge of the coloured field.
    const int bottomRow = graph.height() * 30 / 32 + 2;
    EXPECT_EQ(graph.pixelColor(graph.width() / 30 + 3, bottomRow), QColor(255, 128, 0));
}

TEST_F(HomeWindowTest, AfterAMemberChangeTheCaptionSpeaksOfTheNewMembersGames) {
    sets({QStringLiteral("a.mon")});
    open();
    selectRow(1); // the generic member, no game yet
    ASSERT_TRUE(home->windowTitle().startsWith(QStringLiteral("***ゲーム記録無し***")));
    // Member 005 has played one game on this set.
    d.member.MemberCode = QStringLiteral("005");
    d.record.Kaisu = 1;
    d.record.Hgohin[1] = 250;
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
    d.record.Kaisu = 0;

    home->hide();
    home->show(); // as the member window hands back
    EXPECT_EQ(d.record.Kaisu, 1);
    EXPECT_EQ(home->windowTitle(),
              QStringLiteral("現成績(左ｸﾞﾗﾌ最下段):最終平均頻度＝25･･･[後半戦！がんばれ！がんばれ！]"));
}

TEST_F(HomeWindowTest, ARecordRemovedMeanwhileAndNotMadeAgainLeavesNothingSelected) {
    sets({QStringLiteral("a.mon")});
    open();
    selectRow(1);
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("a.000"))));
    // Queued before the show, because the activation finds no record and asks about it at once.
    // This is the second question; the first came with the selection.
    dialogs.answers.push_back(false);
    home->hide();
    home->show();
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(home->SetLoaded(), 0);
    EXPECT_TRUE(d.set.MonFile.isEmpty());
    EXPECT_EQ(filesOnDisk(), QStringList{QStringLiteral("a.mon")});
}

// While it lives, files are opened with the rights of an ordinary user (nobody) when the tests
// run as root, who could read any file: a file of mode 000 is then unreadable here as well.
class OrdinaryUserRights {
public:
    OrdinaryUserRights() : m_asRoot(::geteuid() == 0) {
        if (m_asRoot)
            ::setfsuid(65534);
    }
    ~OrdinaryUserRights() {
        if (m_asRoot)
            ::setfsuid(0);
    }
    OrdinaryUserRights(const OrdinaryUserRights&) = delete;
    OrdinaryUserRights& operator=(const OrdinaryUserRights&) = delete;

private:
    bool m_asRoot;
};

// A record that is there but cannot be read (no permission, a FIFO, a link planted on a shared
// folder) is never written over with a new one: the set is not selected, and that is said once.
TEST_F(HomeWindowTest, ARecordThatCannotBeReadIsNeverWrittenOver) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("notes.txt"));
    const QByteArray someoneElses = "someone else's file\n";
    const QString record = dir.filePath(QStringLiteral("a.000"));
    const QByteArray oldRecord = "a record of three games\r\n";
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const struct {
        const char* name;
        std::function<void()> make;
        std::function<bool()> untouched;
    } cases[] = {
        {"mode 000",
         [&] {
             QFile file(record);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(oldRecord);
             file.close();
             ASSERT_TRUE(file.setPermissions({}));
         },
         [&] {
             QFile::setPermissions(record, QFile::ReadOwner | QFile::WriteOwner);
             return bytesOf(record) == oldRecord;
         }},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(record).constData(), 0600), 0); },
         [&] {
             struct stat info {};
             return ::lstat(QFile::encodeName(record).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
         }},
        {"link leaving the directory",
         [&] {
             QFile file(outside);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(someoneElses);
             file.close();
             ASSERT_TRUE(QFile::link(outside, record));
         },
         [&] { return QFileInfo(record).isSymLink() && bytesOf(outside) == someoneElses; }},
    };
    sets({QStringLiteral("a.mon")});
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    open();
    for (const auto& c : cases) {
        c.make();
        dialogs.messages.clear();
        {
            const OrdinaryUserRights rights;
            selectRow(1);
            click(control<QRadioButton>(QStringLiteral("Option1_3"))); // a strategy click saves the record
        }
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral(
                      "エラー 75: 誰でもＯＫ汎用　さんの記録ファイル a.000 を読めません（読み取りの"
                      "許可がないか、通常のファイルではありません）。記録を失わないよう、"
                      "このファイルには書き込まず、この問題集は選択しません。")})
            << c.name;
        EXPECT_EQ(home->SetLoaded(), 0) << c.name;
        EXPECT_TRUE(c.untouched()) << c.name;
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("a.000"), QStringLiteral("a.mon")}))
            << c.name;
        ASSERT_TRUE(QFile::remove(record)) << c.name;
    }
}

TEST_F(HomeWindowTest, AnUnreadableSetShowsAnEmptyRowWithoutAMessage) {
    QFile bad(dir.filePath(QStringLiteral("bad.mon")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The first field should be the number of questions and is not a number. Filling the list must
    // pass over that quietly and still show the file's name.
    bad.write("not,a\r\n");
    bad.close();
    open();
    EXPECT_EQ(text("Label2", 1), QStringLiteral("bad.mon"));
    EXPECT_TRUE(text("Label4", 1).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HomeWindowTest, ACutSetIsSaidOnceAndCannotStartAGame) {
    // The count promises 38 questions and the file ends after its two header lines.
    QFile cut(dir.filePath(QStringLiteral("cut.mon")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write("38,\"j24\",\"t\"\r\n0,\"\",\"g\"\r\n");
    cut.close();
    open();
    QSignalSpy game(home.get(), &HomeWindow::gameRequested);
    dialogs.answers.push_back(true);
    doubleClick(cell("Label5", 1));
    // The click and the double click both reach this row, yet the message may come only once.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("エラー 62 が発生しました｡  *.monファイルが潰れている"
                                         "可能性があります｡このﾃﾞｨﾚｸﾄﾘから除去して下さい。")});
    // The promised 38 must not remain as the count. With 0 questions the game button only explains
    // itself.
    EXPECT_EQ(d.set.Nmax, 0);
    click(button("Command3"));
    EXPECT_EQ(game.count(), 0);
    EXPECT_EQ(control(QStringLiteral("Label13"))->text(),
              QStringLiteral("この問題集からは問題が一問も読めませんでした。ゲームは出来ません｡"));

    home->hide();
    home->show(); // the activation reloads it: said once more, not 38 times
    EXPECT_EQ(dialogs.messages.size(), 2);
}

} // namespace

// A question added on another computer after the set was chosen is in the game, and the list
// shows the set's new count when the home window comes back.
TEST_F(HomeWindowTest, TheGameAndTheListReadASetChangedElsewhereAgain) {
    sets({QStringLiteral("a.mon"), QStringLiteral("b.mon")});
    open();
    selectRow(1);
    ASSERT_EQ(d.set.Nmax, 10);
    writeSet(dir.filePath(QStringLiteral("a.mon")), QStringLiteral("題a.mon"), QStringLiteral("分野a.mon"),
             11);
    writeSet(dir.filePath(QStringLiteral("b.mon")), QStringLiteral("題b.mon"), QStringLiteral("分野b.mon"),
             12);

    QSignalSpy game(home.get(), &HomeWindow::gameRequested);
    click(button("Command3"));
    EXPECT_EQ(game.count(), 1);
    EXPECT_EQ(d.set.Nmax, 11);
    EXPECT_EQ(d.set.Mondai[11], QStringLiteral("問題11"));

    home->hide();
    home->show();
    EXPECT_EQ(text("Label3", 2), QStringLiteral("12"));
}

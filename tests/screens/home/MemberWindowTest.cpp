#include "screens/home/MemberWindow.h"
#include "core/Cp932.h"
#include "core/PassCode.h"
#include "core/RecordFile.h"
#include "screens/home/MemberListFile.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using screens::MemberWindow;

// The name that belongs to code 000, the member the window falls back to after a cancel or a
// failed check.
const QString kGeneric = QStringLiteral("誰でもＯＫ汎用");

// The home window as the member window sees it.
struct FakeHome : screens::MemberHandOver {
    QString code;
    QString name;
    QString caption;
    // A counter and not a flag, so that a second, unwanted confirmation can be seen.
    int shown = 0;
    // Where the member window is expected to open. Tests change it between two openings to see
    // that it is asked for again.
    QPoint topLeft{60, 45};

    void setMember(const QString& c, const QString& n) override {
        code = c;
        name = n;
    }
    void setGameButtonCaption(const QString& c) override { caption = c; }
    void showHomeFocusMemberButton() override { ++shown; }
    QPoint homeTopLeft() const override { return topLeft; }
};

using Records = QList<QStringList>;

// Types the text key by key; unlike QTest::keyClicks it also takes characters that have no key of
// their own on the test keyboard (kana, kanji, full-width digits).
void typeText(QWidget* w, const QString& text) {
    // Sends one UTF-16 unit at a time, so a character outside the basic plane cannot be typed this
    // way as a whole.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class MemberWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(dir.isValid());
        // Ends in a slash because path() simply appends the file name to it.
        d.settings.AppDir = dir.path() + QLatin1Char('/');
    }

    QString path(const QString& name) const { return d.settings.AppDir + name; }

    // Members 005 (no pass code) and 012 (pass code "4321").
    void writeTwoMembers() {
        core::RecordWriter w;
        w.text("005").text("花子").text("").text("").endLine();
        w.text("012").text("太郎").text("").text("").endLine();
        ASSERT_TRUE(core::writeRecords(path("member"), w).isWritten());
        ASSERT_TRUE(core::AppendPassCode(d, "012", core::newPassCodeForm("4321")).isWritten());
    }

    // Each record of a file as its texts (two or four a line in these files).
    Records readRecords(const QString& name, int fieldsPerRecord) const {
        // A file that cannot be opened gives an empty list. The caller states the fields of a
        // record: four in member, two in men_id.
        core::OpenedRecords opened = core::openRecords(path(name));
        Records records;
        if (!opened.reader)
            return records;
        while (!opened.reader->atEnd()) {
            QStringList fields;
            for (int i = 0; i < fieldsPerRecord; ++i)
                fields << opened.reader->readText().value;
            records << fields;
        }
        return records;
    }

    // Builds the window on the first call only. A test that needs the window before it is shown
    // can therefore create it itself and then call open().
    MemberWindow& open() {
        if (!window)
            window = std::make_unique<MemberWindow>(d, dialogs, home);
        window->show();
        window->activateWindow();
        // Typing and changes of focus depend on an active window, so the test waits until it is
        // one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    template <typename T> T* child(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString message() const { return child<QLabel>("Label6")->text(); }

    void pick(const QString& entry) {
        auto* list = child<QListWidget>("List1");
        const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
        // Exactly one entry must match, because the click below goes to the place of that single
        // item.
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void typePassCode(const QString& text) { typeText(child<QLineEdit>("Text2"), text); }
    // Clicks into a text box, replaces what it holds by typing, and leaves it for the list.
    void typeInto(const char* box, const QString& text) {
        auto* edit = child<QLineEdit>(box);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        typeText(edit, text);
        child<QListWidget>("List1")->setFocus();
    }

    QTemporaryDir dir;
    core::SharedData d;
    testing_support::ScriptedDialogs dialogs;
    FakeHome home;
    // Declared last so that it is destroyed before the fake home window, the dialogs and the
    // shared data it refers to.
    std::unique_ptr<MemberWindow> window;
};

TEST_F(MemberWindowTest, MemberWithPassCodeIsConfirmedByTypingIt) {
    writeTwoMembers();
    open();
    pick("012-太郎");
    EXPECT_EQ(message(), "暗唱コードあり、半角で正確なコードの入力を！");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(d.pass.PassOk, 0);

    // Three characters are not judged yet: the box shows them masked and the window stays open.
    // The fourth key completes the code and confirms the member without any button.
    typePassCode("432");
    EXPECT_EQ(child<QLineEdit>("Text2")->displayText(), "***");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(home.shown, 0);

    typePassCode("1");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(home.shown, 1);
    EXPECT_EQ(home.code, "012");
    EXPECT_EQ(home.name, "太郎");
    // The home window's game button goes back to its caption for no selection, since a set has to
    // be chosen again for the new member.
    EXPECT_EQ(home.caption, "Fa選択");
    EXPECT_EQ(d.member.MemberCode, "012");
    EXPECT_EQ(d.member.MemberName, "太郎");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(MemberWindowTest, WrongPassCodeEmptiesTheBoxAndTheButtonFallsBackToTheGenericMember) {
    writeTwoMembers();
    open();
    // A wrong fourth character, and double-byte characters, which a pass code never holds.
    for (const QString& wrong :
         {QStringLiteral("4322"), QStringLiteral("432４"), QStringLiteral("４３２１")}) {
        // Picked again in each round, so every wrong code starts from an emptied box and the same
        // state.
        pick("012-太郎");
        typePassCode(wrong);
        EXPECT_EQ(child<QLineEdit>("Text2")->text(), "") << wrong.toStdString();
        EXPECT_EQ(message(), "暗唱ｺｰﾄﾞあり、正確なｺｰﾄﾞの入力を！");
        EXPECT_EQ(d.pass.PassOk, 0);
        EXPECT_TRUE(window->isVisible());
    }
    // The button does not close the window after a failed check. It hands over the generic member
    // but leaves the home window unshown, so the user can try again.
    click("Command1");
    EXPECT_EQ(message(), "暗唱不正です。");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(home.code, "000");
    EXPECT_EQ(home.name, kGeneric);
    EXPECT_EQ(home.shown, 0);
    EXPECT_EQ(child<QLineEdit>("Text3")->text(), "000");
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), kGeneric);
    EXPECT_EQ(d.member.MemberCode, "000");
    EXPECT_EQ(d.member.MemberName, kGeneric);
}

TEST_F(MemberWindowTest, MemberWithoutPassCodeIsConfirmedByTheButtonAndTheListWritten) {
    writeTwoMembers();
    open();
    pick("005-花子");
    // -1 says that no pass code is stored for this member, so the button alone is enough to
    // confirm.
    EXPECT_EQ(d.pass.PassOk, -1);
    click("Command1");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(home.code, "005");
    EXPECT_EQ(home.name, "花子");
    EXPECT_EQ(home.shown, 1);
    EXPECT_EQ(readRecords("member", 4), (Records{{"005", "花子", "", ""}, {"012", "太郎", "", ""}}));
}

TEST_F(MemberWindowTest, CodeTypedOverThePickedOneIsCheckedOnItsOwn) {
    writeTwoMembers();
    open();
    pick("005-花子");
    // PassOk is still -1 from picking 005. If the button relied on that, 012 would be accepted
    // without its pass code, so the code in the box has to be looked up anew.
    typeInto("Text3", "012");
    click("Command1");
    EXPECT_EQ(message(), "暗唱不正です。");
    EXPECT_EQ(home.code, "000");
    EXPECT_EQ(d.member.MemberCode, "000");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MemberWindowTest, RegisteredPassCodeIsStoredOnlyAsItsHash) {
    writeTwoMembers();
    QFile::remove(path("men_id"));
    open();
    pick("005-花子");
    EXPECT_EQ(dialogs.messages, QStringList{"暗唱データ見つかりません.新規作成しました"});

    // Only the first four characters count; the letters k and m cannot occur in hexadecimal.
    typePassCode("k9m2x");
    EXPECT_EQ(message(), "暗唱ｺｰﾄﾞ未入力=＞今のｺｰﾄﾞを登録するには［暗唱記号登録］をｸﾘｯｸ");
    click("Command3");
    EXPECT_EQ(message(), "暗証番号登録完了");

    QFile file(path("men_id"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString stored = core::cp932::decode(file.readAll());
    EXPECT_FALSE(stored.contains("k9m2"));
    const Records records = readRecords("men_id", 2);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0][0], "005");
    EXPECT_TRUE(QRegularExpression("^argon2id\\$4\\$131072\\$[0-9a-f]{32}\\$[0-9a-f]{64}$")
                    .match(records[0][1])
                    .hasMatch())
        << records[0][1].toStdString();
    EXPECT_TRUE(core::sameStoredForm(records[0][1], core::passCodeHashLike(records[0][1], "005", "k9m2")));

    // Registered once: a second press appends nothing.
    const int beeps = dialogs.beeps;
    click("Command3");
    EXPECT_EQ(message(), "暗証番号内容不備のため登録していません");
    EXPECT_EQ(dialogs.beeps, beeps + 1);
    EXPECT_EQ(readRecords("men_id", 2).size(), 1);

    // From the next opening on the member is asked for the code.
    window->hide();
    open();
    pick("005-花子");
    EXPECT_EQ(message(), "暗唱コードあり、半角で正確なコードの入力を！");
    typePassCode("k9m2");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(home.code, "005");
}

// A code stored by an earlier version (its salt made from the member code, at a tenth of the cost)
// still lets its member in, and is stored anew in the current form then; the other lines stay.
TEST_F(MemberWindowTest, AnEarlierStoredCodeLetsInAndIsStoredAnew) {
    writeTwoMembers();
    const QByteArray otherLine = "\"007\",\"" + core::earlierPassCodeForm("007", "1111").toLatin1() + "\"\n";
    const QByteArray earlier =
        otherLine + "\"012\",\"" + core::earlierPassCodeForm("012", "4321").toLatin1() + "\"\n";
    QFile file(path("men_id"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(earlier);
    file.close();
    for (int opening = 0; opening < 2; ++opening) {
        open();
        pick("012-太郎");
        typePassCode("4321");
        EXPECT_FALSE(window->isVisible()) << opening;
        EXPECT_EQ(home.code, "012") << opening;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        const Records records = readRecords("men_id", 2);
        ASSERT_EQ(records.size(), 2);
        EXPECT_TRUE(records[1][1].startsWith("argon2id$")) << records[1][1].toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        file.close();
        EXPECT_TRUE(now.startsWith(otherLine));
        EXPECT_TRUE(now.endsWith("\"\n")) << "the line keeps its own end";
        window->hide();
    }
}

TEST_F(MemberWindowTest, GenericMemberNeedsNoPassCodeAndGetsNone) {
    writeTwoMembers();
    open();
    auto* text2 = child<QLineEdit>("Text2");
    text2->setFocus();
    typePassCode("1");
    EXPECT_EQ(text2->text(), "----");
    EXPECT_EQ(message(), "[誰でもＯＫ汎用]のため、これには暗唱不要");
    // Refused with a beep; the focus then goes back to the box, which shows "----" again.
    const int beeps = dialogs.beeps;
    click("Command3");
    EXPECT_EQ(dialogs.beeps, beeps + 1);
    EXPECT_EQ(text2->text(), "----");
    // The one record is the entry of 012 that writeTwoMembers() made.
    EXPECT_EQ(readRecords("men_id", 2).size(), 1);
}

TEST_F(MemberWindowTest, MissingMemberFileIsCreatedWithItsMessageOnce) {
    open();
    EXPECT_EQ(dialogs.messages, QStringList{"ファイルが見つかりません.新規作成しました"});
    EXPECT_EQ(child<QListWidget>("List1")->count(), 0);
    QFile file(path("member"));
    ASSERT_TRUE(file.exists());
    EXPECT_EQ(file.size(), 0);

    dialogs.messages.clear();
    // Only building a window reads the file, so this one need not be shown. It finds the empty
    // file made before and has nothing to report.
    MemberWindow second(d, dialogs, home);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MemberWindowTest, ReadingFailuresAreToldAndWhatWasReadIsKept) {
    {
        QFile file(path("member"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One record a line: codes of two and four characters, codes of three characters that
        // are no digits (a record named kuku.mon would be the set itself, "../" a file elsewhere)
        // and a cut record are not members as they stand; the short last record is.
        file.write("\"001\",\"A\",\"\",\"\"\r\n\"12\",\"Taro\",\"\",\"\"\r\n\"0055\",\"Hanako\"\r\n"
                   "\"mon\",\"Kuku\"\r\n\"../\",\"Up\"\r\n\"１２３\",\"Wide\"\r\n\"003\r\n\"002\",\"B\"\r\n");
    }
    open();
    EXPECT_EQ(dialogs.messages,
              QStringList{"エラー 13 が発生しました｡  "
                          "*.monファイルが潰れている可能性があります｡このﾃﾞｨﾚｸﾄﾘから除去して下さい。"});
    auto* list = child<QListWidget>("List1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "001-A");
    EXPECT_EQ(list->item(1)->text(), "002-B");
    // A rewrite keeps the lines it could not take byte for byte; no code shifts into another's.
    ASSERT_TRUE(screens::WriteMemberList(dir.path() + "/", {"001-A", "002-B", "004-C"}).isWritten());
    QFile rewritten(path("member"));
    ASSERT_TRUE(rewritten.open(QIODevice::ReadOnly));
    EXPECT_EQ(rewritten.readAll(),
              "\"001\",\"A\",\"\",\"\"\r\n\"002\",\"B\",\"\",\"\"\r\n\"004\",\"C\",\"\",\"\"\r\n"
              "\"12\",\"Taro\",\"\",\"\"\r\n\"0055\",\"Hanako\"\r\n\"mon\",\"Kuku\"\r\n\"../\",\"Up\"\r\n"
              "\"１２３\",\"Wide\"\r\n\"003\r\n");

    dialogs.messages.clear();
    d.settings.AppDir = dir.path() + QStringLiteral("/missing/");
    MemberWindow elsewhere(d, dialogs, home);
    EXPECT_EQ(dialogs.messages, QStringList{"エラー 76: パスが見つかりません."});
    EXPECT_EQ(elsewhere.findChild<QListWidget*>("List1")->count(), 0);
}

TEST_F(MemberWindowTest, DuplicateCodeShowsBothMessagesAndAddsNothing) {
    writeTwoMembers();
    open();
    typeInto("Text3", "012");
    typeInto("Text1", "次郎");
    click("Command4");
    // Both messages come in this order: the first names the duplicate and the second asks for
    // another code. The code box then falls back to 000.
    EXPECT_EQ(dialogs.messages, (QStringList{"ｺｰﾄﾞ[012]が重複しますので訂正してください",
                                             "汎用の000、または不正ｺｰﾄﾞですので訂正してください"}));
    EXPECT_EQ(child<QListWidget>("List1")->count(), 2);
    EXPECT_EQ(child<QLineEdit>("Text3")->text(), "000");
}

TEST_F(MemberWindowTest, AddedMemberIsWrittenAtConfirmWithItsNameCut) {
    writeTwoMembers();
    open();
    typeInto("Text3", "7");
    // Zeros are added on the right, so 7 becomes 700 and not 007.
    EXPECT_EQ(child<QLineEdit>("Text3")->text(), "700");
    // 25 characters, one of them a double quote, which the name box turns into an apostrophe.
    typeInto("Text1", "山田\"太郎ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "山田'太郎ABCDEFGHIJKLMNOPQRST");
    click("Command4");
    auto* list = child<QListWidget>("List1");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "700-山田'太郎ABCDEFGHIJKLMNOPQRST");
    // Nothing is written before a member is confirmed.
    EXPECT_EQ(readRecords("member", 4).size(), 2);

    // Confirming any member writes the whole list, so the new member is saved although 005 is the
    // one picked.
    pick("005-花子");
    click("Command1");
    EXPECT_EQ(readRecords("member", 4), (Records{{"005", "花子", "", ""},
                                                 {"012", "太郎", "", ""},
                                                 {"700", "山田'太郎ABCDEFGHIJKLMNO", "", ""}}));
}

TEST_F(MemberWindowTest, NameTheMemberFileCannotHoldIsNotAdded) {
    writeTwoMembers();
    open();
    typeInto("Text3", "301");
    // Set directly because the star is a surrogate pair, which typeText() would send as two
    // halves. Shift-JIS has no code for it.
    child<QLineEdit>("Text1")->setText(QStringLiteral("星\U0001F31F"));
    click("Command4");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("Shift-JIS")) << dialogs.messages[0].toStdString();
    EXPECT_EQ(child<QListWidget>("List1")->count(), 2);
}

TEST(MemberCode, NormaliseCodeKeepsDigitsAndFillsWithZeros) {
    // The result has three digits. What is not a digit becomes 0 in its place, so a1b gives 010;
    // longer input is cut and shorter input is filled on the right. Full-width digits do not count
    // as digits, so １２３ gives 000.
    const std::pair<QString, QString> cases[] = {
        {"", "000"},       {"7", "700"},    {"a1b", "010"}, {"1234", "123"},
        {"１２３", "000"}, {"ｺｰﾄﾞ", "000"}, {"09", "090"},
    };
    for (const auto& [typed, code] : cases)
        EXPECT_EQ(screens::NormaliseCode(typed), code) << typed.toStdString();
}

TEST_F(MemberWindowTest, CancelHandsBackTheGenericMember) {
    writeTwoMembers();
    open();
    pick("005-花子");
    click("Command2");
    EXPECT_FALSE(window->isVisible());
    // Unlike a failed check, a cancel closes the window and brings the home window back.
    EXPECT_EQ(home.shown, 1);
    EXPECT_EQ(home.code, "000");
    EXPECT_EQ(home.name, kGeneric);
    EXPECT_EQ(window->nameBoxText(), kGeneric);
    EXPECT_EQ(d.member.MemberCode, "000");
    EXPECT_EQ(d.pass.PassOk, 0);
}

TEST_F(MemberWindowTest, OpeningForgetsTheCheckAndStandsOnTheHomeWindow) {
    writeTwoMembers();
    open();
    pick("005-花子");
    typePassCode("5555");
    EXPECT_EQ(d.pass.PassOk, -1);
    EXPECT_FALSE(child<QLineEdit>("Text2")->text().isEmpty());

    window->hide();
    home.topLeft = QPoint(120, 90);
    window->setMessage("左ﾘｽﾄで指定ください！");
    open();
    EXPECT_EQ(d.pass.PassOk, 0);
    EXPECT_TRUE(d.pass.PassCode.isEmpty());
    EXPECT_TRUE(child<QLineEdit>("Text2")->text().isEmpty());
    EXPECT_EQ(message(), "左ﾘｽﾄで指定ください！");
    EXPECT_EQ(window->pos(), home.topLeft);
}

TEST_F(MemberWindowTest, TheFirstOpeningIsInPlaceBeforeTheWindowIsShown) {
    // A window moved once it is on screen is left where the window system first put it.
    home.topLeft = QPoint(140, 70);
    QPoint whenShown;
    struct AtShow : QObject {
        QPoint* seen = nullptr;
        // Notes the position at the moment of the show event and returns false, so the window
        // still handles the event as usual.
        bool eventFilter(QObject* w, QEvent* e) override {
            if (e->type() == QEvent::Show)
                *seen = static_cast<QWidget*>(w)->pos();
            return false;
        }
    } atShow;
    atShow.seen = &whenShown;
    // Built here and not by open(), so that the filter is installed before the first show.
    window = std::make_unique<MemberWindow>(d, dialogs, home);
    window->installEventFilter(&atShow);
    open();
    EXPECT_EQ(whenShown, home.topLeft);
    window->removeEventFilter(&atShow);
}

TEST_F(MemberWindowTest, TheCodeBoxShowsItsDesignTextAndEveryCodeWhole) {
    open();
    auto* code = child<QLineEdit>("Text3");
    for (const QString& shown : {QStringLiteral("ｺｰﾄﾞ"), QStringLiteral("888"), QStringLiteral("000")}) {
        code->setText(shown);
        code->end(false);
        // A text wider than the box is scrolled to the cursor: its start would then lie left of
        // the contents. Here it starts inside them, at the box's left margin.
        const QRect cursor = code->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int start = cursor.center().x() - code->fontMetrics().horizontalAdvance(shown);
        EXPECT_GE(start, code->contentsRect().left()) << shown.toStdString();
        EXPECT_LE(start, code->contentsRect().left() + 8) << shown.toStdString();
    }
    EXPECT_GE(code->font().pointSizeF(), 12.0); // still the large code box
}

TEST_F(MemberWindowTest, CodeLeftInTheBoxIsNotTakenAtTheNextOpening) {
    writeTwoMembers();
    open();
    pick("012-太郎");
    typePassCode("4321");
    ASSERT_EQ(home.shown, 1);

    // The box kept the focus while the window was hidden; one more key must not confirm again.
    open();
    // Only the first four characters of a code count, so a leftover 4321 followed by 9 would match
    // again. The box therefore has to be empty at this opening.
    typePassCode("9");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(home.shown, 1);
}

TEST_F(MemberWindowTest, HelpTextsFollowTheMouseAndTheFocus) {
    writeTwoMembers();
    open();
    const QString newMember = "メンバーの新規登録は、①ｺｰﾄﾞの入力→②氏名・愛称の入力→③[追加]ﾎﾞﾀﾝ　の順("
                              "ｺｰﾄﾞ･愛称等は一切変更不可注意)";
    const QString passCodeNote =
        "暗証番号を一度登録しますと、以後は、メンバーを指定した際は必ず暗証番号の入力が必要となります｡";
    const std::pair<const char*, QString> moves[] = {
        {"Label1", passCodeNote},
        {"Label4_0", newMember},
        {"Label4_1", newMember},
        {"Label5", newMember},
        {"Label6", "新メンバーをここで新規登録すると、ﾌｧｲﾙ選択画面でジャンル毎に個人ﾌｧｲﾙを作ら無ければ､"
                   "そのメンバーでのゲームは出来ません｡"},
    };
    for (const auto& [name, text] : moves) {
        // Cleared before each move, because three of the labels share one text and an unchanged
        // message would otherwise pass for a new one.
        window->setMessage(QString());
        QTest::mouseMove(child<QWidget>(name));
        EXPECT_EQ(message(), text) << name;
    }

    // A bare corner of the window, away from its controls, brings up the general instructions.
    QTest::mouseMove(window.get(), QPoint(2, 2));
    EXPECT_EQ(message(), "メンバーの設定は、①リストから選びｸﾘｯｸ→(ａ必要ならﾊﾟｽﾜｰﾄﾞ入力→一致=終了)→②["
                         "ﾌﾟﾚｰﾔｰ選択]ﾎﾞﾀﾝ→終了　の順");
    // Over a button the window's own text does not come up.
    window->setMessage("左ﾘｽﾄで指定ください！");
    QTest::mouseMove(child<QWidget>("Command1"));
    EXPECT_EQ(message(), "左ﾘｽﾄで指定ください！");

    QTest::mouseClick(child<QLabel>("Label3"), Qt::LeftButton);
    EXPECT_EQ(message(), passCodeNote);
    // Entering the name box and entering the code box give different texts, as each describes the
    // order of steps that starts from that box.
    QTest::mouseClick(child<QLineEdit>("Text1"), Qt::LeftButton);
    EXPECT_EQ(message(),
              "メンバーの新規登録は、①ここ→②ｺｰﾄﾞ→③追加　の順でも可(ｺｰﾄﾞ･愛称等は一切変更不可注意)");
    QTest::mouseClick(child<QLineEdit>("Text3"), Qt::LeftButton);
    EXPECT_EQ(message(),
              "メンバーの新規登録は、ここの①ｺｰﾄﾞ(他と重複しない限り任意)→②氏名書き込み→③追加　の順");
}

TEST_F(MemberWindowTest, ControlsStandWhereDesigned) {
    writeTwoMembers();
    open();
    EXPECT_EQ(window->windowTitle(), "プレーヤー選択･登録");
    EXPECT_EQ(window->size(), QSize(364, 297));
    EXPECT_EQ(child<QWidget>("List1")->geometry(), QRect(0, 54, 180, 167));
    EXPECT_EQ(child<QPushButton>("Command1")->text(), "ﾌﾟﾚｰﾔｰ選択OK");
    EXPECT_EQ(child<QPushButton>("Command2")->text(), "ｷｬﾝｾﾙ(000)");
    EXPECT_EQ(child<QPushButton>("Command3")->text(), "暗唱番号登録");
    EXPECT_EQ(child<QPushButton>("Command4")->text(), "追加");
    EXPECT_EQ(child<QLineEdit>("Text2")->echoMode(), QLineEdit::Password);
    // For these controls only their presence is checked: child() reports a failure for a name it
    // cannot find.
    for (const char* name :
         {"Text3", "Text1", "Label1", "Label2", "Label3", "Label4_0", "Label4_1", "Label5"})
        child<QWidget>(name);
}

} // namespace

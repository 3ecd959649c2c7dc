// The text question editor through its real widgets, offscreen, with the set and the ranking file
// on disk.
#include "screens/editor/TextEditorWindow.h"
#include "support/FileLines.h"
#include "support/LaidOutText.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"

#include "core/Cp932.h"
#include "core/SettingsFile.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

using namespace screens;
using testing_support::linesOf;
using testing_support::ScriptedDialogs;

namespace {

// Types the text one character at a time, as key presses carrying the character (QTest's key
// clicks take ASCII only).
void typeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

class TextEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(dir.isValid());
        monFile = dir.filePath(QStringLiteral("iro.mon"));
        testing_support::writeTextSet(monFile, QStringLiteral("色"), QStringLiteral("英語"),
                                      {{QStringLiteral("red"), QStringLiteral("赤")},
                                       {QStringLiteral("blue"), QStringLiteral("青")},
                                       {QStringLiteral("green"), QStringLiteral("緑")}});
    }
    void open() {
        core::InitStartUpConstants(d);
        d.set.MonFile = monFile;
        d.record.KojinStat = 1;
        dialogs.answers = {true}; // the personal file is created
        editor = std::make_unique<TextEditorWindow>(d, dialogs);
        dialogs.questions.clear();
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }
    template <typename T = QWidget> T* child(const QString& name) {
        T* found = editor->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(QString::fromLatin1(name)); }
    QString label(const char* name) { return child<QLabel>(QString::fromLatin1(name))->text(); }
    void click(const char* name) { QTest::mouseClick(child(QString::fromLatin1(name)), Qt::LeftButton); }
    void retype(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        b->setFocus();
        b->selectAll();
        typeText(b, text);
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
    }
    QPlainTextEdit* questionBox() { return child<QPlainTextEdit>(QStringLiteral("Text5")); }

    QTemporaryDir dir;
    QString monFile;
    core::SharedData d;
    ScriptedDialogs dialogs;
    std::unique_ptr<TextEditorWindow> editor;
};

TEST_F(TextEditorWindowTest, OpensOnQuestionOneWithTheSetsBoxes) {
    open();
    EXPECT_EQ(editor->windowTitle(), u"問題編集［作成］");
    EXPECT_EQ(box("Text1")->text(), monFile);
    EXPECT_EQ(box("Text2")->text(), u"色");
    EXPECT_EQ(box("Text3")->text(), u"英語");
    EXPECT_EQ(questionBox()->toPlainText(), u"red");
    EXPECT_EQ(box("Text4")->text(), u"赤");
    EXPECT_EQ(box("Text6")->text(), u"30");
    EXPECT_EQ(box("Text7")->text(), u"30");
    EXPECT_EQ(box("Text8")->text(), u"2");
    EXPECT_EQ(box("Text9")->text(), u"4");
    EXPECT_EQ(label("Label5"), u"3");
    EXPECT_EQ(label("Label4"), u" 一般 ");
    EXPECT_EQ(label("Label14"), u" 8 択一問題(選択肢は変動)  設定出題数= 8");
    EXPECT_EQ(child<QLabel>(QStringLiteral("Label13"))->width(), ui::twips(850));
    EXPECT_FALSE(editor->list().flags().contentChanged());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TextEditorWindowTest, QuestionsPerGameAndTheOrderLabel) {
    open();
    struct Case {
        QString typed;
        qint16 shutsudai;
        QString order;
        QString layout;
    };
    const Case cases[] = {
        {"4", 4, "ｼｬﾌﾙ出題", " 8択一問題 8 問基準出題"},
        {"abc", 4, "ｼｬﾌﾙ出題", " 8択一問題 8 問基準出題"},
        {"-1", 4, "ｼｬﾌﾙ出題", " 8択一問題 8 問基準出題"},
        {"301", 4, "ｼｬﾌﾙ出題", " 8択一問題 8 問基準出題"},
        {"5", 5, "出題設定", " 8 択一問題(選択肢は変動)  設定出題数= 5"},
        {"4", 4, "ｼｬﾌﾙ出題", " 8択一問題 8 問基準出題"},
    };
    for (const Case& c : cases) {
        box("Text11")->setText(c.typed); // the whole text at once, as a paste gives it
        EXPECT_EQ(d.record.Shutsudai, c.shutsudai) << c.typed.toStdString();
        EXPECT_EQ(label("Label17"), c.order) << c.typed.toStdString();
        EXPECT_EQ(d.record.Junjo, c.order) << c.typed.toStdString();
        EXPECT_EQ(label("Label14"), c.layout) << c.typed.toStdString();
    }
    click("Label17");
    EXPECT_EQ(d.record.Junjo, u"作成順出題");
    click("Label17");
    EXPECT_EQ(d.record.Junjo, u"ｼｬﾌﾙ出題");
    retype("Text11", QStringLiteral("12"));
    click("Label17");
    click("Label17");
    EXPECT_EQ(label("Label17"), u"出題設定") << "fixed while 出題数 is 5 or more";
    EXPECT_GT(editor->list().flags().settingChanges(), 0);
    EXPECT_FALSE(editor->list().flags().contentChanged());
}

TEST_F(TextEditorWindowTest, DisplaySecondsTakeOneHalfWidthDigit) {
    open();
    const std::pair<QString, QString> cases[] = {{"7", "7"}, {"１", "0"}, {"42", "4"}, {"x", "0"}};
    for (const auto& [typed, shown] : cases) {
        const int beeps = dialogs.beeps;
        retype("Text12", typed);
        EXPECT_EQ(box("Text12")->text(), shown) << typed.toStdString();
        EXPECT_EQ(d.record.Hyojibyo, shown.toInt()) << typed.toStdString();
        EXPECT_EQ(dialogs.beeps > beeps, shown == u"0") << typed.toStdString();
    }
}

TEST_F(TextEditorWindowTest, ListButtonsAndJump) {
    open();
    click("Command2");
    EXPECT_EQ(questionBox()->toPlainText(), u"blue");
    click("Command8");
    EXPECT_EQ(questionBox()->toPlainText(), u"green");
    EXPECT_EQ(editor->helpLine(), u"削除したときの復活は、即時追加ﾎﾞﾀﾝで可能");
    EXPECT_TRUE(child(QStringLiteral("Command12_1"))->isHidden());
    retype("Text7", QStringLiteral("15"));
    click("Command1");
    EXPECT_EQ(questionBox()->toPlainText(), u"blue");
    EXPECT_EQ(box("Text6")->text(), u"15");
    EXPECT_EQ(label("Label5"), u"3");
    const std::pair<QString, QString> jumps[] = {{"", "red"}, {"0", "red"}, {"2", "green"}, {"9", "blue"}};
    for (const auto& [typed, shown] : jumps) {
        retype("Text10", typed);
        EXPECT_EQ(questionBox()->toPlainText(), shown) << typed.toStdString();
    }
    click("Command7");
    EXPECT_EQ(questionBox()->toPlainText(), u"");
    EXPECT_EQ(label("Label5"), u"4");
    EXPECT_TRUE(editor->list().flags().contentChanged());
}

TEST_F(TextEditorWindowTest, TypedAndPastedDoubleQuotesBecomeApostrophes) {
    open();
    retype("Text4", QStringLiteral("say \"red\""));
    EXPECT_EQ(d.set.Kaito[1], u"say 'red'");
    retype("Text2", QStringLiteral("\"色\""));
    EXPECT_EQ(d.set.Taitoru.toText(), u"'色'");

    QApplication::clipboard()->setText(QStringLiteral("\"pasted\""));
    box("Text3")->setFocus();
    box("Text3")->selectAll();
    child<QAction>(QStringLiteral("apend"))->trigger();
    EXPECT_EQ(d.set.Janru.toText(), u"'pasted'");

    questionBox()->setFocus();
    questionBox()->selectAll();
    child<QAction>(QStringLiteral("apend"))->trigger();
    typeText(questionBox(), QStringLiteral(" \"too\""));
    EXPECT_EQ(d.set.Mondai[1], u"'pasted' 'too'");
    EXPECT_TRUE(editor->list().flags().contentChanged());
}

TEST_F(TextEditorWindowTest, QuestionTextKeepsItsFigureAndWarnsOfLineBreaks) {
    testing_support::writeTextSet(monFile, QStringLiteral("色"), QStringLiteral("英語"),
                                  {{QStringLiteral("これは？<pic>zu01.bmp<pcd>1,2"), QStringLiteral("赤")}});
    open();
    EXPECT_EQ(questionBox()->toPlainText(), u"これは？");
    questionBox()->setFocus();
    questionBox()->moveCursor(QTextCursor::End);
    typeText(questionBox(), QStringLiteral("何色"));
    EXPECT_EQ(d.set.Mondai[1], u"これは？何色<pic>zu01.bmp<pcd>1,2");

    questionBox()->setPlainText(QStringLiteral("abcd\ne\nfg"));
    EXPECT_EQ(editor->helpLine(), u"リターンの使用は２つ以内にして下さい｡(２つ使用中)");
    EXPECT_EQ(d.set.Mondai[1], u"abcd\r\ne\r\nfg<pic>zu01.bmp<pcd>1,2") << "breaks are stored as CR LF";
    const int beeps = dialogs.beeps;
    questionBox()->setPlainText(QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(editor->helpLine(), u"リターンの使用は２つ以内にして下さい｡(３つ以上使用中)");
    EXPECT_EQ(dialogs.beeps, beeps + 1);
}

// A set from another tool keeps its line breaks as they are (a bare LF, a bare CR) while its
// questions are only looked at: recorded without an edit, the file is the same byte for byte, and
// the members' records keep finding their questions by text.
TEST_F(TextEditorWindowTest, QuestionsOnlyShownAreRecordedUnchanged) {
    const QByteArray set = core::cp932::encode("3,\"j24\",\"色\"\r\n0,\"\",\"英語\"\r\n"
                                               "30,\"赤\",\"red\nあか\"\r\n"
                                               "30,\"青\",\"blue\rあお\"\r\n"
                                               "30,\"緑\",\"green\"\r\n")
                               .bytes;
    QFile file(monFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(set);
    file.close();
    open();
    EXPECT_EQ(questionBox()->toPlainText(), u"red\nあか");
    click("Command2"); // 次
    click("Command2");
    EXPECT_EQ(questionBox()->toPlainText(), u"green");
    click("Command4"); // ファイル記録
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), set);
}

TEST_F(TextEditorWindowTest, TheFittedQuestionShowsWholeInItsBox) {
    open();
    const std::pair<QString, int> texts[] = {{"富士山の高さは？", 1}, {"abcd\ne\nfg", 3}, {"x", 1}};
    for (const auto& [text, lines] : texts) {
        questionBox()->setPlainText(text);
        testing_support::expectShowsWhole(questionBox(), lines, text.toStdString());
    }
}

TEST_F(TextEditorWindowTest, TheFixedNoteShowsWhole) {
    open();
    testing_support::expectShowsWhole(child<QPlainTextEdit>(QStringLiteral("Text13")), 1, "Text13");
}

// ファイル記録 says what it did even when the shown question warns of its line breaks, and the
// ranking file's control data hold where the game window stands, not where the record last left it.
TEST_F(TextEditorWindowTest, RecordingKeepsItsHelpLineAndWritesTheGameWindowsPlacement) {
    testing_support::writeTextSet(monFile, QStringLiteral("色"), QStringLiteral("英語"),
                                  {{QStringLiteral("上の行\n下の行"), QStringLiteral("赤")}});
    open();
    questionBox()->setPlainText(QStringLiteral("上の行\n下の行"));
    editor->setGameWindowPlacement([] { return std::array<qint16, 4>{120, 3600, 9000, 6000}; });
    click("Command4");
    EXPECT_EQ(editor->helpLine(), u"最後にファイル記録されたものが代表行列です");

    dialogs.answers = {true};
    click("Command9"); // ﾍﾞｽﾄｸﾘｱ: a ranking-only write
    const QStringList rank = linesOf(dir.filePath(QStringLiteral("iro.j24")));
    ASSERT_EQ(rank.size(), 34);
    EXPECT_TRUE(rank[31].startsWith(QStringLiteral("\"       120      3600\","))) << rank[31].toStdString();
    EXPECT_TRUE(rank[31].endsWith(QStringLiteral(",\"      9000      6000\""))) << rank[31].toStdString();
}

// A list that cannot be read or written is said in Japanese, and nothing is left half written.
TEST_F(TextEditorWindowTest, WordListFailuresAreSaidInJapanese) {
    open();
    const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{3}"));
    const QString missing = dir.filePath(QStringLiteral("nai.csv"));
    EXPECT_FALSE(editor->importList(missing));
    const QString unwritable = dir.filePath(QStringLiteral("gone/list.csv"));
    EXPECT_FALSE(editor->exportList(unwritable));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].contains(u"ファイルがありません")) << dialogs.messages[0].toStdString();
    for (const auto& [said, path] :
         {std::pair{dialogs.messages[0], missing}, std::pair{dialogs.messages[1], unwritable}})
        EXPECT_FALSE(QString(said).remove(path).remove(QFileInfo(path).fileName()).contains(englishWord))
            << said.toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(TextEditorWindowTest, UnifySecondsAndDataClearAskFirst) {
    open();
    retype("Text7", QStringLiteral("9"));
    dialogs.answers = {false};
    click("Command10");
    EXPECT_EQ(d.set.Mochibyo[2], 30);
    dialogs.answers = {true};
    click("Command10");
    EXPECT_EQ(dialogs.questions.last(),
              u"すべての問題の個別秒（持秒）を、均一秒に統一します。よろしいですか。？");
    EXPECT_EQ(d.set.Mochibyo[2], 9);
    EXPECT_EQ(box("Text6")->text(), u"9");

    dialogs.answers = {false};
    click("Command5");
    EXPECT_EQ(d.set.Nmax, 3);
    dialogs.answers = {true};
    click("Command5");
    EXPECT_EQ(d.set.Nmax, 1);
    EXPECT_EQ(questionBox()->toPlainText(), u"");
    EXPECT_EQ(box("Text6")->text(), u"12");
    EXPECT_EQ(box("Text2")->text(), u"色") << "title, genre and file name stay";
}

TEST_F(TextEditorWindowTest, ASetMadeFromNothingIsRecordedAndLoadsClean) {
    open();
    dialogs.answers = {true};
    click("Command5");
    const QString newFile = dir.filePath(QStringLiteral("shinki.mon"));
    retype("Text1", newFile);
    retype("Text2", QStringLiteral("新しい問題集"));
    const std::pair<QString, QString> questions[] = {
        {"犬は英語で？", "dog"}, {"猫は英語で？", "cat"}, {"鳥は英語で？", "bird"}};
    bool first = true;
    for (const auto& [question, answer] : questions) {
        if (!first)
            click("Command1");
        first = false;
        questionBox()->setFocus();
        typeText(questionBox(), question);
        retype("Text4", answer);
    }
    retype("Text8", QStringLiteral("5"));
    retype("Text9", QStringLiteral("3"));
    click("Command4");
    EXPECT_EQ(editor->helpLine(), u"最後にファイル記録されたものが代表行列です");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_FALSE(editor->list().flags().contentChanged());
    EXPECT_EQ(questionBox()->toPlainText(), u"鳥は英語で？") << "the shown question again";

    EXPECT_EQ(linesOf(newFile),
              (QStringList{"3,\"j53\",\"新しい問題集\"", "0,\"\",\"英語\"", "12,\"dog\",\"犬は英語で？\"",
                           "30,\"cat\",\"猫は英語で？\"", "30,\"bird\",\"鳥は英語で？\""}));
    EXPECT_EQ(linesOf(dir.filePath(QStringLiteral("shinki.j53"))).size(), 34);
    EXPECT_EQ(linesOf(monFile).size(), 5) << "the set opened is left as it was";

    core::SharedData reader;
    ScriptedDialogs quiet;
    core::InitStartUpConstants(reader);
    testing_support::loadAsHomeScreen(reader, quiet, newFile);
    EXPECT_TRUE(quiet.messages.isEmpty());
    EXPECT_EQ(reader.set.Nmax, 3);
    EXPECT_EQ(reader.set.Kaito[3], u"bird");

    QSignalSpy back(editor.get(), &TextEditorWindow::backToFileSelection);
    child<QAction>(QStringLiteral("g3"))->trigger();
    EXPECT_EQ(back.size(), 1);
    EXPECT_TRUE(dialogs.questions.size() == 1) << "recorded: nothing asked on leaving";
    EXPECT_EQ(d.set.MonFile, monFile) << "the home window reloads the set it selected";
}

TEST_F(TextEditorWindowTest, ASetOfAnotherKindKeepsItsKindLetter) {
    QFile f(monFile);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes.replace("\"j24\"", "\"t24\"");
    f.seek(0);
    f.write(bytes);
    f.close();
    ASSERT_EQ(linesOf(monFile)[0], u"3,\"t24\",\"色\"");
    open();
    EXPECT_EQ(label("Label4"), u"もぐら");
    click("Command4");
    EXPECT_TRUE(linesOf(monFile)[0].startsWith(u"3,\"t24\","));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("iro.t24"))));
}

TEST_F(TextEditorWindowTest, LeavingWithUnrecordedChangesAsksAndNoStays) {
    open();
    retype("Text4", QStringLiteral("朱"));
    QSignalSpy back(editor.get(), &TextEditorWindow::backToFileSelection);
    dialogs.answers = {false};
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(back.size(), 0);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].startsWith(u"問題に変更があるのに、最後にファイル記録されていません。"));
    EXPECT_EQ(d.set.Kaito[1], u"朱") << "staying keeps the edit";

    dialogs.answers = {true};
    child<QAction>(QStringLiteral("g3"))->trigger();
    EXPECT_EQ(back.size(), 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(linesOf(monFile)[2], u"30,\"赤\",\"red\"") << "nothing written";
}

TEST_F(TextEditorWindowTest, FigureButtonsSayWhenThereIsNoFigureEditorAndHandOverWhenThereIs) {
    testing_support::writeTextSet(monFile, QStringLiteral("色"), QStringLiteral("英語"),
                                  {{QStringLiteral("どこ？<pic>zu01.bmp<pcd>3,4"), QStringLiteral("赤")},
                                   {QStringLiteral("ここ？"), QStringLiteral("青")}});
    open();
    click("Command12_0");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(editor->helpLine(), u"リストから図形選択→必要ならラベル等設定(センター表示機能)→終了ボタン");

    std::vector<TextEditorWindow::FigureStart> opened;
    editor->setFigureEditor([&](const TextEditorWindow::FigureStart& s) { opened.push_back(s); });
    click("Command2");
    click("Command12_1"); // 直前図形 on a question without a figure: the previous question's
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file, u"zu01.bmp");
    EXPECT_EQ(opened[0].placement, u"3,4");
    click("Command12_0");
    EXPECT_TRUE(opened[1].file.isEmpty());
    EXPECT_FALSE(opened[1].hasPicture);

    editor->applyFigure(QStringLiteral("zu02.bmp"), QStringLiteral("5,6"));
    EXPECT_EQ(d.set.Mondai[2], u"ここ？<pic>zu02.bmp<pcd>5,6");
    EXPECT_EQ(questionBox()->toPlainText(), u"ここ？");
    EXPECT_TRUE(editor->list().flags().contentChanged());
}

TEST_F(TextEditorWindowTest, HelpLineFollowsTheControlsAndCanBeHidden) {
    open();
    box("Text2")->setFocus();
    EXPECT_EQ(editor->helpLine(), u"任意のわかりやすいタイトルを！");
    box("Text8")->setFocus();
    EXPECT_EQ(editor->helpLine(), u"固定（変更しないこと）");
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(child(QStringLiteral("Label17")), &move);
    EXPECT_EQ(editor->helpLine(), u"ゲーム時の出題順(作成順←→ｼｬﾌﾙ順)を変更｡出題数(5以上)を設定した時は固定｡");
    const int withHelp = editor->height();
    child<QAction>(QStringLiteral("HelpC"))->trigger();
    EXPECT_TRUE(child(QStringLiteral("Label18"))->isHidden());
    EXPECT_EQ(withHelp - editor->height(), ui::twips(4875 - 4560));
    child<QAction>(QStringLiteral("HelpC"))->trigger();
    EXPECT_EQ(editor->height(), withHelp);
}

TEST_F(TextEditorWindowTest, WordListsReplaceTheQuestionsAndAreWrittenBack) {
    open();
    const QString list = dir.filePath(QStringLiteral("list.csv"));
    QFile f(list);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"犬, いぬ\",dog,15\n猫,cat\n");
    f.close();
    dialogs.answers = {false};
    EXPECT_FALSE(editor->importList(list)) << "the questions there are kept on No";
    EXPECT_EQ(d.set.Nmax, 3);
    dialogs.answers = {true};
    ASSERT_TRUE(editor->importList(list));
    EXPECT_EQ(d.set.Nmax, 2);
    EXPECT_EQ(questionBox()->toPlainText(), u"犬, いぬ");
    EXPECT_EQ(d.set.Mochibyo[1], 15);
    EXPECT_EQ(d.set.Mochibyo[2], 30) << "the uniform seconds";
    EXPECT_TRUE(editor->list().flags().contentChanged());

    ASSERT_TRUE(editor->exportList(dir.filePath(QStringLiteral("out.csv"))));
    QFile out(dir.filePath(QStringLiteral("out.csv")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("\"犬, いぬ\",dog,15\r\n猫,cat,30\r\n"));

    f.open(QIODevice::WriteOnly);
    f.write("犬,dog😀\n");
    f.close();
    EXPECT_FALSE(editor->importList(list));
    EXPECT_TRUE(dialogs.messages.last().contains(u"1行目 2列目 4文字目: U+1F600"))
        << dialogs.messages.last().toStdString();
    EXPECT_EQ(d.set.Nmax, 2);
}

TEST_F(TextEditorWindowTest, AWordListThatIsNoRegularFileIsRefusedWithoutWaiting) {
    open();
    // Nothing ever writes to the FIFO: an editor that opened it blocking would hang here.
    const QString fifo = dir.filePath(QStringLiteral("list.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(editor->importList(fifo));
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("単語リスト list.csv を読めません")))
        << dialogs.messages.last().toStdString();
    EXPECT_EQ(d.set.Nmax, 3);
}

} // namespace

// 印刷 in both editors: the worksheet of the set as it stands, through the printer the user chose.
#include "EditorWindowFixture.h"
#include "screens/editor/GraphicEditorWindow.h"
#include "screens/editor/TextEditorWindow.h"
#include "support/PdfText.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QPdfWriter>
#include <QPlainTextEdit>

namespace {

class EditorPrintTest : public editor_testing::EditorDirectory {
protected:
    // The printer the user chooses prints into a PDF file of the directory.
    void printInto(screens::EditorWindow& editor, const QString& pdf) {
        editor.setPrinter([pdf](const QString&, const ui::PaintPages& paint) {
            QPdfWriter writer(pdf);
            return paint(writer) ? ui::PrintOutcome::Printed : ui::PrintOutcome::Failed;
        });
    }
};

TEST_F(EditorPrintTest, TheTextEditorPrintsTheSetAsItStandsWithTheAnswersWhenAsked) {
    testing_support::writeTextSet(dir.filePath(QStringLiteral("iro.mon")), QStringLiteral("色の名前"),
                                  QStringLiteral("色"), {{"空の色は？", "あお"}, {"雪の色は？", "しろ"}});
    loadSet(dir.filePath(QStringLiteral("iro.mon")));
    screens::TextEditorWindow editor(d, dialogs);
    editor.show();
    // An edit not yet recorded is printed as it stands.
    child<QPlainTextEdit>(editor, QStringLiteral("Text5"))->setPlainText(QStringLiteral("晴れた空の色は？"));
    const QString pdf = dir.filePath(QStringLiteral("iro.pdf"));
    printInto(editor, pdf);

    auto* print = child<QAction>(editor, QStringLiteral("printSet"));
    EXPECT_EQ(print->shortcut(), QKeySequence(QKeySequence::Print));
    dialogs.answers = {true};
    print->trigger();
    EXPECT_EQ(dialogs.questions, QStringList{"解答も印刷しますか？"});
    const QString text = testing_support::pdfText(pdf);
    for (const char* wanted : {"色の名前", "晴れた空の色は？", "雪の色は？", "あお", "しろ"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << '\n' << text.toStdString();

    dialogs.answers = {false};
    print->trigger();
    EXPECT_FALSE(testing_support::pdfText(pdf).contains(u"あお"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
}

TEST_F(EditorPrintTest, TheGraphicEditorPrintsItsQuestionsWithTheirFigures) {
    writeFigure(QStringLiteral("chizu.bmp"), {320, 200});
    writeGraphicSet(QStringLiteral("chizu.mon"), {QStringLiteral("chizu")},
                    {{QStringLiteral("東はどこ？"), 1010, QStringLiteral("1100110020002000")}});
    loadSet(dir.filePath(QStringLiteral("chizu.mon")));
    screens::GraphicEditorWindow editor(d, dialogs);
    editor.show();
    const QString pdf = dir.filePath(QStringLiteral("chizu.pdf"));
    printInto(editor, pdf);
    dialogs.answers = {true};
    child<QAction>(editor, QStringLiteral("printSet"))->trigger();
    EXPECT_TRUE(testing_support::pdfText(pdf).contains(u"東はどこ？"));
    EXPECT_FALSE(testing_support::pdfText(pdf).contains(u"読めません")) << "the figure is printed";
}

} // namespace

#include "TextGameTestSupport.h"

#include "support/LaidOutText.h"

#include <QAction>
#include <QPlainTextEdit>

using text_game_testing::TextGameUnderTest;

namespace {

struct QuestionCase {
    const char* text; // with CR LF between the lines, as the set file holds them
    int typedLines;
};

const QuestionCase kQuestions[] = {
    {"weather の意味は？", 1},
    {"日本で一番高い山の名前は何ですか。次の中から正しいものを一つ選び、その記号で答えなさい。", 1},
    {"次の英単語の意味は？\r\nbeautiful", 2},
    {"一行目の問題文です\r\n二行目\r\n三行目はこの程度の長さ", 3},
};

// Every question shown, and the texts of the load and of the end of a game, show whole in the
// question box at the design size, at the two presets and scaled up and down.
TEST(TextGameQuestionBox, ShowsEveryTextWholeAtEveryWindowSize) {
    TextGameUnderTest g;
    auto* Text1 = g.child<QPlainTextEdit>(QStringLiteral("Text1"));
    g.form->show();
    testing_support::expectShowsWhole(Text1, 1, "the load text");

    const std::vector<std::pair<std::string, std::function<void()>>> sizes = {
        {"design size", [] {}},
        {"400", [&] { g.form->findChild<QAction*>(QStringLiteral("awase400"))->trigger(); }},
        {"480", [&] { g.form->findChild<QAction*>(QStringLiteral("awase480"))->trigger(); }},
        {"enlarged", [&] { g.click(QStringLiteral("Lab12_0")); }},
        {"shrunk twice",
         [&] {
             g.click(QStringLiteral("Label5"));
             g.click(QStringLiteral("Label5"));
         }},
    };
    for (const auto& [sizeName, resize] : sizes) {
        resize();
        g.click(QStringLiteral("Command16"));
        bool started = false;
        for (const QuestionCase& c : kQuestions) {
            for (int q = 1; q <= g.d.set.Nmax; ++q)
                g.d.set.Mondai[q] = QString::fromUtf8(c.text);
            if (started)
                g.clickRight();
            else
                g.click(QStringLiteral("Command17"));
            started = true;
            ASSERT_EQ(Text1->toPlainText(),
                      QString::fromUtf8(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            testing_support::expectShowsWhole(Text1, c.typedLines, c.text + (" at " + sizeName));
        }
        while (g.form->engine().phase() == screens::GamePhase::Asking)
            g.clickRight();
        g.click(QStringLiteral("Label1"));
        testing_support::expectShowsWhole(Text1, 1, "the end text at " + sizeName);
    }
}

} // namespace

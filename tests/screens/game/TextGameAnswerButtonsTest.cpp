#include "TextGameTestSupport.h"

#include <QAction>
#include <QStyleOptionButton>

using text_game_testing::Questions;
using text_game_testing::TextGameUnderTest;

namespace {

// Each shown answer button's caption, at the font the button has, within its contents.
void expectCaptionsWhole(const TextGameUnderTest& g, const std::string& what) {
    const int B = g.form->engine().blockSize();
    for (int k = 1; k <= B; ++k) {
        QPushButton* button = g.button(k);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetricsF metrics(button->font(), button);
        const QString caption = button->text();
        EXPECT_LE(metrics.horizontalAdvance(caption), contents.width())
            << what << ": " << k << " " << caption.toStdString();
        EXPECT_LE(metrics.height(), contents.height()) << what << ": " << k << " " << caption.toStdString();
    }
}

Questions withAnswers(const std::vector<QString>& answers) {
    Questions questions;
    for (std::size_t i = 0; i < answers.size(); ++i)
        questions.push_back({QStringLiteral("問%1").arg(i + 1), answers[i]});
    return questions;
}

// The idle captions of the load and the answers of a game, for each of the three grids, at the
// design size and at the two presets.
TEST(TextGameAnswerButtons, CaptionsShowWhole) {
    const std::vector<Questions> sets = {
        withAnswers({"WWW", "赤", "mm", "緑", "白", "黒", "黄", "橙"}),
        withAnswers({"beautiful", "WASHINGTON", "とても長い答え", "北海道", "沖縄県", "mmmmmmmm", "ｱｲｳｴｵｶｷ",
                     "七つ目"}),
        withAnswers({"Mercury is the smallest planet", "金星は一番明るく見える惑星です", "Earth", "Mars",
                     "Jupiter", "Saturn", "Uranus", "Neptune is the farthest"}),
    };
    for (const Questions& questions : sets) {
        TextGameUnderTest g(questions);
        g.form->show();
        const std::string grid = std::to_string(g.d.set.Tate) + "x" + std::to_string(g.d.set.Yoko);
        expectCaptionsWhole(g, grid + " at load");
        g.startGame();
        expectCaptionsWhole(g, grid + " in a game");
        for (const char* preset : {"awase400", "awase480"}) {
            g.form->findChild<QAction*>(QString::fromLatin1(preset))->trigger();
            expectCaptionsWhole(g, grid + " at " + preset);
        }
    }
}

} // namespace

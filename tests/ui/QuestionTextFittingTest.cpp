#include "ui/QuestionTextFitting.h"

#include "support/LaidOutText.h"
#include "support/WidgetTestApplication.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <vector>

namespace {

using ui::BreakWarnings;

const QString kTwoBreaks = QStringLiteral("リターンの使用は２つ以内にして下さい｡(2つ使用中)");
const QString kMoreBreaks = QStringLiteral("リターンの使用は２つ以内にして下さい｡(３つ以上使用中)");

// A box 300 x 60 pixels with a margin of 5, whose rows are twice their type size tall; it
// records every size requested of it and lays out nothing: the text fits below `fitsBelow`.
struct ScriptedBox {
    std::function<double(double)> renders = [](double requested) { return requested; };
    double fitsBelow = 1000;
    std::vector<double> requests;

    ui::FittingBox box() {
        ui::FittingBox b;
        b.viewport = {300, 60};
        b.margin = 5;
        b.lineHeight = 2;
        b.fullWidth = 1;
        b.requestSize = [this](double size) {
            requests.push_back(size);
            return applied = renders(size);
        };
        b.layOut = [this] { return ui::LaidOutText{{applied < fitsBelow ? 0.0 : 1000.0}}; };
        return b;
    }

    double applied = 0;
};

QString units(int n, QChar c = QLatin1Char('A')) {
    return QString(n, c);
}

TEST(QuestionTextFitting, FirstSizeComesFromTheBoxAndItsFontsMeasures) {
    // The text may lie in 290 x 55 pixels (the bottom margin may be covered), a row is 2 pixels a
    // point, a full-width character 1.
    struct FirstCase {
        QString text;
        double firstRequest;
    };
    const FirstCase cases[] = {
        {units(4), 27.5},                                     // one short line: as tall as the box allows
        {units(200, QChar(0x3042)), 6.3},                     // 200 characters: sqrt(290 x 55 / 400) = 6.31
        {units(20) + "\n" + units(4), 13.7},                  // two rows: 55 / 4
        {units(80) + "\n" + units(4) + "\n" + units(2), 7.2}, // the longest line: 290 / 40
        {"A\nB\nC\nD\nE", 9.1},                               // more than three lines: as three, 55 / 6
    };
    for (const FirstCase& c : cases) {
        ScriptedBox scripted;
        const ui::QuestionTextFit fit = ui::fitQuestionText(c.text, scripted.box());
        ASSERT_FALSE(scripted.requests.empty()) << c.text.toStdString();
        EXPECT_NEAR(scripted.requests.front(), c.firstRequest, 1e-9) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(fit.size.value(), c.firstRequest);
    }
}

TEST(QuestionTextFitting, WarnsAboutLineBreaks) {
    struct WarningCase {
        QString text;
        BreakWarnings warnings;
        QString caption;
        bool beep;
    };
    const WarningCase cases[] = {
        {"問題", BreakWarnings::Editor, {}, false},
        {"問\n題", BreakWarnings::Player, {}, false},
        {"問\n題", BreakWarnings::Editor,
         QStringLiteral("リターンの使用は出来るだけ控えて下さい｡(1つ使用中)"), false},
        {"問\n題\n文", BreakWarnings::Player, kTwoBreaks, false},
        {"問\r\n題\r\n文", BreakWarnings::Player, kTwoBreaks, false},
        {"問\n題\n文", BreakWarnings::Editor,
         QStringLiteral("リターンの使用は２つ以内にして下さい｡(２つ使用中)"), false},
        {"問\n題\n文\nです", BreakWarnings::Player, kMoreBreaks, true},
        {"問\n題\n文\n\n\nです", BreakWarnings::Editor, kMoreBreaks, true},
    };
    for (const WarningCase& c : cases) {
        ScriptedBox scripted;
        const ui::QuestionTextFit fit = ui::fitQuestionText(c.text, scripted.box(), c.warnings);
        EXPECT_EQ(fit.caption, c.caption) << c.text.toStdString();
        EXPECT_EQ(fit.beep, c.beep) << c.text.toStdString();
        EXPECT_TRUE(fit.size.has_value());
    }
}

TEST(QuestionTextFitting, EmptyTextOrBoxLeavesTheFontAlone) {
    ScriptedBox scripted;
    EXPECT_FALSE(ui::fitQuestionText(QString(), scripted.box()).size.has_value());
    ui::FittingBox flat = scripted.box();
    flat.viewport = {300, 5}; // nothing left below the top margin
    const ui::QuestionTextFit fit = ui::fitQuestionText("問\n題\n文\nです", flat);
    EXPECT_FALSE(fit.size.has_value());
    EXPECT_EQ(fit.caption, kMoreBreaks);
    EXPECT_TRUE(scripted.requests.empty());
}

TEST(QuestionTextFitting, ShrinkStepsGrowUntilTheAppliedSizeDrops) {
    // The box renders only 26.5 and 30 points, whichever is nearer; the text fits below 28.
    ScriptedBox scripted;
    scripted.renders = [](double requested) { return requested >= 28.25 ? 30.0 : 26.5; };
    scripted.fitsBelow = 28;
    ui::FittingBox tall = scripted.box();
    tall.viewport = {300, 200}; // a first request of 97.5 points
    const ui::QuestionTextFit fit = ui::fitQuestionText(units(4), tall);
    const std::vector<double> expected = {97.5, 29.9, 29.8, 29.7, 29.6, 29.5, 29.4,
                                          29.3, 29.2, 29.1, 29.0, 28.5, 28.0};
    ASSERT_EQ(scripted.requests.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(scripted.requests[i], expected[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(fit.size.value(), 26.5);
}

TEST(QuestionTextFitting, EndsWhateverTheBoxReports) {
    // A box that never changes its size: one round of steps, then the fit gives up.
    ScriptedBox stuck;
    stuck.renders = [](double) { return 30.0; };
    stuck.fitsBelow = 0;
    EXPECT_DOUBLE_EQ(ui::fitQuestionText(units(200), stuck.box()).size.value(), 30);
    EXPECT_EQ(stuck.requests.size(), 1u + 14u);

    // A text that never fits: the sizes go down to 1 point and no further.
    ScriptedBox never;
    never.fitsBelow = 0;
    EXPECT_GE(ui::fitQuestionText(units(20), never.box()).size.value(), 1.0);
    for (double request : never.requests)
        EXPECT_GE(request, 1.0);

    // A box whose size creeps down by a hair at every request still lets the fit end.
    ScriptedBox creeping;
    double applied = 30;
    creeping.renders = [&applied](double) { return applied -= 1e-7; };
    creeping.fitsBelow = 0;
    EXPECT_LT(ui::fitQuestionText(units(20), creeping.box()).size.value(), 30);
}

struct WholeCase {
    const char* text;
    int typedLines;
};

const WholeCase kWholeCases[] = {
    {"weather の意味は？", 1},
    {"［出題準備］を押してから［スタート］して下さい", 1},
    {"終了しました　　　　　　　　　　　　　再度挑戦は［出題準備］後［スタート］", 1},
    {"日本で一番高い山の名前は何ですか。次の中から正しいものを一つ選び、その記号で答えなさい。", 1},
    {"次の英単語の意味は？\nbeautiful", 2},
    {"日本で一番高い山の名前は何ですか。\n次の中から選びなさい。", 2},
    {"一行目の問題文です\n二行目\n三行目はこの程度の長さ", 3},
    {"Which planet is\nthe largest\nof all?", 3},
};

// The game's question box at its design size, larger and smaller, and a tall editor box.
const QSizeF kBoxTwips[] = {{6972, 852}, {6972 * 1.44, 852 * 1.44}, {6972 / 1.2, 852 / 1.2}, {9000, 2400}};

TEST(QuestionTextFitting, FittedTextShowsWholeInRealBoxes) {
    testing_support::ensureWidgetApplication();
    for (const QSizeF& twips : kBoxTwips) {
        for (const WholeCase& c : kWholeCases) {
            const std::string what = std::string(c.text) + " in " + std::to_string(int(twips.width())) +
                                     " x " + std::to_string(int(twips.height()));
            QPlainTextEdit plain;
            plain.resize(ui::twips(twips.width()), ui::twips(twips.height()));
            plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            plain.setFont(ui::oldFont("標準明朝", 16.8));
            plain.setPlainText(QString::fromUtf8(c.text));
            const ui::QuestionTextFit fit = ui::fitQuestionText(&plain);
            ASSERT_TRUE(fit.size.has_value()) << what;
            EXPECT_DOUBLE_EQ(*fit.size, ui::appliedPointSize(plain.font())) << what;
            plain.show();
            testing_support::expectShowsWhole(&plain, c.typedLines, "plain " + what);
            testing_support::expectLargestThatShowsWhole(&plain, c.typedLines, "plain " + what);

            QTextEdit rich;
            rich.resize(ui::twips(twips.width()), ui::twips(twips.height()));
            rich.setFont(ui::oldFont("ＭＳ ゴシック", 12));
            rich.setPlainText(QString::fromUtf8(c.text));
            ASSERT_TRUE(ui::fitQuestionText(&rich).size.has_value()) << what;
            rich.show();
            testing_support::expectShowsWhole(&rich, c.typedLines, "rich " + what);
        }
    }
}

TEST(QuestionTextFitting, MoreThanThreeLinesShowTheirFirstThreeAsLargeAsThreeLines) {
    testing_support::ensureWidgetApplication();
    for (const char* text : {"一行目\n二行目\n三行目\n四行目", "問\n題\n文\nの\n五行"}) {
        for (const QSizeF& twips : kBoxTwips) {
            const std::string what = std::string(text) + " in " + std::to_string(int(twips.width()));
            QPlainTextEdit plain;
            plain.resize(ui::twips(twips.width()), ui::twips(twips.height()));
            plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            plain.setFont(ui::oldFont("標準明朝", 16.8));
            plain.setPlainText(QString::fromUtf8(text));
            ASSERT_TRUE(ui::fitQuestionText(&plain).beep) << what;
            plain.show();
            const int lines = int(QString::fromUtf8(text).count(u'\n')) + 1;
            testing_support::expectLargestThatShowsWhole(&plain, lines, what);
        }
    }
}

TEST(QuestionTextFitting, FitsOnEveryChangeOfTheText) {
    testing_support::ensureWidgetApplication();
    // A new size is no new change.
    QTextEdit rich;
    rich.resize(ui::twips(6972), ui::twips(852));
    rich.setFont(ui::oldFont("標準明朝", 16.8));
    int changes = 0;
    ui::QuestionTextFit warned;
    QObject::connect(&rich, &QTextEdit::textChanged, [&] {
        ++changes;
        warned = ui::fitQuestionText(&rich);
    });
    rich.setPlainText("一\n二\n三\n四");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(warned.beep);
    EXPECT_EQ(warned.caption, kMoreBreaks);
    EXPECT_DOUBLE_EQ(warned.size.value(), ui::appliedPointSize(rich.font()));
}

} // namespace

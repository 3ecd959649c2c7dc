#include "ui/QuestionTextFitting.h"

#include "support/WidgetTestApplication.h"
#include "ui/Fonts.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <vector>

namespace {

using ui::BreakWarnings;

const QString kTwoBreaks = QStringLiteral("リターンの使用は２つ以内にして下さい｡(2つ使用中)");
const QString kMoreBreaks = QStringLiteral("リターンの使用は２つ以内にして下さい｡(３つ以上使用中)");

// A box whose applied size is scripted; it records every size requested of it.
struct ScriptedBox {
    std::function<double(double)> renders = [](double requested) { return requested; };
    std::vector<double> requests;

    ui::RequestSize request() {
        return [this](double size) {
            requests.push_back(size);
            return renders(size);
        };
    }
};

QString units(int n, QChar c = QLatin1Char('A')) {
    return QString(n, c);
}

struct FitCase {
    QString text;
    double height;
    double firstRequest;
    double size;
};

TEST(QuestionTextFitting, OneLineShrinksUntilTheTextFits) {
    // In a box 300 points wide a row holds 10 full-width characters up to 300 / 10.5 = 28.57 pt.
    const FitCase cases[] = {
        {units(20), 41, 34.8, 28.5},                  // n = 10 on one row; the first size is 0.85 H
        {units(100, QChar(0x3042)), 200, 24.4, 21.2}, // n = 100: 8 rows of 13 at 21.2, 7 at 21.3
    };
    for (const FitCase& c : cases) {
        ScriptedBox box;
        const ui::QuestionTextFit fit = ui::fitQuestionText(300, c.height, c.text, box.request());
        ASSERT_TRUE(fit.size.has_value());
        EXPECT_NEAR(box.requests.front(), c.firstRequest, 1e-9);
        EXPECT_NEAR(*fit.size, c.size, 1e-6);
        EXPECT_EQ(fit.caption, QString());
        EXPECT_FALSE(fit.beep);
    }
}

TEST(QuestionTextFitting, MultiLineFitsTheLongestLine) {
    // Width 300: a longest line of 20 units fits up to 28.57 pt, one of 21 only up to 26.09 pt.
    const FitCase cases[] = {
        {units(20) + "\n" + units(4), 81, 34.4, 28.5},                     // two lines: H 0.85 / 2
        {units(20) + "\n" + units(4) + "\n" + units(10), 121, 34.2, 28.5}, // three lines: / 3
        {units(20) + "\r\n" + units(4) + "\r\n" + units(10), 121, 34.2, 28.5},
        {units(20) + "\r" + units(4) + "\r" + units(10), 121, 34.2, 28.5},
        {units(10) + "\n" + units(21), 81, 34.4, 26.0},
        // Beyond the second break the rest counts as one line, breaks included.
        {units(20) + "\n" + units(4) + "\n" + units(4) + "\n" + units(4), 121, 34.2, 28.5},
        {"A\nB\n" + units(10) + "\n" + units(10), 121, 34.2, 26.0},
    };
    for (const FitCase& c : cases) {
        ScriptedBox box;
        const ui::QuestionTextFit fit = ui::fitQuestionText(300, c.height, c.text, box.request());
        ASSERT_TRUE(fit.size.has_value()) << c.text.toStdString();
        EXPECT_NEAR(box.requests.front(), c.firstRequest, 1e-9) << c.text.toStdString();
        EXPECT_NEAR(*fit.size, c.size, 1e-6) << c.text.toStdString();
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
        ScriptedBox box;
        const ui::QuestionTextFit fit = ui::fitQuestionText(348.6, 42.6, c.text, box.request(), c.warnings);
        EXPECT_EQ(fit.caption, c.caption) << c.text.toStdString();
        EXPECT_EQ(fit.beep, c.beep) << c.text.toStdString();
        EXPECT_TRUE(fit.size.has_value());
    }
}

TEST(QuestionTextFitting, EmptyTextOrBoxLeavesTheFontAlone) {
    ScriptedBox box;
    EXPECT_FALSE(ui::fitQuestionText(300, 40, QString(), box.request()).size.has_value());
    const ui::QuestionTextFit flat = ui::fitQuestionText(300, 0, "問\n題\n文\nです", box.request());
    EXPECT_FALSE(flat.size.has_value());
    EXPECT_EQ(flat.caption, kMoreBreaks);
    EXPECT_TRUE(box.requests.empty());
}

TEST(QuestionTextFitting, ShrinkStepsGrowUntilTheAppliedSizeDrops) {
    // The box renders only 26.5 and 30 points, whichever is nearer.
    ScriptedBox box;
    box.renders = [](double requested) { return requested >= 28.25 ? 30.0 : 26.5; };
    const ui::QuestionTextFit fit = ui::fitQuestionText(300, 41, units(20), box.request());
    const std::vector<double> expected = {34.8, 29.9, 29.8, 29.7, 29.6, 29.5, 29.4,
                                          29.3, 29.2, 29.1, 29.0, 28.5, 28.0};
    ASSERT_EQ(box.requests.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(box.requests[i], expected[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(fit.size.value(), 26.5);
}

TEST(QuestionTextFitting, EndsWhateverTheBoxReports) {
    // A box that never changes its size: one round of steps, then the fit gives up.
    ScriptedBox stuck;
    stuck.renders = [](double) { return 30.0; };
    EXPECT_DOUBLE_EQ(ui::fitQuestionText(300, 41, units(200), stuck.request()).size.value(), 30);
    EXPECT_EQ(stuck.requests.size(), 1u + 14u);

    // A box too narrow for any size: the sizes go down to 1 point and no further.
    ScriptedBox exact;
    const ui::QuestionTextFit narrow = ui::fitQuestionText(1, 41, units(20), exact.request());
    EXPECT_GE(narrow.size.value(), 1.0);
    for (double request : exact.requests)
        EXPECT_GE(request, 1.0);

    // A box whose size creeps down by a hair at every request still lets the fit end.
    ScriptedBox creeping;
    double applied = 30;
    creeping.renders = [&applied](double) { return applied -= 1e-7; };
    EXPECT_LT(ui::fitQuestionText(1, 41, units(20), creeping.request()).size.value(), 30);
}

TEST(QuestionTextFitting, FitsRealBoxesWithTheSizeTheyApply) {
    testing_support::ensureWidgetApplication();
    QPlainTextEdit plain;
    plain.setFont(ui::oldFont("標準明朝", 16.8));
    plain.setPlainText("日本で一番高い山の名前は何ですか。\n次の中から選びなさい。");
    const ui::QuestionTextFit fit = ui::fitQuestionText(&plain, QSizeF(348.6, 42.6));
    ASSERT_TRUE(fit.size.has_value());
    EXPECT_GT(*fit.size, 1.0);
    EXPECT_LT(*fit.size, 42.6 * 0.85 / 2 + 1e-9);
    EXPECT_DOUBLE_EQ(*fit.size, ui::appliedPointSize(plain.font()));

    // Fitted on every change of the text, as the windows do: a new size is no new change.
    QTextEdit rich;
    rich.setFont(ui::oldFont("標準明朝", 16.8));
    int changes = 0;
    ui::QuestionTextFit warned;
    QObject::connect(&rich, &QTextEdit::textChanged, [&] {
        ++changes;
        warned = ui::fitQuestionText(&rich, QSizeF(348.6, 42.6));
    });
    rich.setPlainText("一\n二\n三\n四");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(warned.beep);
    EXPECT_EQ(warned.caption, kMoreBreaks);
    EXPECT_DOUBLE_EQ(warned.size.value(), ui::appliedPointSize(rich.font()));
}

} // namespace

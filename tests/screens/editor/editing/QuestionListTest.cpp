#include "screens/editor/editing/QuestionList.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include "core/QuestionSetFile.h"
#include "core/RecordWriter.h"

#include <gtest/gtest.h>

#include <optional>

using namespace screens;
using testing_support::ScriptedDialogs;

namespace {

class QuestionListTest : public ::testing::Test {
protected:
    // n questions Q1..Qn with the answers A1..An and i seconds each.
    void makeSet(int n, TimeValueCoding coding = TimeValueCoding::SecondsOnly) {
        set.Nmax = qint16(n);
        for (int i = 1; i <= n; ++i) {
            set.Mondai[i] = QStringLiteral("Q%1").arg(i);
            set.Kaito[i] = QStringLiteral("A%1").arg(i);
            set.Mochibyo[i] = qint16(i);
        }
        list.emplace(set, dialogs, coding);
        list->open();
    }
    QString question(int i) const { return set.Mondai[i] + u'/' + set.Kaito[i]; }
    QStringList questions() const {
        QStringList all;
        for (int i = 1; i <= set.Nmax; ++i)
            all << question(i);
        return all;
    }

    core::QuestionSet set;
    ScriptedDialogs dialogs;
    std::optional<QuestionList> list;
};

TEST_F(QuestionListTest, OpeningEmptiesTheSlotsAboveTheLastQuestion) {
    set.Mondai[4] = QStringLiteral("left over from a longer set");
    makeSet(3);
    list->add(12);
    EXPECT_EQ(question(4), u"/");
}

TEST_F(QuestionListTest, AnEmptySetOpensWithOneEmptyQuestion) {
    makeSet(0);
    EXPECT_EQ(set.Nmax, 1);
    EXPECT_EQ(question(1), u"/");
    EXPECT_EQ(set.Mochibyo[1], 12);
}

TEST_F(QuestionListTest, DeleteOnOneQuestionLeavesItUnchanged) {
    makeSet(1);
    list->remove();
    EXPECT_EQ(set.Nmax, 1);
    EXPECT_EQ(question(1), u"Q1/A1");
    EXPECT_EQ(set.Mochibyo[1], 1);
    EXPECT_TRUE(list->flags().contentChanged());
}

TEST_F(QuestionListTest, DeleteThenAddBringsTheQuestionBackLastWithTheUniformSeconds) {
    makeSet(4);
    list->jump(QStringLiteral("2"));
    list->remove();
    EXPECT_EQ(questions(), (QStringList{"Q1/A1", "Q3/A3", "Q4/A4"}));
    EXPECT_EQ(list->current(), 2);
    list->add(20);
    EXPECT_EQ(questions(), (QStringList{"Q1/A1", "Q3/A3", "Q4/A4", "Q2/A2"}));
    EXPECT_EQ(set.Mochibyo[4], 20);
    EXPECT_EQ(list->current(), 4);
    EXPECT_EQ(list->previous(), 2);
}

TEST_F(QuestionListTest, DeletingTheLastQuestionShowsTheNewLast) {
    makeSet(3);
    list->jump(QStringLiteral("3"));
    list->remove();
    EXPECT_EQ(set.Nmax, 2);
    EXPECT_EQ(list->current(), 2);
}

TEST_F(QuestionListTest, AddAt300SaysSoAndGivesQuestion300TheUniformSeconds) {
    makeSet(300);
    list->add(25);
    EXPECT_EQ(dialogs.messages, QStringList{kQuestionLimitMessage});
    EXPECT_EQ(set.Nmax, 300);
    EXPECT_EQ(list->current(), 300);
    EXPECT_EQ(question(300), u"Q300/A300");
    EXPECT_EQ(set.Mochibyo[300], 25);
}

TEST_F(QuestionListTest, AddingThe300thQuestionSaysNothing) {
    makeSet(299);
    list->add(25);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(set.Nmax, 300);
    EXPECT_EQ(list->current(), 300);
    EXPECT_EQ(set.Mochibyo[300], 25);
}

TEST_F(QuestionListTest, InsertPushesTheShownQuestionDownAndRefusesAt300) {
    makeSet(3);
    list->jump(QStringLiteral("2"));
    list->insert(15);
    EXPECT_EQ(questions(), (QStringList{"Q1/A1", "/", "Q2/A2", "Q3/A3"}));
    EXPECT_EQ(set.Mochibyo[2], 15);
    EXPECT_EQ(set.Mochibyo[3], 2);
    EXPECT_EQ(list->current(), 2);
    EXPECT_EQ(list->previous(), 3);

    makeSet(300);
    list->insert(15);
    EXPECT_EQ(set.Nmax, 300);
    EXPECT_EQ(question(1), u"Q1/A1");
    EXPECT_EQ(dialogs.messages, QStringList{kQuestionLimitMessage});
}

TEST_F(QuestionListTest, MovesStayWithinTheList) {
    makeSet(3);
    list->previousQuestion();
    EXPECT_EQ(list->current(), 1);
    list->next();
    list->next();
    list->next();
    EXPECT_EQ(list->current(), 3);
    EXPECT_EQ(list->previous(), 3);
    EXPECT_FALSE(list->flags().contentChanged());
}

TEST_F(QuestionListTest, JumpReadsTheBoxAsANumber) {
    makeSet(5);
    const std::pair<QString, int> cases[] = {{"", 1}, {"0", 1}, {"3", 3}, {"99", 5}, {"-2", 1}, {"x", 1}};
    for (const auto& [box, shown] : cases) {
        list->show(4);
        list->jump(box);
        EXPECT_EQ(list->current(), shown) << box.toStdString();
        EXPECT_EQ(list->previous(), 1) << "a jump leaves the previous question alone";
    }
}

TEST_F(QuestionListTest, UnifySecondsSetsEveryQuestionAndKeepsGraphicFigures) {
    makeSet(3);
    list->unifySeconds(9);
    EXPECT_EQ(set.Mochibyo[0], 9);
    EXPECT_EQ(set.Mochibyo[3], 9);
    EXPECT_TRUE(list->flags().contentChanged());

    makeSet(2, TimeValueCoding::FigureAndSeconds);
    set.Mochibyo[1] = 3015;
    set.Mochibyo[2] = 1010;
    list->unifySeconds(12);
    EXPECT_EQ(set.Mochibyo[1], 3012);
    EXPECT_EQ(set.Mochibyo[2], 1012);
}

TEST_F(QuestionListTest, DataClearLeavesOneEmptyQuestion) {
    makeSet(4);
    list->show(3);
    list->clearAll();
    EXPECT_EQ(set.Nmax, 1);
    EXPECT_EQ(list->current(), 1);
    EXPECT_EQ(question(1), u"/");
    EXPECT_EQ(set.Mochibyo[1], 12);
    EXPECT_EQ(set.Mochibyo[4], 12);
    EXPECT_FALSE(list->flags().contentChanged()) << "a text set's flags stay";

    makeSet(2, TimeValueCoding::FigureAndSeconds);
    set.Mochibyo[1] = 2012;
    list->clearAll();
    EXPECT_EQ(set.Mochibyo[1], 2012);
    EXPECT_TRUE(list->flags().contentChanged());
}

TEST_F(QuestionListTest, TheQuestionTextKeepsItsFigureSuffix) {
    makeSet(1);
    set.Mondai[1] = QStringLiteral("どこ<pic>zu01.bmp<pcd>1,2");
    core::SplitFigureSuffix(set, set.Mondai[1], 0);
    list->setQuestionText(QStringLiteral("ここはどこ"));
    EXPECT_EQ(set.Mondai[1], u"ここはどこ<pic>zu01.bmp<pcd>1,2");
}

TEST(ChangeFlagsTest, ContentAndSettingsAreKeptApart) {
    ChangeFlags flags;
    flags.countSettingChange();
    flags.markContentChanged();
    flags.countSettingChange();
    EXPECT_EQ(flags.value(), 1002);
    flags.markContentChanged();
    EXPECT_EQ(flags.value(), 1002);
    flags.clearSettings();
    EXPECT_EQ(flags.value(), 1000);
    flags.countSettingChange();
    flags.clearContent();
    EXPECT_EQ(flags.value(), 1);
    for (int i = 0; i < 2000; ++i)
        flags.countSettingChange();
    EXPECT_FALSE(flags.contentChanged()) << "the count never spills into the content part";
}

TEST(DoubleQuoteTest, BecomesAnApostrophe) {
    EXPECT_EQ(core::withoutDoubleQuotes(QStringLiteral("say \"hi\" ”")), u"say 'hi' ”");
}

} // namespace

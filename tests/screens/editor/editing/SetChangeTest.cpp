#include "screens/editor/editing/SetChange.h"
#include "screens/editor/editing/QuestionList.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include "core/QuestionSetFile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace screens;

namespace {

// Three questions, the first with two answer areas in the working list.
core::QuestionSet threeQuestions() {
    core::QuestionSet set;
    set.Nmax = 3;
    set.Taitoru = core::FieldValue::number(7); // an unquoted title stays a number
    set.Janru = core::FieldValue::text(QStringLiteral("色"));
    set.GraphNum = 1;
    set.ZukeiList = QStringLiteral("map     ");
    const char* answers[] = {"赤", "青", "緑"};
    for (int i = 1; i <= 3; ++i) {
        set.Mondai[i] = QStringLiteral("問%1").arg(i);
        set.Kaito[i] = QString::fromUtf8(answers[i - 1]);
        set.Mochibyo[i] = qint16(1000 + 10 * i);
    }
    core::ParseAreaString(set, QStringLiteral("11001100120012002100210022002200"));
    return set;
}

bool sameContent(const core::QuestionSet& a, const core::QuestionSet& b) {
    const SetContent x = SetContent::of(a);
    const SetContent y = SetContent::of(b);
    return x.heading == y.heading && x.Mochibyo == y.Mochibyo && x.Kaito == y.Kaito && x.Mondai == y.Mondai;
}

} // namespace

// Every kind of step the editors make: the change taken from the set before and after it puts
// back exactly the one or the other, the recovery slot and the working list included.
TEST(SetChange, UndoAndRedoPutBackEitherSide) {
    testing_support::ScriptedDialogs dialogs;
    struct Step {
        const char* name;
        std::function<void(core::QuestionSet&, QuestionList&)> make;
    };
    const Step steps[] = {
        {"add", [](auto&, QuestionList& list) { list.add(12); }},
        {"insert", [](auto&, QuestionList& list) { list.insert(12); }},
        {"remove", [](auto&, QuestionList& list) { list.remove(); }},
        {"remove then add", [](auto&, QuestionList& list) { list.remove(), list.add(5); }},
        {"unify seconds", [](auto&, QuestionList& list) { list.unifySeconds(20); }},
        {"clear", [](auto&, QuestionList& list) { list.clearAll(); }},
        {"answer", [](auto&, QuestionList& list) { list.setAnswer(QStringLiteral("朱")); }},
        {"title",
         [](core::QuestionSet& set, auto&) { set.Taitoru = core::FieldValue::text(QStringLiteral("題")); }},
        {"figures", [](core::QuestionSet& set, auto&) { set.GraphNum = 0, set.ZukeiList.clear(); }},
        {"working list", [](core::QuestionSet& set, auto&) { set.AreaMax = -1; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        core::QuestionSet set = threeQuestions();
        QuestionList list(set, dialogs, TimeValueCoding::FigureAndSeconds);
        list.show(2);
        const core::QuestionSet before = set;
        const SetContent was = SetContent::of(set);
        step.make(set, list);
        const core::QuestionSet after = set;
        const SetChange change = SetChange::between(was, SetContent::of(set));
        ASSERT_FALSE(change.isEmpty());
        change.undo(set);
        EXPECT_TRUE(sameContent(set, before));
        change.redo(set);
        EXPECT_TRUE(sameContent(set, after));
    }
}

TEST(SetChange, AreasBeyondTheWorkingListAreNoChange) {
    core::QuestionSet set = threeQuestions();
    const SetContent was = SetContent::of(set);
    set.AreaX1[5] = 1234; // a slot past AreaMax, as a drag too short to keep leaves it
    EXPECT_TRUE(SetChange::between(was, SetContent::of(set)).isEmpty());
}

// Typing merged into one step: the slot as before the first key, as after the last, and a
// change typed back to what it was is no change at all.
TEST(SetChange, AbsorbingKeepsTheFirstBeforeAndTheLastAfter) {
    core::QuestionSet set = threeQuestions();
    const SetContent start = SetContent::of(set);
    set.Kaito[1] = QStringLiteral("朱");
    const SetContent middle = SetContent::of(set);
    set.Kaito[1] = QStringLiteral("朱色");
    set.Kaito[3] = QStringLiteral("若葉");
    SetChange typed = SetChange::between(start, middle);
    typed.absorb(SetChange::between(middle, SetContent::of(set)));

    typed.undo(set);
    EXPECT_TRUE(sameContent(set, threeQuestions()));
    typed.redo(set);
    EXPECT_EQ(set.Kaito[1], u"朱色");
    EXPECT_EQ(set.Kaito[3], u"若葉");

    const SetContent now = SetContent::of(set);
    set.Kaito[1] = QStringLiteral("赤");
    set.Kaito[3] = QStringLiteral("緑");
    typed.absorb(SetChange::between(now, SetContent::of(set)));
    EXPECT_TRUE(typed.isEmpty());
}

#include "screens/editor/editing/FigureAreaModel.h"

#include "core/AreaEditing.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using screens::FigureAreaModel;
using screens::Redraw;
using screens::WriteMode;

namespace {

constexpr QSize kPicture(400, 200);

// An editor on a 400 x 200 picture whose rebuilt string and change marks are kept.
struct EditorFixture {
    core::QuestionSet set;
    testing_support::ScriptedDialogs dialogs;
    FigureAreaModel editor{set, dialogs, QStringLiteral("解答データ無し")};
    QString stored;
    int changes = 0;

    EditorFixture() {
        editor.setHooks({[this](const QString& s) { stored = s; }, [this] { ++changes; }});
        editor.setPictureSize(kPicture);
    }
    void drag(QPoint from, QPoint to) {
        editor.press(from);
        editor.move(to);
        editor.release(to);
    }
    // A mask of the kind selector, one grid cell of 40 x 20 at column c.
    void mask(int selector, int c) {
        editor.selectKind(selector);
        drag(QPoint(40 * c, 0), QPoint(40 * c + 30, 15));
    }
};

} // namespace

TEST(FigureAreaModel, ADragBecomesAnAnswerAreaWithItsCornersInOrder) {
    EditorFixture f;
    // From (75 %, 50 %) up and left to (25 %, 10 %).
    f.editor.press(QPoint(300, 100));
    f.editor.move(QPoint(100, 20));
    EXPECT_EQ(f.editor.takeRubberBox(), QRect(QPoint(100, 20), QPoint(300, 100)));
    EXPECT_TRUE(f.editor.takeCaption().has_value());
    f.editor.release(QPoint(100, 20));
    EXPECT_EQ(f.stored, "1250110017501500");
    EXPECT_EQ(f.editor.text11(), "Box 1=1250110017501500");
    EXPECT_EQ(f.editor.takeRedraw(), Redraw::InPlace);
    EXPECT_EQ(f.changes, 1);
}

TEST(FigureAreaModel, ShortDragsAddNothing) {
    struct Case {
        QPoint to;
        bool adds;
    };
    const Case cases[] = {
        {{105, 150}, false}, {{150, 105}, false}, // 5 units in one direction
        {{109, 190}, false}, {{110, 110}, true},  {{90, 90}, true}, {{100, 100}, false}, // a click
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.drag(QPoint(100, 100), c.to);
        EXPECT_EQ(f.set.AreaMax, c.adds ? 0 : -1) << c.to.x() << "," << c.to.y();
        EXPECT_EQ(f.stored.size(), c.adds ? 16 : 0);
    }
}

TEST(FigureAreaModel, MasksCarryTheirKindAndNumber) {
    EditorFixture f;
    f.editor.selectKind(2); // kind 4
    EXPECT_EQ(f.editor.mode(), WriteMode::Mask);
    EXPECT_EQ(f.editor.modeLabel().caption, "ﾏｽｸ域");
    EXPECT_EQ(f.editor.modeLabel().backColor, 0xFF0000u); // blue
    f.drag(QPoint(0, 0), QPoint(40, 40));
    EXPECT_EQ(f.set.AreaX1[0], 4000);
    EXPECT_EQ(f.set.AreaY1[0], 1000);
    f.editor.selectKind(0); // kind 2
    f.drag(QPoint(100, 100), QPoint(200, 150));
    EXPECT_EQ(f.set.AreaX1[1], 2250);
    EXPECT_GE(f.set.AreaY1[1], 2000);
    EXPECT_LE(f.set.AreaY1[1], 2999);
    EXPECT_EQ(f.editor.maskCount(), 2);
    EXPECT_EQ(f.stored, "4000100011001200"
                        "2250250015001750");
}

TEST(FigureAreaModel, HoldsThirtyAreasAndNineMasks) {
    EditorFixture f;
    for (int i = 0; i < 30; ++i)
        f.drag(QPoint(10, 10), QPoint(50, 50));
    EXPECT_TRUE(f.dialogs.messages.isEmpty());
    f.editor.takeRedraw();
    f.drag(QPoint(10, 10), QPoint(50, 50));
    EXPECT_EQ(f.dialogs.messages, QStringList({"30個を越える解答領域は指定できません"}));
    EXPECT_EQ(f.set.AreaMax, 29);
    EXPECT_EQ(f.stored.size(), 30 * 16);
    EXPECT_EQ(f.editor.takeRedraw(), Redraw::Centred);

    EditorFixture m;
    for (int c = 0; c < 9; ++c)
        m.mask(c % 7, c);
    EXPECT_EQ(m.editor.maskCount(), 9);
    const QString nine = m.stored;
    m.mask(0, 9); // a tenth mask is not taken, without a word
    EXPECT_EQ(m.stored, nine);
    EXPECT_EQ(m.set.AreaMax, 8);
    EXPECT_TRUE(m.dialogs.messages.isEmpty());
}

TEST(FigureAreaModel, EraseModeRemovesTheAreasUnderAClick) {
    EditorFixture f;
    f.drag(QPoint(40, 40), QPoint(200, 100));
    f.drag(QPoint(120, 60), QPoint(300, 150));
    f.drag(QPoint(320, 160), QPoint(390, 190));
    f.editor.clickWriteMode();
    ASSERT_EQ(f.editor.mode(), WriteMode::Erase);
    EXPECT_EQ(f.editor.modeLabel().caption, "消去");
    f.drag(QPoint(150, 80), QPoint(150, 80)); // inside the first two
    EXPECT_EQ(f.stored, "1800180019751950");
    f.editor.press(QPoint(350, 170));
    f.editor.release(QPoint(350, 170));
    EXPECT_EQ(f.stored, "");
    EXPECT_EQ(f.editor.text11(), "解答データ無し");
}

TEST(FigureAreaModel, DeletingMaskOneOfThreeRenumbersTheOthers) {
    EditorFixture f;
    f.mask(0, 0);
    f.mask(1, 1);
    f.mask(2, 2);
    f.editor.takeRedraw();
    f.editor.clickMask(1); // not in erase mode: nothing
    EXPECT_EQ(f.set.AreaMax, 2);
    f.editor.doubleClickMask(1);
    EXPECT_EQ(f.editor.mode(), WriteMode::Erase);
    EXPECT_EQ(f.stored, "3100100011751075"
                        "4200200012751075");
    EXPECT_EQ(f.editor.maskCount(), 2);
    EXPECT_EQ(f.editor.takeRedraw(), Redraw::Centred);
    f.editor.doubleClickMask(1); // the second half of a double click in erase mode
    EXPECT_EQ(f.set.AreaMax, 1);
    f.editor.clickMask(5); // no such mask
    EXPECT_EQ(f.set.AreaMax, 1);
    f.editor.clickMask(2);
    EXPECT_EQ(f.stored, "3100100011751075");
    EXPECT_EQ(f.editor.maskCount(), 1);
}

TEST(FigureAreaModel, WriteModeLabelAndKindSelectors) {
    struct Case {
        int areas;
        WriteMode from, to;
    };
    const Case cases[] = {{0, WriteMode::Answer, WriteMode::Answer},
                          {1, WriteMode::Answer, WriteMode::Answer},
                          {2, WriteMode::Answer, WriteMode::Erase},
                          {2, WriteMode::Erase, WriteMode::Answer},
                          {2, WriteMode::Mask, WriteMode::Answer}};
    for (const Case& c : cases) {
        EditorFixture f;
        for (int i = 0; i < c.areas; ++i)
            f.drag(QPoint(10, 10), QPoint(50, 50));
        if (c.from == WriteMode::Mask)
            f.editor.selectKind(3);
        if (c.from == WriteMode::Erase) {
            f.editor.clickWriteMode();
            ASSERT_EQ(f.editor.mode(), WriteMode::Erase);
        }
        f.editor.clickWriteMode();
        EXPECT_EQ(f.editor.mode(), c.to) << c.areas;
    }
    EditorFixture f;
    EXPECT_EQ(f.editor.modeLabel().backColor, 0xC0E0FFu);
    const quint32 selectorColours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00, 0xFFFFFF, 0xFFFFFF};
    for (int k = 0; k < 7; ++k) {
        f.editor.selectKind(k);
        EXPECT_EQ(f.editor.kind(), k + 2);
        EXPECT_EQ(f.editor.modeLabel().backColor, selectorColours[k]) << k;
    }
}

TEST(FigureAreaModel, ARedrawTakesTheKindOfTheLastAreaOutsideMaskMode) {
    EditorFixture f;
    f.editor.read("1100110015001500"
                  "5300130014001400");
    EXPECT_EQ(f.editor.takeRedraw(), Redraw::Centred);
    EXPECT_EQ(f.editor.kind(), 5);
    EXPECT_EQ(f.editor.maskCount(), 1);
    EXPECT_EQ(f.editor.text11(), "Box 2=5300130014001400");

    // In mask mode the selected kind stays, so the next mask is not drawn as an answer area.
    f.editor.selectKind(1);
    f.editor.read("1100110015001500");
    f.editor.resetMasks();
    EXPECT_EQ(f.editor.kind(), 3);
    f.drag(QPoint(0, 100), QPoint(40, 140));
    EXPECT_EQ(f.set.AreaX1[1], 3000);
}

TEST(FigureAreaModel, RemoveAllEmptiesTheWorkingList) {
    EditorFixture f;
    f.mask(0, 0);
    f.editor.removeAll();
    EXPECT_EQ(f.set.AreaMax, -1);
    EXPECT_EQ(f.editor.mode(), WriteMode::Answer);
    EXPECT_EQ(f.editor.kind(), 1);
    EXPECT_EQ(f.editor.maskCount(), 0);
    EXPECT_EQ(f.editor.text11(), "解答データ無し");
    EXPECT_EQ(f.stored, "2000100010751075"); // the answer string follows at the next change
}

TEST(FigureAreaModel, NothingIsDrawnWithoutAPicture) {
    EditorFixture f;
    f.editor.setPictureSize({});
    f.drag(QPoint(10, 10), QPoint(100, 100));
    EXPECT_EQ(f.set.AreaMax, -1);
    EXPECT_EQ(f.changes, 0);
}

#include "screens/home/FontWindow.h"
#include "screens/home/FontList.h"
#include "support/QStringPrinter.h"
#include "support/WidgetTestApplication.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using screens::FontWindow;

TEST(FontList, KeepsDoubleByteNamesOnceInTheOrderMet) {
    // Five characters over the 30 that are kept. The expected entry is 30 characters without the
    // "@", so the prefix does not count towards the limit.
    const QString longName = QString(35, QChar(0x660E)); // 35 × 明
    const QStringList names = {
        "DejaVu Sans", "ＭＳ 明朝", "@ＭＳ 明朝", "ｱｲｳｴｵ", "@ＭＳ ゴシック", "ＭＳ ゴシック", "@" + longName,
    };
    QList<int> progress;
    const QStringList collected = screens::collectFontNames(names, [&](int passed) { progress << passed; });
    // Half-width katakana are single bytes: such a name does not count as Japanese-named.
    EXPECT_EQ(collected, (QStringList{"ＭＳ 明朝", "ＭＳ ゴシック", longName.left(30)}));
    // The values are zero-based positions in the input. Positions 0 (Latin) and 3 (half-width)
    // report nothing, while repeats such as 2 and 5 still report although they add no entry.
    EXPECT_EQ(progress, (QList<int>{1, 2, 4, 5, 6}));
}

TEST(FontList, TakesLatinNamedFamiliesThatWriteJapanese) {
    const QStringList names = {"DejaVu Sans", "Noto Sans CJK JP", "ＭＳ 明朝", "Noto Serif CJK JP"};
    const auto writesJapanese = [](const QString& name) { return name.contains("CJK"); };
    // The predicate rejects ＭＳ 明朝, which is listed all the same: a double-byte name qualifies by
    // itself. The empty progress callback must be accepted.
    EXPECT_EQ(screens::collectFontNames(names, {}, writesJapanese),
              (QStringList{"Noto Sans CJK JP", "ＭＳ 明朝", "Noto Serif CJK JP"}));
}

TEST(FontList, LeavesOutTheCjkFamiliesDrawnForChineseOrKorean) {
    // Every one of them covers Japanese; only the JP ones are drawn for it.
    const QStringList names = {"Noto Sans CJK SC",      "Noto Sans CJK JP",      "Noto Serif CJK TC",
                               "Noto Sans Mono CJK HK", "Noto Serif CJK KR",     "Droid Sans Fallback",
                               "Source Han Sans K",     "Noto Sans Mono CJK JP", "IPAGothic"};
    // The predicate accepts everything here, so the omissions come from the names alone. IPAGothic
    // stays because it carries no region.
    EXPECT_EQ(screens::collectFontNames(names, {}, [](const QString&) { return true; }),
              (QStringList{"Noto Sans CJK JP", "Noto Sans Mono CJK JP", "IPAGothic"}));
}

TEST(FontList, MessageIsWholeShortlyBeforeTheEnd) {
    const QString& m = screens::kFontListMessage;
    EXPECT_EQ(screens::fontListProgress(0, 100), "");
    // The share done is stretched by 1.03 and truncated to whole characters: 50 of 100 shows 51.5
    // % of the message.
    EXPECT_EQ(screens::fontListProgress(50, 100), m.left(qsizetype(m.size() * 0.5 * 1.03)));
    // 98 of 100 gives 100.94 %, which is already the whole text; 97 would give 99.91 %.
    EXPECT_EQ(screens::fontListProgress(98, 100), m);
    EXPECT_EQ(screens::fontListProgress(0, 0), "");
}

class FontWindowTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ensureWidgetApplication(); }

    std::unique_ptr<FontWindow> makeWindow(QStringList families) {
        // The callback counts its calls in the fixture, which lets a test see whether reopening
        // asks for the families again.
        return std::make_unique<FontWindow>(d, [this, families] {
            ++builds;
            return families;
        });
    }
    // Looks a widget up by its object name, so renaming one in the window breaks these tests at
    // run time, not at compile time.
    template <typename T> T* child(FontWindow& w, const char* name) {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The rectangle is in viewport coordinates, which is why the clicks are sent to
    // list->viewport() and not to the list itself.
    QPoint itemCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

    core::SharedData d;
    int builds = 0;
    const QStringList families = {"DejaVu Sans", "ＭＳ 明朝", "@ＭＳ 明朝", "ＭＳ ゴシック"};
};

TEST_F(FontWindowTest, OkWithoutAClickTakesTheFirstEntryAndTheListIsBuiltOnce) {
    auto w = makeWindow(families);
    QSignalSpy chosen(w.get(), &FontWindow::fontChosen);
    w->open();
    auto* list = child<QListWidget>(*w, "List1");
    // Four families give two rows: the Latin one is dropped and "@ＭＳ 明朝" merges with ＭＳ 明朝.
    ASSERT_EQ(list->count(), 2);
    EXPECT_FALSE(child<QPlainTextEdit>(*w, "Text1")->isVisible());

    QTest::mouseClick(child<QPushButton>(*w, "Command2"), Qt::LeftButton);
    EXPECT_EQ(d.ChosenFont, "ＭＳ 明朝");
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(w->isVisible());

    w->open();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(list->count(), 2);
}

TEST_F(FontWindowTest, ClickOnlyPreviewsAndOkTakesTheNameClicked) {
    auto w = makeWindow(families);
    w->open();
    auto* list = child<QListWidget>(*w, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre(list, 1));
    auto* sample = child<QLabel>(*w, "Label11");
    EXPECT_EQ(sample->text(), "ＭＳ ゴシック");
    EXPECT_EQ(sample->font().family(), "ＭＳ ゴシック");
    EXPECT_EQ(d.ChosenFont, "");
    EXPECT_TRUE(w->isVisible());

    QTest::mouseClick(child<QPushButton>(*w, "Command2"), Qt::LeftButton);
    EXPECT_EQ(d.ChosenFont, "ＭＳ ゴシック");
}

// The arrow keys move the highlight as a click does: ＯＫ takes the name highlighted.
TEST_F(FontWindowTest, ArrowKeysPreviewAndOkTakesTheNameHighlighted) {
    auto w = makeWindow(families);
    w->open();
    auto* list = child<QListWidget>(*w, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre(list, 0));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(child<QLabel>(*w, "Label11")->text(), "ＭＳ ゴシック");
    QTest::mouseClick(child<QPushButton>(*w, "Command2"), Qt::LeftButton);
    EXPECT_EQ(d.ChosenFont, "ＭＳ ゴシック");

    w->open();
    QTest::keyClick(list, Qt::Key_Up);
    QTest::mouseClick(child<QPushButton>(*w, "Command2"), Qt::LeftButton);
    EXPECT_EQ(d.ChosenFont, "ＭＳ 明朝");
}

TEST_F(FontWindowTest, DoubleClickChoosesAndCancelKeepsTheChoice) {
    auto w = makeWindow(families);
    QSignalSpy chosen(w.get(), &FontWindow::fontChosen);
    w->open();
    auto* list = child<QListWidget>(*w, "List1");
    // The platform delivers the first click of a double click as a click of its own.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre(list, 1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, itemCentre(list, 1));
    EXPECT_EQ(d.ChosenFont, "ＭＳ ゴシック");
    EXPECT_FALSE(w->isVisible());

    w->open();
    // Previews the other row first, so that a cancel which wrongly stored the preview would show
    // up as ＭＳ 明朝.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre(list, 0));
    QTest::mouseClick(child<QPushButton>(*w, "Command3"), Qt::LeftButton);
    EXPECT_EQ(d.ChosenFont, "ＭＳ ゴシック");
    // Still the one signal from the double click; neither the single clicks nor the cancel adds
    // another.
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FontWindowTest, WithoutJapaneseNamedFontsOkLeavesTheChoiceEmpty) {
    auto w = makeWindow({"DejaVu Sans", "Latin Only Sans"});
    w->open();
    EXPECT_EQ(child<QListWidget>(*w, "List1")->count(), 0);
    QTest::mouseClick(child<QPushButton>(*w, "Command2"), Qt::LeftButton);
    EXPECT_EQ(d.ChosenFont, "");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FontWindowTest, TheInstalledFontsListedAreTheJapaneseOnes) {
    // On this machine's own fonts: the Noto CJK families of every region are installed.
    FontWindow w(d);
    w.open();
    const auto* list = child<QListWidget>(w, "List1");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    EXPECT_TRUE(shown.contains("Noto Sans CJK JP")) << shown.join(", ").toStdString();
    for (const QString& name : shown)
        EXPECT_TRUE(!name.contains("CJK") || name.endsWith(" JP")) << name.toStdString();
}

} // namespace

/*
 * Checks which installed families the old font names end up in, and how point sizes are set and
 * read back. Families are compared through QFontInfo, which reports the font Qt really matched,
 * while QFont would only repeat the request.
 */
#include "ui/Fonts.h"
#include "support/WidgetTestApplication.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(Fonts, OldNamesShowInTheNotoFamilies) {
    testing_support::ensureWidgetApplication();
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains("Noto Serif CJK JP") || !installed.contains("Noto Sans CJK JP"))
        GTEST_SKIP() << "the Noto CJK fonts are not installed";

    for (const char* name : {"標準明朝", "ＭＳ 明朝", "ＭＳ Ｐ明朝"})
        EXPECT_EQ(QFontInfo(ui::oldFont(name, 12)).family(), "Noto Serif CJK JP") << name;
    for (const char* name : {"ＭＳ ゴシック", "System"})
        EXPECT_EQ(QFontInfo(ui::oldFont(name, 12)).family(), "Noto Sans CJK JP") << name;
    EXPECT_TRUE(QFontInfo(ui::oldFont("ＭＳ 明朝", 12, true)).bold());
    EXPECT_TRUE(ui::hasJapaneseFont());
    EXPECT_EQ(ui::missingFontsText(), QString());
}

TEST(Fonts, AppliedSizeIsReadBackAndNeverZero) {
    testing_support::ensureWidgetApplication();
    QLabel label;
    label.setFont(ui::oldFont("ＭＳ 明朝", 16.8));
    EXPECT_NEAR(ui::appliedPointSize(label.font()), 16.8, 0.75); // within a pixel at 96 dpi
    const double applied = ui::applyPointSize(&label, 24);
    EXPECT_NEAR(applied, 24, 0.75);
    // Zero and negative sizes leave the 24 point setting in force: the call returns the size
    // already applied, so the comparison with the first result can be exact.
    EXPECT_DOUBLE_EQ(ui::applyPointSize(&label, 0), applied);
    EXPECT_DOUBLE_EQ(ui::applyPointSize(&label, -3), applied);
}

} // namespace

#include "ui/Fonts.h"
#include "support/WidgetTestApplication.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(Fonts, OldNamesShowInTheIpaFamilies) {
    testing_support::ensureWidgetApplication();
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"IPAMincho", "IPAPMincho", "IPAGothic"})
        if (!installed.contains(family))
            GTEST_SKIP() << family << " is not installed";

    const std::pair<const char*, const char*> cases[] = {
        {"標準明朝", "IPAMincho"},      {"ＭＳ 明朝", "IPAMincho"}, {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ＭＳ ゴシック", "IPAGothic"}, {"System", "IPAGothic"},
    };
    for (const auto& [name, family] : cases) {
        const QFont font = ui::oldFont(name, 12);
        EXPECT_EQ(QFontInfo(font).family(), family) << name;
        // A line about one em high, as the windows are laid out for (Noto CJK's is 1.44 em).
        EXPECT_LT(QFontMetricsF(font).lineSpacing(), 1.15 * QFontInfo(font).pixelSize()) << name;
    }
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

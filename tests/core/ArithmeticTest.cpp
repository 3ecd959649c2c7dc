/*
 * Pins down the rounding, number texts and half-width string functions of core with one example
 * for each rule.
 */
#include "core/Arithmetic.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Arithmetic, RoundsHalfToEvenAndCountsHalfWidthUnits) {
    EXPECT_EQ(nearest(2.5), 2);
    EXPECT_EQ(nearest(3.5), 4);
    EXPECT_EQ(nearest(-60.5), -60);
    // Int rounds down, not towards zero.
    EXPECT_EQ(Int(-1.5), -2);
    EXPECT_EQ(NumText(8), QStringLiteral(" 8"));
    EXPECT_EQ(NumText(-3), QStringLiteral("-3"));
    EXPECT_EQ(plainNumber(27.45), QStringLiteral("27.45"));
    EXPECT_EQ(plainNumber(12 - 0.8 - 8 / 200.0), QStringLiteral("11.16")); // fifteen digits, not seventeen
    EXPECT_EQ(plainNumber(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(plainNumber(26.5), QStringLiteral("26.5"));
    // Half-width characters count 1 and full-width ones 2: 1 + 1 + 2 + 2 + 1.
    EXPECT_EQ(halfWidthLength(QStringLiteral("ｱｲ東京a")), 7);
    EXPECT_EQ(leftHalfWidth(QStringLiteral("東京都"), 3), QStringLiteral("東"));
    // Positions start at 1; abc<pic> fills 1 to 8.
    EXPECT_EQ(midHalfWidth(QStringLiteral("abc<pic>zu"), 9), QStringLiteral("zu"));
    EXPECT_EQ(findHalfWidth(QStringLiteral("問題<pic>"), QStringLiteral("<pic>")), 5);
    EXPECT_EQ(textValue(QStringLiteral("   120    ")), 120);
    EXPECT_EQ(textValue(QString()), 0);
}

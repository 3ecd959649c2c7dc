#include "ui/AnswerFitting.h"

#include <gtest/gtest.h>

namespace {

struct AnswerCase {
    const char* answer;
    double expected;
};

TEST(AnswerFitting, WidthRuleCappedByHeightOnTheDesignButton) {
    // 3015 x 495 twips; the height rule gives 495 / 25 = 19.8.
    const AnswerCase cases[] = {
        {"abc", 19.8}, // 3015 / 3 / 10.5 = 95.7, capped
        {"", 19.8},    // nothing to divide by: the height rule alone
        {"0123456789012345678901234567890123456789", 3015.0 / 40 / 10.5},
        {"ｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺ", 3015.0 / 40 / 10.5}, // half-width kana
        {"あいうえおかきくけこあいうえおかきくけこ", 3015.0 / 40 / 10.5}, // full-width count 2
    };
    for (const AnswerCase& c : cases)
        EXPECT_NEAR(ui::answerFontSize(QString::fromUtf8(c.answer), 3015, 495), c.expected, 1e-9) << c.answer;
}

} // namespace

// Tests of reading the number at the start of the score file's first line.
#include "state/LeadingNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// "12.5" gives 12 and "13.5" gives 14, so halves round to even. Blanks and tabs inside the number
// are skipped, so " 8 5\t0\n" gives 850. "d" serves as an exponent letter like "e". An exponent
// with no digits is ignored, so "1e+" gives 1. Reading stops at a second point, so "1.2.3" gives
// 1.
TEST(LeadingNumberTest, ReadsTheNumberTheLineBeginsWith) {
    const struct {
        const char* line;
        int32_t number;
    } cases[] = {
        {" 850", 850},
        {"850", 850},
        {"12.5", 12},
        {"13.5", 14},
        {"7kg", 7},
        {"-30", -30},
        {"+7", 7},
        {" 8 5\t0\n", 850},
        {"1.5E2", 150},
        {"2d1", 20},
        {"25e-1", 2},
        {"1e", 1},
        {"1e+", 1},
        {"1E+x", 1},
        {"1.2.3", 1},
        {"3e2.5", 300},
        {".5", 0},
        {"-.5", 0},
        {"5.", 5},
        {"1e-999", 0},
        {"0000850", 850},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648.5", std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingNumber(c.line), c.number) << '"' << c.line << '"';
    }
}

TEST(LeadingNumberTest, ALineWithoutANumberCountsAsZero) {
    // A line with no leading digit gives 0. This covers a bare sign, a bare point, a doubled sign,
    // a leading exponent letter and full-width digits.
    for (const char* line : {"", "abc", "-", ".", "+.", "--5", "e5", "８５０"}) {
        EXPECT_EQ(leadingNumber(line), 0) << '"' << line << '"';
    }
}

// Values outside the int32 range after rounding give nullopt rather than a clamped value. For
// instance, "2147483647.5" rounds to even as 2147483648, one past the maximum.
TEST(LeadingNumberTest, RefusesNumbersOutsideTheThirtyTwoBitRange) {
    for (const char* line : {"2147483648", "2147483647.5", "-2147483649", "1E10", "1e400", "-1e400",
                             "1e99999999999999999999"}) {
        EXPECT_EQ(leadingNumber(line), std::nullopt) << '"' << line << '"';
    }
}

} // namespace

// The number rules that every screen uses: rounding, whole division and number-to-text.
#include "state/Numbers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr double kInt32Min = std::numeric_limits<int32_t>::min();
constexpr double kInt32Max = std::numeric_limits<int32_t>::max();

// Rounding comes first, so 2147483647.4 passes and 2147483647.6 throws; the negated test also
// throws for NaN, which fails both comparisons. The 64-bit result leaves room for the one quotient
// that does not fit 32 bits.
int64_t toWhole32(double value) {
    const double whole = roundHalfEven(value);
    if (!(whole >= kInt32Min && whole <= kInt32Max)) {
        throw std::out_of_range("operand of a whole division outside the 32-bit range");
    }
    return static_cast<int64_t>(whole);
}

} // namespace

double roundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1.0;
    }
    // Exactly half way, the even neighbour wins: for -2.5, below is -3, fmod gives -1, so -2 is
    // returned.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

int32_t wholeDivide(double dividend, double divisor) {
    const int64_t wholeDividend = toWhole32(dividend);
    const int64_t wholeDivisor = toWhole32(divisor);
    if (wholeDivisor == 0) {
        throw std::domain_error("whole division by zero");
    }
    const int64_t quotient = wholeDividend / wholeDivisor;
    // Only INT32_MIN divided by -1 gets here, giving 2147483648; no quotient of two 32-bit
    // operands can fall below the lower bound.
    if (quotient > std::numeric_limits<int32_t>::max()) {
        throw std::out_of_range("quotient of a whole division outside the 32-bit range");
    }
    return static_cast<int32_t>(quotient);
}

std::string decimalWithBlank(int64_t number) {
    std::string text = decimal(number);
    if (number >= 0) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

std::string decimal(int64_t number) {
    return std::to_string(number);
}

// The routines the play field calls: random ruler positions, the lowest invader, polar offsets.
#include "state/ModGame.h"

#include "state/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Pi as the explosion drawing has always used it, not to full precision.
constexpr double kPi = 3.14159265;

// The rules a drawn candidate has to pass.
struct Placement {
    double lo;
    double hi;
    double step;
    std::array<double, 3> avoided;

    bool allows(double candidate) const {
        return candidate >= lo && candidate <= hi &&
               std::ranges::find(avoided, candidate) == avoided.end();
    }
};

// The draw picks the multiple floor(first + r * (last - first + 1)) of the step, r in [0, 1).
struct Multiples {
    double first;
    double last;

    double pick(float r) const { return std::floor(first + r * (last - first + 1)); }
};

// The multiples a draw runs over, or nothing when no draw can give an allowed value. A step
// that rounds to zero would divide by zero; a negative one runs the multiples backwards, where
// the first comes up only once in 2^24 draws. Otherwise every multiple from first to last is
// equally likely, so the retry loop ends as soon as one of them is allowed.
std::optional<Multiples> drawableMultiples(const Placement& placement) {
    if (roundHalfEven(placement.step) <= 0) {
        return std::nullopt;
    }
    const Multiples multiples{static_cast<double>(wholeDivide(placement.lo, placement.step)),
                              static_cast<double>(wholeDivide(placement.hi, placement.step))};
    for (double multiple = multiples.first; multiple <= multiples.last; ++multiple) {
        if (placement.allows(placement.step * multiple)) {
            return multiples;
        }
    }
    return std::nullopt;
}

double radians(double degrees) {
    return degrees * kPi / 180.0;
}

} // namespace

int16_t RandomPos(Random& random, double lo, double hi, double step, double avoid1, double avoid2,
                  double avoid3) {
    const auto highBound = static_cast<int16_t>(roundHalfEven(hi));
    if (step == 0 || hi < lo || step > hi) {
        return highBound;
    }
    const Placement placement{lo, hi, step, {avoid1, avoid2, avoid3}};
    const std::optional<Multiples> multiples = drawableMultiples(placement);
    if (!multiples) {
        return highBound;
    }
    while (true) {
        random.randomize();
        const double candidate = step * multiples->pick(random.next());
        if (placement.allows(candidate)) {
            return static_cast<int16_t>(roundHalfEven(candidate));
        }
    }
}

int16_t LowestInvader(const GameState& state) {
    int16_t lowest = 0;
    if (state.gInvY[1] < state.gInvY[lowest]) {
        lowest = 1;
    }
    if (state.gInvY[2] < state.gInvY[lowest]) {
        lowest = 2;
    }
    return lowest;
}

float PolarX(double radius, double degrees) {
    return static_cast<float>(radius * std::cos(radians(degrees)));
}

float PolarY(double radius, double degrees) {
    return static_cast<float>(radius * std::sin(radians(degrees)));
}

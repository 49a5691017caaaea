// The points of a hit on an invader, by level and colour band, and the rare bonus.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace hit_points_detail {

// A drawn entry: the whole part of (r × spread + base), times the factor.
struct Draw {
    int spread;
    int base;
    int factor;
};

// Levels 2 to 4 pay some bands at random; a spread of 0 marks the level's fixed points.
constexpr std::array<std::array<Draw, 4>, 4> kDraws{{
    {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 1, 100}}},
    {{{0, 0, 0}, {0, 0, 0}, {13, 8, 10}, {5, 1, 100}}},
    {{{13, 8, 10}, {5, 1, 100}, {6, 5, 100}, {13, 8, 100}}},
}};

inline Draw drawFor(int16_t level, int16_t band) {
    const auto row = static_cast<size_t>(level < 1 || level > 4 ? 1 : level) - 1;
    return kDraws[row].at(static_cast<size_t>(band));
}

} // namespace hit_points_detail

// Whether a hit in this band is paid by a random draw rather than the level's fixed points.
inline bool hitPointsAreDrawn(int16_t level, int16_t band) {
    return hit_points_detail::drawFor(level, band).spread != 0;
}

// The points of a hit: the level's fixed points of the band, or the drawn ones from r in [0, 1).
inline int32_t hitPoints(int16_t level, int16_t band, const std::array<int16_t, 4>& fixedPoints,
                         float r) {
    const auto draw = hit_points_detail::drawFor(level, band);
    if (draw.spread == 0) {
        return fixedPoints.at(static_cast<size_t>(band));
    }
    // Worked in double precision so that r just below 1 never reaches the next whole number.
    const double whole = std::floor(static_cast<double>(r) * draw.spread + draw.base);
    return static_cast<int32_t>(whole) * draw.factor;
}

// One draw in ten is a bonus, and only from the fifth hit of a stage on (fewer than 7 left).
inline bool bonusComes(float r1, int16_t restBeforeHit) {
    return std::floor(static_cast<double>(r1) * 10) == 7 && restBeforeHit < 7;
}

// 1000, 2000 or 3000 points from r2 in [0, 1).
inline int32_t bonusPoints(float r2) {
    return static_cast<int32_t>(std::floor(static_cast<double>(r2) * 3 + 1)) * 1000;
}

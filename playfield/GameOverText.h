// The two lines the game-over sequence types over the play area.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kGameOverSecondLine = "インベーダーのかちです。";

// The first line: the winning invader's distance from the red line in the level's units,
// then "のこうげき！" ("12cmのこうげき！" in level 1, "12cm3mmのこうげき！" in levels 2 and 4,
// "123mmのこうげき！" in level 3).
std::string gameOverFirstLine(int16_t level, int16_t distanceMm);

// What the stage briefing shows for a level and stage: the names, the points column and the
// two texts that explain how to type lengths and where the red line stands.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Each of these throws std::out_of_range for a level outside 1 to 4 or, where the stage
// matters, a stage outside 1 to 3.

// The level's name, from "やさしい" for level 1 to "ウルトラ" for level 4.
std::string briefingLevelName(int16_t level);

// The stage line: the stage number, or "さいご" for the last level's single stage.
std::string briefingStageCaption(int16_t level, int16_t stage);

// The points of a hit from the top band (cyan) down to the band next to the ruler (red), then
// the cost of a miss; "？" stands where the play field draws the points at random.
std::array<std::string, 5> briefingPoints(int16_t level);

// How lengths are typed in the level.
std::string briefingLevelText(int16_t level);

// Where the red line stands; the last level has one stage with its own text.
std::string briefingStageText(int16_t level, int16_t stage);

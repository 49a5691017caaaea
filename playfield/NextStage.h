// Which level and stage follow a cleared stage.
#pragma once

#include <cstdint>

struct LevelStage {
    int16_t level;
    int16_t stage;

    friend bool operator==(const LevelStage&, const LevelStage&) = default;
};

// The stage after a cleared stage of levels 1 to 3: the next stage of the same level, and
// after stage 3 the first stage of the next level (level 3 leads to the last level).
LevelStage stageAfter(LevelStage cleared);

// Which level and stage each function key chooses on the title screen.
#pragma once

#include <cstdint>
#include <optional>

struct LevelChoice {
    int16_t level;
    int16_t stage;
};

// F1 to F9 choose levels 1 to 3 with stages 1 to 3 in turn; F10 chooses the last level, whose
// only stage is played as stage 1. Other keys choose nothing.
std::optional<LevelChoice> levelForKey(int keyCode);

// The two lines of encouragement on the game-over screen, chosen by level and stage.
#pragma once

#include <cstdint>
#include <string_view>

struct GameOverMessages {
    std::string_view first;
    std::string_view second;
};

// A child who lost in "むずかしい" from stage 2 on came close, and hears so; everyone else is
// told that only they can beat the invaders.
GameOverMessages gameOverMessages(int16_t level, int16_t stage);

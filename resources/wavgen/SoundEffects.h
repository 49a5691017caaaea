// The table of the game's sound effects: each WAV file's name and how to make its sound.
#pragma once

#include "resources/wavgen/AudioFormat.h"

#include <span>
#include <string_view>

namespace wavgen {

struct SoundEffect {
    std::string_view fileName;
    Samples (*recipe)();

    // The finished sound: the recipe's samples brought to a safe loudness with soft edges.
    Samples render() const;
};

std::span<const SoundEffect> soundEffects();

} // namespace wavgen

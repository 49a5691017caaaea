// The table of the game's sound effects: each WAV file's name and how to make its sound.
#include "resources/wavgen/SoundEffects.h"

#include "resources/wavgen/Finishing.h"
#include "resources/wavgen/Jingles.h"
#include "resources/wavgen/ShortEffects.h"

#include <array>

namespace wavgen {

namespace {

constexpr std::array<SoundEffect, 15> kEffects{{
    {"popi.wav", popi},
    {"allclear.wav", allClearFanfare},
    {"gameover.wav", gameOverTune},
    {"st_clear.wav", stageClearJingle},
    {"pyu.wav", pyu},
    {"pu.wav", pu},
    {"po.wav", po},
    {"bu0.wav", bu0},
    {"bu1.wav", bu1},
    {"shoot.wav", shoot},
    {"den.wav", den},
    {"click.wav", click},
    {"gun.wav", gun},
    {"ufo1.wav", ufo1},
    {"ufo2.wav", ufo2},
}};

} // namespace

Samples SoundEffect::render() const {
    Samples samples = recipe();
    finishSound(samples);
    return samples;
}

std::span<const SoundEffect> soundEffects() {
    return kEffects;
}

} // namespace wavgen

// Which whole-centimetre marks the UFO may hover over.
#pragma once

#include <array>
#include <cstdint>

// The lowest mark the UFO ever hovers over.
constexpr int16_t kUfoLowestTarget = 60;

// A mark qualifies when it lies at least 1 cm from the invader, off the red line and on the
// invader's side of it, so that a shot in the measuring direction can reach it.
bool ufoTargetQualifies(int16_t target, int16_t invaderX, int16_t redLineX);

// Whether some multiple of 10 from the lowest mark up to highest qualifies and is none of the
// invaders' places: without one, drawing a target would never end.
bool ufoTargetExists(int16_t highest, const std::array<int16_t, 3>& invadersX, int16_t redLineX);

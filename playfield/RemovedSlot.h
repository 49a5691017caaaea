// The mark of a last-level slot that is out of play.
#pragma once

#include <cstdint>

// The x of a slot whose invader was hit and that takes no new one: beyond the ruler and beyond
// any length that can be typed, so it is never seen and never hit. The slot keeps its height.
inline constexpr int16_t kRemovedSlot = 1000;

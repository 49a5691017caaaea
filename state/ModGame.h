// The routines the play field calls: random ruler positions, the lowest invader, polar offsets.
#pragma once

#include "state/GameState.h"
#include "state/Random.h"

#include <cstdint>

// A random multiple of step from lo to hi that equals none of the three values to avoid (0
// avoids nothing). The arguments are whole numbers in the 16-bit range. The result is hi,
// rounded, without a draw when step is 0, hi is below lo or step is above hi, and also when
// nothing can be drawn: step is negative or rounds to 0, or every multiple of step in range is
// avoided. Otherwise the generator is re-seeded from the clock before every draw, the retries
// included.
int16_t RandomPos(Random& random, double lo, double hi, double step, double avoid1, double avoid2,
                  double avoid3);

// The invader slot 0 to 2 with the smallest height; a tie goes to the lower slot.
int16_t LowestInvader(const GameState& state);

// The radius times the cosine of the angle in degrees, with pi taken as 3.14159265.
float PolarX(double radius, double degrees);

// The radius times the sine of the angle in degrees, with pi taken as 3.14159265.
float PolarY(double radius, double degrees);

// The game's short sound effects, from a 30 ms tick to a 600 ms explosion.
#pragma once

#include "resources/wavgen/AudioFormat.h"

namespace wavgen {

Samples popi();  // a button chosen: a cheerful two-note click
Samples pyu();   // a hit, and the name entry's key click: a falling zap
Samples pu();    // one step of the gun, repeated every 50 ms, so shorter than that
Samples po();    // a key typed on the play field
Samples bu0();   // the invaders' march, a step in the first pose
Samples bu1();   // the invaders' march, a step in the second pose, lower
Samples shoot(); // the beam: a rising sweep
Samples den();   // a miss: an explosion of rumbling noise
Samples click(); // the game-over text typing out: a typewriter tick
Samples gun();   // the game-over text's last character: a punchy bang
Samples ufo1();  // the UFO's warble
Samples ufo2();  // the UFO's second, higher warble

} // namespace wavgen

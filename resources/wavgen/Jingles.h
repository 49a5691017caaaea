// The game's little tunes, each a few seconds long.
#pragma once

#include "resources/wavgen/AudioFormat.h"

namespace wavgen {

Samples allClearFanfare();  // every level cleared: a bright fanfare, about 3 s
Samples gameOverTune();     // a sad tune that sinks step by step, about 2.5 s
Samples stageClearJingle(); // a stage cleared or a new best score: happy, about 1.6 s

} // namespace wavgen

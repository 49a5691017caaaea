// The last step of every sound effect: a safe loudness and soft edges.
#pragma once

#include "resources/wavgen/AudioFormat.h"

namespace wavgen {

// The loudest sample of a finished sound, well below full scale so nothing ever clips.
constexpr double kFinishedPeak = 0.75;

// Scales the sound so its loudest sample is kFinishedPeak and fades its first and last
// milliseconds in and out, so it starts and stops without a click.
void finishSound(Samples& samples);

} // namespace wavgen

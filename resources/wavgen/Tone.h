// A pitched sound: one oscillator with a pitch glide, a vibrato and an envelope.
#pragma once

#include "resources/wavgen/AudioFormat.h"
#include "resources/wavgen/Envelope.h"
#include "resources/wavgen/Waveform.h"

namespace wavgen {

struct Tone {
    double startSeconds = 0.0;
    double seconds = 0.1;
    double startHz = 440.0;
    double endHz = 440.0; // the pitch glides there evenly in musical steps
    Waveform waveform = Waveform::Sine;
    double volume = 0.5;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // how far the pitch wobbles, as a fraction of it
    Envelope envelope;
};

// Mixes the tone into the samples, lengthening them when the tone ends after them.
void addTone(Samples& samples, const Tone& tone);

} // namespace wavgen

// Tunes written as notes: a pitch by its MIDI number and a length in beats.
#pragma once

#include "resources/wavgen/AudioFormat.h"
#include "resources/wavgen/Tone.h"

#include <span>

namespace wavgen {

constexpr int kRest = -1;

struct Note {
    int midiNote; // 60 is middle C; kRest is a pause
    double beats;
};

// The frequency of a MIDI note in equal temperament, with A4 (69) at 440 Hz.
double noteHz(int midiNote);

// Plays the notes one after another from the start of the samples, each in the voice's sound;
// a rest only lets time pass. The voice's glide from startHz to endHz is kept as a ratio, so
// every note bends the same way. Notes are slightly detached, as a child would sing them.
void addMelody(Samples& samples, std::span<const Note> notes, double secondsPerBeat,
               const Tone& voice);

} // namespace wavgen

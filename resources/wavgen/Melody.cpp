// Tunes written as notes: a pitch by its MIDI number and a length in beats.
#include "resources/wavgen/Melody.h"

#include <cmath>

namespace wavgen {

namespace {

// The part of each beat a note sounds for; the rest is a breath before the next one.
constexpr double kArticulation = 0.92;

} // namespace

double noteHz(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void addMelody(Samples& samples, std::span<const Note> notes, double secondsPerBeat,
               const Tone& voice) {
    double time = 0.0;
    for (const Note& note : notes) {
        const double length = note.beats * secondsPerBeat;
        if (note.midiNote != kRest) {
            Tone tone = voice;
            tone.startSeconds = time;
            tone.seconds = length * kArticulation;
            tone.startHz = noteHz(note.midiNote);
            tone.endHz = tone.startHz * (voice.endHz / voice.startHz);
            addTone(samples, tone);
        }
        time += length;
    }
}

} // namespace wavgen

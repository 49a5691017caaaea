// The game's little tunes, written as notes and played by soft chip-style voices.
#include "resources/wavgen/Jingles.h"

#include "resources/wavgen/Melody.h"

#include <array>

namespace wavgen {

namespace {

// MIDI note numbers of the pitches the tunes use.
enum Pitch : int {
    C3 = 48,
    G3 = 55,
    C4 = 60,
    E4 = 64,
    F4 = 65,
    Fs4 = 66, // F sharp
    G4 = 67,
    C5 = 72,
    E5 = 76,
    G5 = 79,
    C6 = 84,
};

// A bright lead: a quiet square for the buzz of a toy trumpet, doubled by a triangle.
void addLead(Samples& samples, std::span<const Note> notes, double secondsPerBeat,
             double vibratoDepth) {
    const Tone square{.waveform = Waveform::Square,
                      .volume = 0.18,
                      .vibratoHz = 6,
                      .vibratoDepth = vibratoDepth,
                      .envelope = {.attackSeconds = 0.006, .releaseSeconds = 0.04}};
    Tone triangle = square;
    triangle.waveform = Waveform::Triangle;
    triangle.volume = 0.5;
    addMelody(samples, notes, secondsPerBeat, square);
    addMelody(samples, notes, secondsPerBeat, triangle);
}

// A round bass under a tune, so short tunes still sound full.
void addBass(Samples& samples, std::span<const Note> notes, double secondsPerBeat) {
    const Tone bass{
        .waveform = Waveform::Triangle,
        .volume = 0.45,
        .envelope = {.attackSeconds = 0.008, .releaseSeconds = 0.05, .decayPerSecond = 1.5}};
    addMelody(samples, notes, secondsPerBeat, bass);
}

} // namespace

Samples allClearFanfare() {
    constexpr double kBeat = 0.11;
    constexpr std::array<Note, 13> kTune{{
        {G4, 1},
        {G4, 1},
        {G4, 1},
        {C5, 3},
        {G4, 1},
        {C5, 1},
        {E5, 3},
        {C5, 1},
        {E5, 1},
        {G5, 3},
        {E5, 1},
        {G5, 1},
        {C6, 8},
    }};
    constexpr std::array<Note, 4> kBassLine{{{C3, 6}, {G3, 6}, {C3, 6}, {C4, 8}}};
    Samples samples;
    addLead(samples, kTune, kBeat, 0.008);
    addBass(samples, kBassLine, kBeat);
    // A second voice holds the last chord's middle note, so the fanfare ends on a full chord.
    constexpr std::array<Note, 2> kHarmony{{{kRest, 18}, {E5, 8}}};
    addLead(samples, kHarmony, kBeat, 0.0);
    return samples;
}

Samples gameOverTune() {
    constexpr double kBeat = 0.28;
    constexpr std::array<Note, 4> kTune{{{G4, 1.5}, {Fs4, 1.5}, {F4, 1.5}, {E4, 4}}};
    // Every note ends 3 % lower than it starts, the "wah" of a sad trombone.
    const Tone voice{
        .startHz = 100,
        .endHz = 97,
        .waveform = Waveform::Triangle,
        .volume = 0.6,
        .vibratoHz = 5,
        .vibratoDepth = 0.012,
        .envelope = {.attackSeconds = 0.02, .releaseSeconds = 0.12, .decayPerSecond = 0.6}};
    Samples samples;
    addMelody(samples, kTune, kBeat, voice);
    Tone buzz = voice;
    buzz.waveform = Waveform::Square;
    buzz.volume = 0.12;
    addMelody(samples, kTune, kBeat, buzz);
    return samples;
}

Samples stageClearJingle() {
    constexpr double kBeat = 0.14;
    constexpr std::array<Note, 7> kTune{{
        {G4, 1},
        {C5, 1},
        {E5, 1},
        {G5, 1},
        {E5, 1},
        {G5, 1},
        {C6, 6},
    }};
    constexpr std::array<Note, 3> kBassLine{{{C3, 4}, {G3, 2}, {C4, 6}}};
    Samples samples;
    addLead(samples, kTune, kBeat, 0.006);
    addBass(samples, kBassLine, kBeat);
    return samples;
}

} // namespace wavgen

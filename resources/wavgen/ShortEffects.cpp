// The game's short sound effects. Soft waves and gentle envelopes keep them friendly for
// children; every one is finished to the same safe loudness afterwards.
#include "resources/wavgen/ShortEffects.h"

#include "resources/wavgen/NoiseBurst.h"
#include "resources/wavgen/Tone.h"

namespace wavgen {

namespace {

// Adds the tone, then a quiet square-wave copy of it that gives it a chip-tune buzz.
void addWithBuzz(Samples& samples, const Tone& tone, double buzzVolume) {
    addTone(samples, tone);
    Tone buzz = tone;
    buzz.waveform = Waveform::Square;
    buzz.volume = buzzVolume;
    addTone(samples, buzz);
}

// A bright pitched blip.
void addBlip(Samples& samples, double start, double seconds, double hz, double decay) {
    addWithBuzz(
        samples,
        {.startSeconds = start,
         .seconds = seconds,
         .startHz = hz,
         .endHz = hz,
         .waveform = Waveform::Triangle,
         .volume = 0.6,
         .envelope = {.attackSeconds = 0.002, .releaseSeconds = 0.012, .decayPerSecond = decay}},
        0.12);
}

// A low march step, sagging a little in pitch like a heavy foot.
Samples marchStep(double hz) {
    Samples samples;
    addWithBuzz(samples,
                {.seconds = 0.09,
                 .startHz = hz,
                 .endHz = hz * 0.94,
                 .waveform = Waveform::Triangle,
                 .volume = 0.7,
                 .envelope = {.attackSeconds = 0.003, .releaseSeconds = 0.03, .decayPerSecond = 8}},
                0.2);
    return samples;
}

// The UFO's warble: a tone whose pitch wobbles quickly up and down, with a faint octave above.
Samples warble(double hz, double wobbleHz) {
    Samples samples;
    Tone tone{.seconds = 0.09,
              .startHz = hz,
              .endHz = hz,
              .waveform = Waveform::Sine,
              .volume = 0.7,
              .vibratoHz = wobbleHz,
              .vibratoDepth = 0.18,
              .envelope = {.attackSeconds = 0.006, .releaseSeconds = 0.02}};
    addTone(samples, tone);
    tone.startHz = tone.endHz = hz * 2;
    tone.waveform = Waveform::Triangle;
    tone.volume = 0.15;
    addTone(samples, tone);
    return samples;
}

} // namespace

Samples popi() {
    Samples samples;
    addBlip(samples, 0.0, 0.06, 1318.5, 10);  // E6
    addBlip(samples, 0.065, 0.085, 1760, 12); // A6
    return samples;
}

Samples pyu() {
    Samples samples;
    addWithBuzz(samples,
                {.seconds = 0.25,
                 .startHz = 1900,
                 .endHz = 190,
                 .waveform = Waveform::Triangle,
                 .volume = 0.7,
                 .envelope = {.attackSeconds = 0.003, .releaseSeconds = 0.04, .decayPerSecond = 3}},
                0.15);
    return samples;
}

Samples pu() {
    Samples samples;
    addTone(samples,
            {.seconds = 0.035,
             .startHz = 700,
             .endHz = 620,
             .waveform = Waveform::Triangle,
             .volume = 0.5,
             .envelope = {.attackSeconds = 0.002, .releaseSeconds = 0.012, .decayPerSecond = 30}});
    return samples;
}

Samples po() {
    Samples samples;
    Tone tone{.seconds = 0.06,
              .startHz = 988, // B5
              .endHz = 988,
              .waveform = Waveform::Sine,
              .volume = 0.7,
              .envelope = {.attackSeconds = 0.002, .releaseSeconds = 0.02, .decayPerSecond = 18}};
    addTone(samples, tone);
    // A faint octave above that fades faster gives the blip a glassy tap.
    tone.startHz = tone.endHz = 1976;
    tone.waveform = Waveform::Triangle;
    tone.volume = 0.15;
    tone.envelope.decayPerSecond = 40;
    addTone(samples, tone);
    return samples;
}

Samples bu0() {
    return marchStep(123.5);
} // B2

Samples bu1() {
    return marchStep(98.0);
} // G2

Samples shoot() {
    Samples samples;
    const Envelope envelope{.attackSeconds = 0.004, .releaseSeconds = 0.03, .decayPerSecond = 5};
    // Two sweeps a fifth apart rise together, so the beam sounds wide rather than thin.
    addTone(samples, {.seconds = 0.2,
                      .startHz = 300,
                      .endHz = 2400,
                      .waveform = Waveform::Square,
                      .volume = 0.3,
                      .envelope = envelope});
    addTone(samples, {.seconds = 0.2,
                      .startHz = 450,
                      .endHz = 3600,
                      .waveform = Waveform::Sine,
                      .volume = 0.5,
                      .envelope = envelope});
    return samples;
}

Samples den() {
    Samples samples;
    // Dark noise for the blast and a falling low tone for the thump under it.
    addNoise(samples,
             {.seconds = 0.6,
              .volume = 1.0,
              .brightness = 0.12,
              .seed = 7,
              .envelope = {.attackSeconds = 0.003, .releaseSeconds = 0.1, .decayPerSecond = 5}});
    addTone(samples,
            {.seconds = 0.45,
             .startHz = 95,
             .endHz = 35,
             .waveform = Waveform::Sine,
             .volume = 0.3,
             .envelope = {.attackSeconds = 0.003, .releaseSeconds = 0.08, .decayPerSecond = 6}});
    return samples;
}

Samples click() {
    Samples samples;
    const Envelope snap{.attackSeconds = 0.0005, .releaseSeconds = 0.008, .decayPerSecond = 150};
    addNoise(samples,
             {.seconds = 0.03, .volume = 0.8, .brightness = 0.9, .seed = 3, .envelope = snap});
    addTone(samples, {.seconds = 0.03,
                      .startHz = 2200,
                      .endHz = 1800,
                      .waveform = Waveform::Sine,
                      .volume = 0.5,
                      .envelope = snap});
    return samples;
}

Samples gun() {
    Samples samples;
    // A burst of noise for the crack and a deep falling tone for the boom.
    addNoise(samples,
             {.seconds = 0.3,
              .volume = 1.0,
              .brightness = 0.35,
              .seed = 11,
              .envelope = {.attackSeconds = 0.001, .releaseSeconds = 0.05, .decayPerSecond = 16}});
    addTone(samples,
            {.seconds = 0.3,
             .startHz = 220,
             .endHz = 45,
             .waveform = Waveform::Sine,
             .volume = 0.9,
             .envelope = {.attackSeconds = 0.001, .releaseSeconds = 0.05, .decayPerSecond = 9}});
    return samples;
}

Samples ufo1() {
    return warble(700, 40);
}

Samples ufo2() {
    return warble(900, 50);
}

} // namespace wavgen

// How loud a sound is over its life.
#pragma once

namespace wavgen {

// A short rise, an exponential decay while the sound lasts and a short fall at its end. The
// rise and the fall keep the speaker from clicking.
struct Envelope {
    double attackSeconds = 0.004;
    double releaseSeconds = 0.01;
    double decayPerSecond = 0.0;

    // The gain from 0 to 1 at `time` seconds into a sound `length` seconds long; 0 outside it.
    double gain(double time, double length) const;
};

} // namespace wavgen

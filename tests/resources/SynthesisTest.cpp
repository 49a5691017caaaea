// Tests the synthesis pieces: envelope, oscillator with glide, noise, melody and finishing.
#include "resources/wavgen/Envelope.h"
#include "resources/wavgen/Finishing.h"
#include "resources/wavgen/Melody.h"
#include "resources/wavgen/NoiseBurst.h"
#include "resources/wavgen/Tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace wavgen {
namespace {

// Upward zero crossings in samples [first, last): one per cycle of a pitched sound.
int risingCrossings(const Samples& samples, size_t first, size_t last) {
    int count = 0;
    // Starting at first + 1 makes (first, first + 1) the first pair examined, so a crossing into
    // sample first is not counted.
    for (size_t i = first + 1; i < last; ++i) {
        count += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    }
    return count;
}

TEST(EnvelopeTest, RisesHoldsFallsAndDecays) {
    // Gain rises linearly over the attack: at 0.005 s, half of 0.01, it is 0.5. At 0.99 s of a 1 s
    // sound, 0.01 s of the 0.02 s release remains, so gain is 0.5 again; outside 0 to the length
    // it is 0.
    const Envelope flat{.attackSeconds = 0.01, .releaseSeconds = 0.02};
    EXPECT_DOUBLE_EQ(flat.gain(0.0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(flat.gain(0.005, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(flat.gain(0.5, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(flat.gain(0.99, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(flat.gain(1.0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(flat.gain(-0.1, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(flat.gain(1.1, 1.0), 0.0);

    // With no attack or release, a decay of ln 2 per second halves the gain each second: at 1 s,
    // e^(-ln 2) = 0.5.
    const Envelope decaying{
        .attackSeconds = 0.0, .releaseSeconds = 0.0, .decayPerSecond = std::log(2.0)};
    EXPECT_NEAR(decaying.gain(1.0, 2.0), 0.5, 1e-12);
}

TEST(ToneTest, PlaysItsPitchAtItsPlaceAndMixesIntoWhatIsThere) {
    // Prefilled with 0.25; a tone starting at 0.5 s for 1 s grows the buffer to 1.5 s, while
    // samples before the tone keep their value.
    Samples samples(100, 0.25f);
    addTone(samples, {.startSeconds = 0.5,
                      .seconds = 1.0,
                      .startHz = 441,
                      .endHz = 441,
                      .volume = 0.5,
                      .envelope = {}});
    ASSERT_EQ(samples.size(), sampleCount(1.5));
    EXPECT_FLOAT_EQ(samples[10], 0.25f); // before the tone, the old samples stay
    const int cycles = risingCrossings(samples, sampleCount(0.5), samples.size());
    // 441 Hz for one second gives about 441 upward crossings from the tone's start.
    EXPECT_NEAR(cycles, 441, 2);
    const float peak = *std::ranges::max_element(samples);
    EXPECT_NEAR(peak, 0.5f, 0.01f);
}

TEST(ToneTest, GlidesFromItsStartPitchToItsEndPitch) {
    Samples samples;
    addTone(samples, {.seconds = 1.0, .startHz = 200, .endHz = 800, .volume = 0.5, .envelope = {}});
    const size_t tenth = sampleCount(0.1);
    // Crossings in a tenth of a second are the mean pitch times 0.1 s, so the larger count in the
    // last tenth shows the pitch rose.
    const int early = risingCrossings(samples, 0, tenth);
    const int late = risingCrossings(samples, samples.size() - tenth, samples.size());
    EXPECT_NEAR(early, 23, 3); // about 200 Hz to 230 Hz in the first tenth
    EXPECT_NEAR(late, 75, 4);  // about 700 Hz to 800 Hz in the last tenth
}

TEST(NoiseBurstTest, TheSameSeedGivesTheSameNoiseAndDarkerNoiseWavesSlower) {
    const NoiseBurst hiss{
        .seconds = 0.5, .volume = 0.5, .brightness = 1.0, .seed = 5, .envelope = {}};
    Samples first;
    Samples second;
    // The seed fixes the noise: two renders with seed 5 are equal, and seed 6 gives different
    // samples.
    addNoise(first, hiss);
    addNoise(second, hiss);
    EXPECT_EQ(first, second);

    NoiseBurst otherSeed = hiss;
    otherSeed.seed = 6;
    Samples third;
    addNoise(third, otherSeed);
    EXPECT_NE(first, third);

    NoiseBurst rumble = hiss;
    rumble.brightness = 0.05;
    Samples dark;
    addNoise(dark, rumble);
    // Fewer crossings means slower waves; brightness 0.05 must bring the count below a quarter of
    // that at brightness 1.0.
    EXPECT_LT(risingCrossings(dark, 0, dark.size()) * 4, risingCrossings(first, 0, first.size()));
}

TEST(MelodyTest, NotesFollowEachOtherAtTheirPitchesAfterRests) {
    // Note 69 is 440 Hz and twelve steps double the pitch, so 81 is 880 Hz and 60 about 261.626
    // Hz.
    EXPECT_DOUBLE_EQ(noteHz(69), 440.0);
    EXPECT_NEAR(noteHz(81), 880.0, 1e-9);
    EXPECT_NEAR(noteHz(60), 261.626, 1e-3);

    constexpr std::array<Note, 3> notes{{{kRest, 1}, {69, 1}, {81, 2}}};
    Samples samples;
    // With 0.5 s per beat, the one-beat rest ends at 0.5 s and the 440 Hz note at 1.0 s; the
    // expected length adds 0.92 of the last note's 1.0 s.
    addMelody(samples, notes, 0.5, {.volume = 0.5, .envelope = {}});
    EXPECT_NEAR(static_cast<double>(samples.size()) / kSampleRate, 1.0 + 0.92 * 1.0, 0.001);
    const size_t quarter = sampleCount(0.25);
    // The rest is exact silence.
    EXPECT_TRUE(std::ranges::all_of(samples.begin(), samples.begin() + sampleCount(0.5),
                                    [](float s) { return s == 0.0f; }));
    // A quarter second from 0.6 s lies in the 440 Hz note: 440 times 0.25 is 110 crossings; from
    // 1.1 s, the 880 Hz note gives 220.
    EXPECT_NEAR(risingCrossings(samples, sampleCount(0.6), sampleCount(0.6) + quarter), 110, 2);
    EXPECT_NEAR(risingCrossings(samples, sampleCount(1.1), sampleCount(1.1) + quarter), 220, 2);
}

TEST(FinishingTest, BringsThePeakToASafeLevelAndFadesBothEnds) {
    // The largest magnitude, 4.0, is scaled to kFinishedPeak, so the 3.0 in the middle, beyond
    // both fades, becomes 0.75 of it.
    Samples samples(2000, 3.0f);
    samples[700] = -4.0f;
    finishSound(samples);
    EXPECT_FLOAT_EQ(samples[700], static_cast<float>(-kFinishedPeak));
    EXPECT_FLOAT_EQ(samples[1000], static_cast<float>(kFinishedPeak * 0.75));
    EXPECT_FLOAT_EQ(samples.front(), 0.0f);
    EXPECT_FLOAT_EQ(samples.back(), 0.0f);
    // The fade is still rising at sample 10, so it is quieter than sample 40.
    EXPECT_LT(std::abs(samples[10]), std::abs(samples[40]));
}

TEST(FinishingTest, LeavesSilenceAndEmptySoundsAlone) {
    // An all-zero sound stays all zero, and an empty one stays empty without error.
    Samples silence(100, 0.0f);
    finishSound(silence);
    EXPECT_TRUE(std::ranges::all_of(silence, [](float s) { return s == 0.0f; }));
    Samples empty;
    finishSound(empty);
    EXPECT_TRUE(empty.empty());
}

} // namespace
} // namespace wavgen

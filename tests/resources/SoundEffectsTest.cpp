// Tests the table of sound effects: the fifteen files the game plays, each a fitting sound.
#include "resources/wavgen/SoundEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace wavgen {
namespace {

// Inclusive bounds, in seconds, on the length of a rendered effect.
struct Expected {
    double minSeconds;
    double maxSeconds;
};

// The files the game looks for beside the program, and how long each effect should last.
const std::map<std::string, Expected> kExpected{
    {"popi.wav", {0.12, 0.18}},   {"allclear.wav", {2.5, 3.5}}, {"gameover.wav", {2.0, 3.0}},
    {"st_clear.wav", {1.5, 2.0}}, {"pyu.wav", {0.2, 0.3}},      {"pu.wav", {0.02, 0.045}},
    {"po.wav", {0.045, 0.075}},   {"bu0.wav", {0.075, 0.105}},  {"bu1.wav", {0.075, 0.105}},
    {"shoot.wav", {0.16, 0.24}},  {"den.wav", {0.5, 0.7}},      {"click.wav", {0.02, 0.04}},
    {"gun.wav", {0.25, 0.35}},    {"ufo1.wav", {0.075, 0.105}}, {"ufo2.wav", {0.075, 0.105}},
};

// Largest absolute sample value; 0 for an empty sound.
float peakOf(const Samples& samples) {
    float peak = 0.0f;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

// Counts steps from negative to zero or above, one per cycle of a pitched sound, so the count
// divided by the length in seconds approximates the pitch in hertz.
int risingCrossings(const Samples& samples) {
    int count = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        count += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    }
    return count;
}

// Renders each effect once, keyed by its file name; two effects of one name would keep only the
// later render.
std::map<std::string, Samples> renderAll() {
    std::map<std::string, Samples> sounds;
    for (const SoundEffect& effect : soundEffects()) {
        sounds[std::string(effect.fileName)] = effect.render();
    }
    return sounds;
}

TEST(SoundEffectsTest, TheTableHoldsExactlyTheFifteenFilesOfTheGame) {
    // Equal counts plus every table name being one of the expected files means the table adds no
    // file the game does not look for.
    ASSERT_EQ(soundEffects().size(), kExpected.size());
    for (const SoundEffect& effect : soundEffects()) {
        EXPECT_TRUE(kExpected.contains(std::string(effect.fileName))) << effect.fileName;
    }
}

TEST(SoundEffectsTest, EachSoundLastsItsTimeIsAudibleNeverClipsAndHasSoftEdges) {
    for (const auto& [name, samples] : renderAll()) {
        SCOPED_TRACE(name);
        // Sample count over the sample rate gives the length; e.g. an effect at the bounds 0.12 to
        // 0.18 s must hold between 0.12 and 0.18 times kSampleRate samples.
        const double seconds = static_cast<double>(samples.size()) / kSampleRate;
        EXPECT_GE(seconds, kExpected.at(name).minSeconds);
        EXPECT_LE(seconds, kExpected.at(name).maxSeconds);
        const float peak = peakOf(samples);
        // Loud enough to hear, yet well under full scale 1.0, so mixing or rounding cannot clip.
        EXPECT_GE(peak, 0.5f);
        EXPECT_LE(peak, 0.8f);
        // First and last samples near zero so playback starts and stops without a jump in level.
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        EXPECT_LT(std::abs(samples.back()), 0.01f);
    }
}

TEST(SoundEffectsTest, EverySoundIsDistinctAndTheSameOnEveryRender) {
    const std::map<std::string, Samples> first = renderAll();
    // Rendering twice must give identical samples, so nothing in it may vary between runs.
    EXPECT_EQ(renderAll(), first) << "the same build must write the same files";
    for (auto a = first.begin(); a != first.end(); ++a) {
        // Starting b just past a compares each unordered pair exactly once.
        for (auto b = std::next(a); b != first.end(); ++b) {
            EXPECT_NE(a->second, b->second) << a->first << " and " << b->first;
        }
    }
}

TEST(SoundEffectsTest, TheTwoMarchStepsAreLowNotesOfDifferentPitch) {
    const std::map<std::string, Samples> sounds = renderAll();
    const double seconds = static_cast<double>(sounds.at("bu0.wav").size()) / kSampleRate;
    // Crossings per second approximate the pitch; e.g. 15 crossings in 0.09 s is about 167 Hz.
    const double bu0Hz = risingCrossings(sounds.at("bu0.wav")) / seconds;
    const double bu1Hz = risingCrossings(sounds.at("bu1.wav")) / seconds;
    EXPECT_LT(bu0Hz, 200.0);
    EXPECT_LT(bu1Hz, 200.0);
    // The two steps must differ by more than 10 Hz to be heard as two notes.
    EXPECT_GT(std::abs(bu0Hz - bu1Hz), 10.0);
}

} // namespace
} // namespace wavgen

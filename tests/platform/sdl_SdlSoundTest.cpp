// Media commands on SDL_mixer: which channel sounds after which command, and silence on failure.
#include "platform/sdl/SdlSound.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace platform {
namespace {

// Writes the low byte first, so 0x1234 goes out as 0x34 then 0x12, the little-endian order of WAV
// fields.
void put16(std::ofstream& out, uint16_t value) {
    const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, uint32_t value) {
    // Writes the low half first, which keeps the whole 32-bit value little-endian.
    put16(out, static_cast<uint16_t>(value & 0xFFFF));
    put16(out, static_cast<uint16_t>(value >> 16));
}

// A mono 16-bit WAV file of one second holding a constant sample, loud enough to tell apart
// from silence in the mixed output.
std::string writeWav(const std::filesystem::path& path) {
    constexpr uint32_t rate = 22050;
    // One second of mono 16-bit sound at 22050 samples a second takes 2 bytes a sample, so 44100
    // bytes.
    constexpr uint32_t dataBytes = rate * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data, 44136 here.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The fmt chunk is 16 bytes: format 1 (PCM), one channel, the rate, a byte rate of rate × 2,
    // 2-byte blocks and 16 bits a sample.
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (uint32_t i = 0; i < rate; ++i) {
        // A constant non-zero sample makes the mixed output non-zero, which
        // PlayedSoundReachesTheOutput looks for.
        put16(out, 8000);
    }
    return path.string();
}

class SdlSoundTest : public ::testing::Test {
protected:
    // Each test calls this before it makes its SdlSound.
    void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    void TearDown() override {
        // Clears both variables so the next test inherits neither the driver nor the disk output
        // file.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Declared before the sound files because members are initialised in order of declaration, and
    // writeWav needs the folder to exist.
    TempFolder folder;
    std::string beep = writeWav(folder.path() / "beep.wav");
    std::string boom = writeWav(folder.path() / "boom.wav");
    // Never written, so this path stays missing.
    std::string missing = (folder.path() / "missing.wav").string();
};

TEST_F(SdlSoundTest, EachControlPlaysOnItsOwnChannelAndTheyMix) {
    useDriver("dummy");
    SdlSound sound;
    ASSERT_TRUE(sound.hasDevice());
    // Different control names must get different channels, so two controls can sound at once.
    const int shot = sound.openChannel("mmcShoot");
    const int ufo = sound.openChannel("mmcUfo");
    EXPECT_NE(shot, ufo);

    sound.command(shot, beep, "sound");
    sound.command(ufo, boom, "sound");
    EXPECT_TRUE(sound.playing(shot));
    EXPECT_TRUE(sound.playing(ufo));

    // Sending "sound" again on a channel that is playing keeps it playing.
    sound.command(shot, beep, "sound");
    EXPECT_TRUE(sound.playing(shot));
}

TEST_F(SdlSoundTest, MissingOrUnreadableFileIsSilence) {
    useDriver("dummy");
    SdlSound sound;
    const int channel = sound.openChannel("mmcPopi");
    const std::filesystem::path garbage = folder.path() / "garbage.wav";
    std::ofstream(garbage) << "not a sound";

    // A missing file, a file holding text instead of sound, and an empty path each go through
    // every verb and must leave the channel silent.
    for (const std::string& file : {missing, garbage.string(), std::string()}) {
        for (const char* verb : {"sound", "open", "prev", "play", "close"}) {
            sound.command(channel, file, verb);
        }
        EXPECT_FALSE(sound.playing(channel)) << file;
    }
}

TEST_F(SdlSoundTest, OpenedFilePlaysFromItsStartAfterPrevUntilClosed) {
    useDriver("dummy");
    SdlSound sound;
    const int explosion = sound.openChannel("mmcDen");

    // "open" loads the file without starting it; "prev" then "play" starts it.
    sound.command(explosion, boom, "open");
    EXPECT_FALSE(sound.playing(explosion));
    sound.command(explosion, boom, "prev");
    sound.command(explosion, boom, "play");
    EXPECT_TRUE(sound.playing(explosion));

    // "prev" on a playing channel stops it, and the next "play" sounds again.
    sound.command(explosion, boom, "prev");
    EXPECT_FALSE(sound.playing(explosion));
    sound.command(explosion, boom, "play");
    EXPECT_TRUE(sound.playing(explosion));

    // After "close", "play" has nothing loaded to sound.
    sound.command(explosion, boom, "close");
    EXPECT_FALSE(sound.playing(explosion));
    sound.command(explosion, boom, "play");
    EXPECT_FALSE(sound.playing(explosion));
}

// A button plays its click and closes its screen at once: the click must still be heard.
TEST_F(SdlSoundTest, ReleasedChannelPlaysItsSoundToTheEndAndIsNotTakenMeanwhile) {
    useDriver("dummy");
    SdlSound sound;
    const int click = sound.openChannel("mmcPopi");
    sound.command(click, beep, "sound");
    // Released straight after starting, the channel keeps sounding, and the next open must take
    // another number so the click is not cut off.
    sound.releaseChannel(click);
    EXPECT_TRUE(sound.playing(click));

    const int next = sound.openChannel("mmcPopi");
    EXPECT_NE(next, click);
    sound.command(next, boom, "sound");
    EXPECT_TRUE(sound.playing(click));
}

TEST_F(SdlSoundTest, ReleasedSilentChannelIsTakenAgain) {
    useDriver("dummy");
    SdlSound sound;
    const int first = sound.openChannel("mmcPopi");
    sound.command(first, beep, "sound");
    // "close" silences the channel first, so once it is released its number is handed out again.
    sound.command(first, beep, "close");
    sound.releaseChannel(first);
    EXPECT_EQ(sound.openChannel("mmcPopi"), first);
}

TEST_F(SdlSoundTest, ManyControlsEachGetAChannelThatPlays) {
    useDriver("dummy");
    SdlSound sound;
    std::vector<int> channels;
    // Opens 27 controls at once, and all of them must sound together.
    for (int i = 0; i < 27; ++i) {
        channels.push_back(sound.openChannel("mmc" + std::to_string(i)));
    }
    for (int channel : channels) {
        sound.command(channel, beep, "sound");
    }
    for (int channel : channels) {
        EXPECT_TRUE(sound.playing(channel)) << channel;
    }
}

TEST_F(SdlSoundTest, WithoutAudioDeviceEveryCommandIsDropped) {
    // An unknown driver name leaves no device, yet every command and the release must be accepted
    // without effect.
    useDriver("no-such-driver");
    SdlSound sound;
    EXPECT_FALSE(sound.hasDevice());
    const int channel = sound.openChannel("mmcPopi");
    for (const char* verb : {"sound", "open", "prev", "play", "close"}) {
        sound.command(channel, beep, verb);
    }
    EXPECT_FALSE(sound.playing(channel));
    sound.releaseChannel(channel);
}

// The disk driver writes the real mixed output to a file: a played sound must show up there.
TEST_F(SdlSoundTest, PlayedSoundReachesTheOutput) {
    const std::filesystem::path output = folder.path() / "output.raw";
    useDriver("disk");
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    SdlSound sound;
    ASSERT_TRUE(sound.hasDevice());
    sound.command(sound.openChannel("mmcPopi"), beep, "sound");

    // Polls for up to 3 s, re-reading the whole file from its start each time and stopping at the
    // first non-zero byte, with 20 ms pauses so the driver can write more.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    bool heard = false;
    while (!heard && std::chrono::steady_clock::now() < giveUp) {
        std::ifstream in(output, std::ios::binary);
        for (char byte = 0; !heard && in.get(byte);) {
            heard = byte != 0;
        }
        if (!heard) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    EXPECT_TRUE(heard);
}

} // namespace
} // namespace platform

// Tests the WAV file format byte by byte on a tiny known sound.
#include "resources/wavgen/WavWriter.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace wavgen {
namespace {

TEST(WavWriterTest, HeaderAndSamplesOfATinySound) {
    const std::array<float, 4> samples{0.0f, 1.0f, -1.0f, 0.5f};
    const std::vector<uint8_t> expected{
        'R',  'I',  'F', 'F', 44,  0,   0,   0, // the size of everything after these 8 bytes
        'W',  'A',  'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, // the format chunk's size
        1,    0,                                               // PCM
        1,    0,                                               // mono
        0x22, 0x56, 0,   0,                                    // 22050 samples a second
        0x44, 0xAC, 0,   0,                                    // 44100 bytes a second
        2,    0,                                               // 2 bytes a sample frame
        16,   0,                                               // 16 bits a sample
        'd',  'a',  't', 'a', 8,   0,   0,   0,                // 8 bytes of samples
        0x00, 0x00,                                            // 0
        0xFF, 0x7F,                                            // 32767
        0x01, 0x80,                                            // -32767
        0x00, 0x40,                                            // 16384
    };
    EXPECT_EQ(encodeWav(samples), expected);
}

TEST(WavWriterTest, SamplesBeyondFullScaleAreHeldThere) {
    const std::array<float, 2> samples{3.0f, -3.0f};
    const std::vector<uint8_t> bytes = encodeWav(samples);
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(bytes[44], 0xFF);
    EXPECT_EQ(bytes[45], 0x7F);
    EXPECT_EQ(bytes[46], 0x00);
    EXPECT_EQ(bytes[47], 0x80);
}

TEST(WavWriterTest, WritesTheEncodedBytesAndReportsAFolderItCannotWriteTo) {
    const std::array<float, 3> samples{0.25f, -0.25f, 0.0f};
    const auto path = std::filesystem::path(testing::TempDir()) / "wav_writer_test.wav";
    writeWavFile(path, samples);
    const std::string file = readWholeFile(path);
    const std::vector<uint8_t> written(file.begin(), file.end());
    EXPECT_EQ(written, encodeWav(samples));
    std::filesystem::remove(path);

    EXPECT_THROW(writeWavFile(path / "no" / "such" / "folder.wav", samples), std::runtime_error);
}

} // namespace
} // namespace wavgen

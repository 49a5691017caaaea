// Writes sounds as WAV files: RIFF, PCM, 16-bit mono at 22050 Hz.
#include "resources/wavgen/WavWriter.h"

#include "resources/wavgen/AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace wavgen {

namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint16_t kBytesPerSample = kBitsPerSample / 8;
constexpr uint32_t kFormatChunkSize = 16;
// 36 counts the bytes after the RIFF size field up to the samples: 4 for "WAVE", 8 + 16 for the
// format chunk and 8 for the data chunk's head. So 1000 samples give a data size of 2000, a RIFF
// size of 2036 and a file of 2044 bytes.
constexpr uint32_t kHeaderSizeAfterRiff = 36; // "WAVE", the format chunk and the data chunk's head

// WAV stores every number little-endian, whatever the machine.
class LittleEndianBytes {
public:
    void text(std::string_view tag) { bytes_.insert(bytes_.end(), tag.begin(), tag.end()); }
    void u16(uint16_t value) {
        bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<uint8_t>(value >> 8));
    }
    void u32(uint32_t value) {
        // The low half goes first, so 0x12345678 comes out as the bytes 78 56 34 12.
        u16(static_cast<uint16_t>(value & 0xFFFF));
        u16(static_cast<uint16_t>(value >> 16));
    }
    // Moves the bytes out rather than copying them, so call it once, after the last value is
    // written.
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

int16_t toPcm(float sample) {
    // Scaling by 32767 maps 1 to 32767 and -1 to -32767. The clamp holds louder values at full
    // scale, so 1.5 gives 49151 before the clamp and 32767 after it.
    const long scaled = std::lround(static_cast<double>(sample) * 32767.0);
    return static_cast<int16_t>(std::clamp(scaled, -32768L, 32767L));
}

} // namespace

std::vector<uint8_t> encodeWav(std::span<const float> samples) {
    const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    LittleEndianBytes out;
    out.text("RIFF");
    out.u32(kHeaderSizeAfterRiff + dataSize);
    out.text("WAVE");
    out.text("fmt ");
    out.u32(kFormatChunkSize);
    out.u16(kPcmFormat);
    out.u16(kChannels);
    out.u32(kSampleRate);
    // The byte rate is 22050 × 1 × 2 = 44100, and the block align on the next line is 2 bytes per
    // frame.
    out.u32(kSampleRate * kChannels * kBytesPerSample);
    out.u16(kChannels * kBytesPerSample);
    out.u16(kBitsPerSample);
    out.text("data");
    out.u32(dataSize);
    for (const float sample : samples) {
        // The cast to uint16_t keeps the two's-complement bits, so -1 is written as FF FF.
        out.u16(static_cast<uint16_t>(toPcm(sample)));
    }
    return out.take();
}

void writeWavFile(const std::filesystem::path& path, std::span<const float> samples) {
    const std::vector<uint8_t> bytes = encodeWav(samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer before the check, so an open, write or flush that failed all
    // leave the stream failed and reach the throw.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace wavgen

// Writes sounds as WAV files: RIFF, PCM, 16-bit mono at 22050 Hz.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace wavgen {

// The whole file as bytes. Samples run from -1 to 1; anything beyond is held at full scale.
std::vector<uint8_t> encodeWav(std::span<const float> samples);

// Writes the file, replacing what was there. Throws std::runtime_error when it cannot.
void writeWavFile(const std::filesystem::path& path, std::span<const float> samples);

} // namespace wavgen

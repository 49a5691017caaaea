// Whole-file reading, and whole-file writing that never leaves half a file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Every byte of the file, or nothing when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// Replaces the file with the bytes: they go to a temporary file in the same folder, which is
// flushed to disk and then renamed over the old file, so a crash leaves either the old or the
// new content. Returns false, leaving the old file untouched, when any step fails.
bool replaceFileBytes(const std::filesystem::path& file, std::string_view bytes);

// Reading and writing pictures as PNG files, for screenshots and the checks that compare them.
#pragma once

#include "platform/Picture.h"

#include <filesystem>
#include <optional>

namespace platform {

// False when the file cannot be written or the picture is empty.
bool savePng(const Picture& picture, const std::filesystem::path& file);

// Nothing when the file is missing or is not a readable PNG.
std::optional<Picture> loadPng(const std::filesystem::path& file);

} // namespace platform

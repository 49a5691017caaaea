// Where the running program lives: its score file and sound files lie beside it.
#pragma once

#include <filesystem>

namespace platform {

// The folder of the running binary, however it was started; throws std::filesystem_error when
// the system cannot tell.
std::filesystem::path programFolder();

} // namespace platform

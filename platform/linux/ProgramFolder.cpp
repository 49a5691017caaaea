// Finds the running binary through the kernel's link to it, not through the command line.
#include "platform/linux/ProgramFolder.h"

namespace platform {

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace platform

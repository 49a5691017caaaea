// Reads and writes whole files in binary, so that line ends and code-page bytes stay as they are.
#include "tests/support/FileBytes.h"

#include <fstream>
#include <iterator>

std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

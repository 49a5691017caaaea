// Whole-file reading, and whole-file writing that never leaves half a file behind.
#include "state/FileBytes.h"

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

bool writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    // Closing can report a failed write too, so its result counts.
    const bool closed = std::fclose(file.release()) == 0;
    return written && closed;
}

} // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
    File input(std::fopen(file.c_str(), "rb"));
    if (!input) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 4096> buffer;
    size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), input.get())) > 0) {
        bytes.append(buffer.data(), count);
    }
    if (std::ferror(input.get()) != 0) {
        return std::nullopt;
    }
    return bytes;
}

bool replaceFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error;
    if (writeAndSync(temporary, bytes)) {
        std::filesystem::rename(temporary, file, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(temporary, error);
    return false;
}

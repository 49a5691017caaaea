// Bounded reading of a plain file, and whole-file writing that never leaves half a file behind.
#include "state/FileBytes.h"

#include "state/FileDescriptor.h"
#include "state/TemporaryCopy.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// Whether opening failed only because nothing at all stands at the name. A link that leads
// nowhere is something: it is not replaced by a new file.
bool nothingAt(const std::filesystem::path& file, int openError) {
    std::error_code error;
    return openError == ENOENT && std::filesystem::symlink_status(file, error).type() ==
                                      std::filesystem::file_type::not_found;
}

// A head with nothing read into it.
FileHead unread(FileFound found) {
    return {found, {}, true};
}

// Reads until the buffer is full or the file ends; the count read, or nothing on an error.
std::optional<size_t> readUpTo(int descriptor, std::string& buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = read(descriptor, buffer.data() + filled, buffer.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<size_t>(count);
    }
    return filled;
}

// Writes every byte, going on after a write that took only part of them.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

// Makes a rename inside the folder last: until the folder itself is flushed, a power cut can
// bring back the old name's entry and with it the old file.
void syncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.isOpen()) {
        fsync(handle.get());
    }
}

} // namespace

FileHead readFileHead(const std::filesystem::path& file, size_t limit) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer; without O_NOCTTY, a terminal would
    // become the program's own.
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!input.isOpen()) {
        return unread(nothingAt(file, errno) ? FileFound::Nothing : FileFound::Unreadable);
    }
    struct stat status {};
    if (fstat(input.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return unread(FileFound::Unreadable);
    }
    // One byte past the limit tells whether the file goes on.
    std::string bytes(limit + 1, '\0');
    const std::optional<size_t> count = readUpTo(input.get(), bytes);
    if (!count) {
        return unread(FileFound::Unreadable);
    }
    bytes.resize(std::min(*count, limit));
    return {FileFound::RegularFile, std::move(bytes), *count <= limit};
}

bool replaceFileBytes(const std::filesystem::path& file, std::string_view bytes,
                      const std::function<void()>& beforeRename) {
    removeLeftoverTemporary(file);
    TemporaryCopy temporary(file);
    if (!temporary.isOpen() || !writeAll(temporary.descriptor(), bytes) ||
        fsync(temporary.descriptor()) != 0) {
        return false;
    }
    if (beforeRename) {
        beforeRename();
    }
    if (!temporary.renameOver(file)) {
        return false;
    }
    // A failed sync of the folder still counts as written: the new content is in place and the
    // next start reads it; only a power cut before the system writes the folder back on its own
    // could bring back the old file.
    syncFolderOf(file);
    return true;
}

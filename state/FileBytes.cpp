// Bounded reading of a plain file, and whole-file writing that never leaves half a file behind.
#include "state/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// An open file descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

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

// Writes the bytes into a new plain file at the path and flushes them to disk. Whatever already
// stands at the name makes it fail: nothing is written through a link, and no FIFO is waited on.
// A file this created and could not fill is removed again.
bool writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor output(open(
        path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!output.isOpen()) {
        return false;
    }
    struct stat status {};
    if (fstat(output.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    if (writeAll(output.get(), bytes) && fsync(output.get()) == 0) {
        return true;
    }
    unlink(path.c_str());
    return false;
}

// Where a replacement writes the new content before it renames it over the file.
std::filesystem::path temporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

// Makes a rename inside the folder last: until the folder itself is flushed, a power cut can
// bring back the old name's entry and with it the old file.
void syncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.isOpen()) {
        fsync(handle.get());
    }
}

} // namespace

FileHead readFileHead(const std::filesystem::path& file, size_t limit) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer; without O_NOCTTY, a terminal would
    // become the program's own.
    const Descriptor input(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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

bool replaceFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path temporary = temporaryFor(file);
    removeLeftoverTemporary(file);
    if (!writeAndSync(temporary, bytes)) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // A failed sync of the folder still counts as written: the new content is in place and the
    // next start reads it; only a power cut before the system writes the folder back on its own
    // could bring back the old file.
    syncFolderOf(file);
    return true;
}

void removeLeftoverTemporary(const std::filesystem::path& file) {
    const std::filesystem::path temporary = temporaryFor(file);
    std::error_code error;
    const std::filesystem::file_type type =
        std::filesystem::symlink_status(temporary, error).type();
    // A killed write leaves a regular file. Anything else of that name (a folder, a FIFO) is
    // not ours to remove.
    if (type == std::filesystem::file_type::regular ||
        type == std::filesystem::file_type::symlink) {
        std::filesystem::remove(temporary, error);
    }
}

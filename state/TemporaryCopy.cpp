// Each writer's own temporary file, locked while the writer lives, and clearing away those of
// writers that were killed.
#include "state/TemporaryCopy.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// How many names a writer tries before it gives up: a name is passed over only when it is taken
// or when someone clearing leftovers away took the new file, both rare.
constexpr int kNameTries = 16;

// Counts the names this process has made, so that no two of its writes share one.
std::atomic<unsigned> namesMade{0};

// The start shared by every temporary file's name: "<file>.tmp".
std::string temporaryStem(const fs::path& file) {
    return file.filename().string() + ".tmp";
}

// A name that no other live writer uses: only this process makes names with its id in them.
fs::path freshName(const fs::path& file) {
    fs::path name = file;
    name.replace_filename(temporaryStem(file) + "." + std::to_string(getpid()) + "." +
                          std::to_string(namesMade++));
    return name;
}

// Whether the name still leads to the file that was opened through it.
bool leadsTo(const fs::path& name, const struct stat& opened) {
    struct stat now {};
    return lstat(name.c_str(), &now) == 0 && now.st_dev == opened.st_dev &&
           now.st_ino == opened.st_ino;
}

// Whether the name is one of a temporary file: the stem alone, or the stem, a dot and more.
bool isTemporaryName(const std::string& name, const std::string& stem) {
    return name.starts_with(stem) && (name.size() == stem.size() || name[stem.size()] == '.');
}

// Removes a regular file whose writer is gone. Its lock is taken without waiting: when a live
// writer holds it, the file stays. The name is removed only while it still leads to the locked
// file, so that nothing else put there meanwhile goes instead. Opening never follows a link and
// never waits, should a FIFO have taken the file's place since it was looked at.
void removeUnlocked(const fs::path& candidate) {
    const FileDescriptor opened(
        open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!opened.isOpen() || fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    if (flock(opened.get(), LOCK_EX | LOCK_NB) == 0 && leadsTo(candidate, status)) {
        unlink(candidate.c_str());
    }
}

// A killed write leaves a regular file; a link is removed itself. Anything else of such a name
// (a folder, a FIFO, a device) is not ours to remove, nor to open.
void removeIfLeftover(const fs::path& candidate) {
    struct stat status {};
    if (lstat(candidate.c_str(), &status) != 0) {
        return;
    }
    if (S_ISLNK(status.st_mode)) {
        unlink(candidate.c_str());
    } else if (S_ISREG(status.st_mode)) {
        removeUnlocked(candidate);
    }
}

} // namespace

TemporaryCopy::TemporaryCopy(const fs::path& file) {
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const fs::path name = freshName(file);
        FileDescriptor created(open(
            name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        if (!created.isOpen() && errno == EEXIST) {
            continue;
        }
        struct stat status {};
        if (!created.isOpen() || fstat(created.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return;
        }
        // Someone clearing leftovers away may have opened the new file before it was locked,
        // taken the lock first and removed it: then the lock is refused, or the name no longer
        // leads to the file, and the file is theirs to remove. Where the file system keeps no
        // locks at all, nobody can take one to remove the file, and it serves unlocked.
        const bool takenAway = flock(created.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!takenAway && leadsTo(name, status)) {
            path_ = name;
            descriptor_ = std::move(created);
            return;
        }
    }
}

TemporaryCopy::~TemporaryCopy() {
    // The lock is still held here: nobody else has touched the name since it was made.
    if (isOpen() && !renamed_) {
        unlink(path_.c_str());
    }
}

bool TemporaryCopy::renameOver(const fs::path& file) {
    renamed_ = std::rename(path_.c_str(), file.c_str()) == 0;
    return renamed_;
}

void removeLeftoverTemporary(const fs::path& file) {
    const std::string stem = temporaryStem(file);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isTemporaryName(entry->path().filename().string(), stem)) {
            removeIfLeftover(entry->path());
        }
    }
}

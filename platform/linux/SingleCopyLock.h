// Tells whether another copy of the program already runs, by a lock on the program's own file.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

class SingleCopyLock {
public:
    // The file to lock: the running binary, so that only copies of the same binary exclude
    // each other and no lock file is ever left behind.
    explicit SingleCopyLock(std::filesystem::path file = "/proc/self/exe");
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // The first call takes the lock if it is free and keeps it for the life of this object;
    // every call answers whether another copy held it then. A file that cannot be opened or
    // locked for any other reason counts as no other copy: the game runs rather than not.
    bool anotherCopyRuns();

private:
    std::filesystem::path file_;
    int descriptor_ = -1;
    std::optional<bool> answer_;
};

} // namespace platform

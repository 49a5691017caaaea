// Tells whether another copy of the program already runs, by a lock on the program's folder.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

class SingleCopyLock {
public:
    // The folder to lock: the program's own, where its score file lies. Every program started
    // from that folder, under any name, shares the score file, so it is the folder that one
    // copy at a time holds; nothing is written into it, so no lock file is ever left behind.
    explicit SingleCopyLock(std::filesystem::path folder);
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // The first call takes the lock if it is free and keeps it for the life of this object;
    // every call answers whether another copy held it then. A folder that cannot be opened or
    // locked for any other reason counts as no other copy: the game runs rather than not.
    bool anotherCopyRuns();

private:
    std::filesystem::path folder_;
    int descriptor_ = -1;
    std::optional<bool> answer_;
};

} // namespace platform

// An advisory, non-blocking, exclusive flock held open until the program ends.
#include "platform/linux/SingleCopyLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

SingleCopyLock::SingleCopyLock(std::filesystem::path file) : file_(std::move(file)) {}

SingleCopyLock::~SingleCopyLock() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

bool SingleCopyLock::anotherCopyRuns() {
    if (answer_) {
        return *answer_;
    }
    // Read-only is enough for flock, and a running binary cannot be opened for writing anyway.
    const int descriptor = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        answer_ = false;
        return false;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        answer_ = false;
        return false;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    close(descriptor);
    answer_ = heldElsewhere;
    return heldElsewhere;
}

} // namespace platform

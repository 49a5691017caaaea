// An advisory, non-blocking, exclusive flock on a folder, held until the program ends.
#include "platform/linux/SingleCopyLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {

SingleCopyLock::SingleCopyLock(std::filesystem::path folder) : folder_(std::move(folder)) {}

SingleCopyLock::~SingleCopyLock() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

bool SingleCopyLock::anotherCopyRuns() {
    if (answer_) {
        return *answer_;
    }
    // A folder opens read-only, which is enough for flock; the lock lasts as long as this
    // descriptor, and the system drops it with the process, however that ends.
    const int descriptor = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

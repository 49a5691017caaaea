// Only the first copy of a binary holds its lock; the lock goes with the copy that held it.
#include "platform/linux/SingleCopyLock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

class SingleCopyLockTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path binary = [this] {
        const std::filesystem::path path = folder.path() / "pikometron";
        std::ofstream(path) << "a program";
        return path;
    }();
};

TEST_F(SingleCopyLockTest, SecondCopyFindsTheFirstRunning) {
    SingleCopyLock first(binary);
    EXPECT_FALSE(first.anotherCopyRuns());
    SingleCopyLock second(binary);
    EXPECT_TRUE(second.anotherCopyRuns());
    EXPECT_FALSE(first.anotherCopyRuns());
    EXPECT_TRUE(second.anotherCopyRuns());
}

TEST_F(SingleCopyLockTest, LockEndsWithTheCopyThatHeldIt) {
    {
        SingleCopyLock first(binary);
        ASSERT_FALSE(first.anotherCopyRuns());
    }
    SingleCopyLock later(binary);
    EXPECT_FALSE(later.anotherCopyRuns());
    EXPECT_TRUE(std::filesystem::exists(binary));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SingleCopyLockTest, SecondCopyKeepsItsAnswerAfterTheFirstEnds) {
    auto first = std::make_unique<SingleCopyLock>(binary);
    ASSERT_FALSE(first->anotherCopyRuns());
    SingleCopyLock second(binary);
    ASSERT_TRUE(second.anotherCopyRuns());
    first.reset();
    EXPECT_TRUE(second.anotherCopyRuns());
}

TEST_F(SingleCopyLockTest, UnreadableFileLetsTheGameRun) {
    SingleCopyLock lock(folder.path() / "no-such-binary");
    EXPECT_FALSE(lock.anotherCopyRuns());
}

TEST_F(SingleCopyLockTest, RunningBinaryIsLockedByDefault) {
    SingleCopyLock self;
    EXPECT_FALSE(self.anotherCopyRuns());
    SingleCopyLock twin;
    EXPECT_TRUE(twin.anotherCopyRuns());
}

} // namespace
} // namespace platform

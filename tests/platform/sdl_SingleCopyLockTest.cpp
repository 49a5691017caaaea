// Only the first program started from a folder holds its lock; the lock goes with the copy that
// held it, and other folders have locks of their own.
#include "platform/linux/SingleCopyLock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace platform {
namespace {

class SingleCopyLockTest : public ::testing::Test {
protected:
    TempFolder folder;
    TempFolder otherFolder;
};

TEST_F(SingleCopyLockTest, SecondCopyFindsTheFirstRunning) {
    SingleCopyLock first(folder.path());
    EXPECT_FALSE(first.anotherCopyRuns());
    SingleCopyLock second(folder.path());
    EXPECT_TRUE(second.anotherCopyRuns());
    EXPECT_FALSE(first.anotherCopyRuns());
    EXPECT_TRUE(second.anotherCopyRuns());
}

// The same folder reached by another way, here a link to it, is still the same folder.
TEST_F(SingleCopyLockTest, TheFolderReachedThroughALinkIsTheSameFolder) {
    const std::filesystem::path link = otherFolder.path() / "link";
    std::filesystem::create_directory_symlink(folder.path(), link);
    SingleCopyLock first(folder.path());
    ASSERT_FALSE(first.anotherCopyRuns());
    SingleCopyLock second(link);
    EXPECT_TRUE(second.anotherCopyRuns());
}

TEST_F(SingleCopyLockTest, AnotherFolderIsIndependent) {
    SingleCopyLock first(folder.path());
    ASSERT_FALSE(first.anotherCopyRuns());
    SingleCopyLock elsewhere(otherFolder.path());
    EXPECT_FALSE(elsewhere.anotherCopyRuns());
    SingleCopyLock second(folder.path());
    EXPECT_TRUE(second.anotherCopyRuns());
}

TEST_F(SingleCopyLockTest, LockEndsWithTheCopyThatHeldItAndLeavesNothingBehind) {
    {
        SingleCopyLock first(folder.path());
        ASSERT_FALSE(first.anotherCopyRuns());
    }
    SingleCopyLock later(folder.path());
    EXPECT_FALSE(later.anotherCopyRuns());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(SingleCopyLockTest, SecondCopyKeepsItsAnswerAfterTheFirstEnds) {
    auto first = std::make_unique<SingleCopyLock>(folder.path());
    ASSERT_FALSE(first->anotherCopyRuns());
    SingleCopyLock second(folder.path());
    ASSERT_TRUE(second.anotherCopyRuns());
    first.reset();
    EXPECT_TRUE(second.anotherCopyRuns());
}

// A folder that cannot be opened as one, for whatever reason, lets the game run.
TEST_F(SingleCopyLockTest, NoFolderToOpenLetsTheGameRun) {
    const std::filesystem::path plainFile = folder.path() / "pikometron";
    std::ofstream(plainFile) << "a program";
    for (const std::filesystem::path& notAFolder : {folder.path() / "no-such-folder", plainFile}) {
        SingleCopyLock first(notAFolder);
        EXPECT_FALSE(first.anotherCopyRuns()) << notAFolder;
        SingleCopyLock second(notAFolder);
        EXPECT_FALSE(second.anotherCopyRuns()) << notAFolder;
    }
}

} // namespace
} // namespace platform

// The program folder is where the running binary lies, wherever the test was started from.
#include "platform/linux/ProgramFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ProgramFolder, HoldsTheRunningBinary) {
    const std::filesystem::path folder = programFolder();
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "sdl_tests"));
    EXPECT_EQ(folder, std::filesystem::canonical(folder));
}

TEST(ProgramFolder, DoesNotDependOnTheWorkingFolder) {
    const std::filesystem::path before = programFolder();
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path("/");
    const std::filesystem::path elsewhere = programFolder();
    std::filesystem::current_path(working);
    EXPECT_EQ(elsewhere, before);
}

} // namespace
} // namespace platform

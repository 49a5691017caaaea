// Pictures survive a trip through a PNG file; unreadable or unwritable files are reported.
#include "platform/draw/Png.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace platform::test {
namespace {

// Gives each test its own temporary folder, named by process id and test name so concurrent runs
// do not share files; TearDown removes it with all its contents.
class PngFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("draw-png-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(PngFiles, RoundTripKeepsEveryPixelAndItsAlpha) {
    Picture picture(3, 2);
    picture.set(0, 0, rgb(255, 0, 0));
    picture.set(1, 0, rgb(0, 255, 0));
    // The pixels mix full, partial, zero and one alpha with distinct colours. All four channels
    // must come back exact, including the colour of the alpha-0 pixel.
    picture.set(2, 0, Color{0, 0, 255, 128});
    picture.set(0, 1, Color{12, 34, 56, 0});
    picture.set(1, 1, rgb(1, 2, 3));
    picture.set(2, 1, Color{250, 251, 252, 1});
    const auto file = folder_ / "shot.png";
    // ASSERT stops here, since loading a file that was never written would only add misleading
    // failures.
    ASSERT_TRUE(savePng(picture, file));
    const std::optional<Picture> loaded = loadPng(file);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->width(), 3);
    ASSERT_EQ(loaded->height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(loaded->at(x, y), picture.at(x, y)) << x << "," << y;
        }
    }
}

TEST_F(PngFiles, MissingOrBrokenFilesLoadAsNothing) {
    EXPECT_FALSE(loadPng(folder_ / "missing.png").has_value());
    const auto broken = folder_ / "broken.png";
    // The temporary stream is closed at the end of this statement, before loadPng reads the file.
    std::ofstream(broken) << "this is not a picture";
    EXPECT_FALSE(loadPng(broken).has_value());
}

TEST_F(PngFiles, SavingFailsIntoAMissingFolderOrForAnEmptyPicture) {
    EXPECT_FALSE(savePng(Picture(2, 2), folder_ / "no-such-folder" / "shot.png"));
    // A picture 0 pixels wide is refused, and no file may be left behind.
    EXPECT_FALSE(savePng(Picture(0, 5), folder_ / "empty.png"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "empty.png"));
}

} // namespace
} // namespace platform::test

// The game-over lines and typing them out character by character.
#include "playfield/GameOverText.h"
#include "platform/Utf8.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    int16_t level;
    int16_t distance;
    const char* line;
};

class GameOverFirstLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(GameOverFirstLineTest, NamesTheDistanceInTheLevelsUnits) {
    const LineCase c = GetParam();
    EXPECT_EQ(gameOverFirstLine(c.level, c.distance), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GameOverFirstLineTest,
    testing::Values(LineCase{1, 120, "12cmのこうげき！"}, LineCase{2, 123, "12cm3mmのこうげき！"},
                    LineCase{4, 123, "12cm3mmのこうげき！"}, LineCase{4, 50, "5cm0mmのこうげき！"},
                    LineCase{3, 45, "45mmのこうげき！"}, LineCase{3, 123, "123mmのこうげき！"},
                    LineCase{2, 7, "0cm7mmのこうげき！"}),
    [](const auto& info) {
        const auto& c = info.param;
        return namePart("Level", c.level) + namePart("_Distance", c.distance);
    });

// The sequence types the second line out over a fixed twelve ticks.
TEST(GameOverSecondLineTest, IsTwelveCharactersLong) {
    EXPECT_EQ(platform::characterCount(kGameOverSecondLine), 12);
}

} // namespace

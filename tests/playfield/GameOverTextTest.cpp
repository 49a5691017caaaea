// The game-over lines and typing them out character by character.
#include "playfield/GameOverText.h"
#include "playfield/Utf8Characters.h"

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
                    LineCase{2, 7, "0cm7mmのこうげき！"}));

TEST(Utf8Characters, CountsCharactersNotBytes) {
    EXPECT_EQ(characterCount("12cmのこうげき！"), 10);
    EXPECT_EQ(characterCount(kGameOverSecondLine), 12);
    EXPECT_EQ(characterCount(""), 0);
}

TEST(Utf8Characters, CutsOnCharacterBoundaries) {
    EXPECT_EQ(firstCharacters("12cmのこうげき！", 0), "");
    EXPECT_EQ(firstCharacters("12cmのこうげき！", 4), "12cm");
    EXPECT_EQ(firstCharacters("12cmのこうげき！", 5), "12cmの");
    EXPECT_EQ(firstCharacters("12cmのこうげき！", 10), "12cmのこうげき！");
    EXPECT_EQ(firstCharacters("のこ", 5), "のこ");
}

} // namespace

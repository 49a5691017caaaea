// The function keys of the title screen choose level and stage by a fixed table.
#include "title/LevelKeys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    int keyCode;
    int16_t level;
    int16_t stage;
};

TEST(LevelKeysTest, EachFunctionKeyChoosesItsLevelAndStage) {
    // Key codes 112 to 121 in turn: the i-th from zero gives level i / 3 + 1 and stage i % 3 + 1,
    // so 115 gives level 2, stage 1 and 121 gives level 4, stage 1.
    const KeyCase cases[] = {{112, 1, 1}, {113, 1, 2}, {114, 1, 3}, {115, 2, 1}, {116, 2, 2},
                             {117, 2, 3}, {118, 3, 1}, {119, 3, 2}, {120, 3, 3}, {121, 4, 1}};
    for (const KeyCase& c : cases) {
        const auto choice = levelForKey(c.keyCode);
        ASSERT_TRUE(choice.has_value()) << c.keyCode;
        EXPECT_EQ(choice->level, c.level) << c.keyCode;
        EXPECT_EQ(choice->stage, c.stage) << c.keyCode;
    }
}

TEST(LevelKeysTest, OtherKeysChooseNothing) {
    // 111 and 122 lie just outside the ten function keys on each side.
    for (int keyCode : {13, 32, 65, 111, 122, 123}) {
        EXPECT_FALSE(levelForKey(keyCode).has_value()) << keyCode;
    }
}

} // namespace

// The how-to-play screen: its texts, the walking invader and its two ways out.
#include "resources/Sprites.h"
#include "screens/frmFirstMsg.h"
#include "screens/frmStageMsg.h"
#include "tests/support/GameHarness.h"
#include "tests/support/InvaderPictures.h"
#include "title/frmInvStart.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The walk's timer period; cases below are counted in ticks of this length.
constexpr int kTickMs = 300;

// Opens the how-to-play screen as the title would for level 1, stage 1, with a best score
// below the 300 points that every game starts with.
class FirstMsgTest : public ::testing::Test {
protected:
    // Score 300 beats the best score of 120, so the End test can show that no record check runs.
    // giveInvaderPictures fills gInvPic, which the walk test reads.
    void open() {
        h.startWith([this](Game& game) {
            GameState& g = game.state;
            g.gTwipsX = kTwipsPerPixel;
            g.gTwipsY = kTwipsPerPixel;
            g.gPath = h.folder().string() + "/";
            giveInvaderPictures(g);
            g.gLevel = 1;
            g.gStage = 1;
            g.gScore = 300;
            g.gHiScore = 120;
            game.app.load<frmFirstMsg>(game).showModal();
        });
    }

    // EXPECT is used because ASSERT macros need a function returning void.
    frmFirstMsg& screen() {
        frmFirstMsg* form = h.find<frmFirstMsg>();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    GameHarness h;
};

TEST_F(FirstMsgTest, OpensCentredWithoutRoundingAndWithItsTexts) {
    open();
    EXPECT_EQ(screen().caption(), "ピコメトロン 　[よんでね]");
    EXPECT_TRUE(screen().controlBox());
    EXPECT_DOUBLE_EQ(screen().width(), 467 * 15);
    EXPECT_DOUBLE_EQ(screen().height(), 377 * 15);
    // The position keeps its half twip: (1024 − 467) × 15 / 2 = 4177.5 across and (768 − 377) × 15
    // / 2 = 2932.5 down, unlike the dialogs, which round.
    EXPECT_DOUBLE_EQ(screen().left(), (1024 * 15 - 467 * 15) / 2.0);
    EXPECT_DOUBLE_EQ(screen().top(), (768 * 15 - 377 * 15) / 2.0);
    EXPECT_EQ(screen().lblMsg[1].caption(), "このゲームの あそびかた");
    EXPECT_EQ(screen().lblMsg[2].caption(), "インベーダーを　やっつけろ !!");
    EXPECT_EQ(screen().lblReadMe.caption(), "　よ　ん　で　ね　");
    EXPECT_EQ(screen().lblMsg[0].caption(),
              "　ゲームが はじまると，インベーダーが あらわれます。\r\n"
              "　インベーダーは あかいせんから「なんcmなんmm」のところに いるかな。\r\n"
              "　がめんの ものさしで 長さを よんでください。そして キーボードから すう字を "
              "入れてね。\r\n"
              "　すうじを 入れたら，「リータンキー」か「スペース」を おしてください。"
              "ビームほうが はっしゃします。");
    EXPECT_EQ(screen().cmdOk.caption(), "ＯＫ");
    EXPECT_EQ(screen().cmdEnd.caption(), "おわり");
    EXPECT_EQ(screen().focused(), &screen().cmdOk);
    EXPECT_TRUE(h.soundsPlayed().empty());
}

TEST_F(FirstMsgTest, TheInvaderWavesFromItsStartUntilTheFirstTick) {
    open();
    EXPECT_TRUE(screen().imgInv.visible());
    EXPECT_TRUE(screen().lblReadMe.visible());
    EXPECT_EQ(screen().imgInv.picture(), resources::howToPlayInvader());
    EXPECT_EQ(screen().imgInv.bounds().x, 108);
    EXPECT_EQ(screen().lblReadMe.bounds().x, 160);
    // One millisecond before the first tick, the starting picture is still shown.
    h.harness().advanceMs(kTickMs - 1);
    EXPECT_EQ(screen().imgInv.picture(), resources::howToPlayInvader());
}

struct WalkCase {
    int tick;
    int invaderLeft;
    int pose;
};

TEST_F(FirstMsgTest, TheInvaderWalksLeftAndComesBackAtTheRightEdge) {
    open();
    const WalkCase cases[] = {
        {1, 108, 0},   // the first tick changes the pose but leaves the invader in place
        {2, 102, 1},   // then it walks 6 pixels a tick
        {58, -234, 1}, // the last tick of the first pass
        {59, 457, 0},  // back on the right edge of the picture area, the poses counted afresh
        {60, 451, 1},  {174, -233, 1}, // the last tick of the second pass, which is twice as long
        {175, 457, 0},
    };
    const GameState& g = h.state();
    int ticksDone = 0;
    for (const WalkCase& c : cases) {
        // Advancing by the difference from the ticks done keeps the clock cumulative across cases.
        // For example tick 58 is 108 − 6 × (58 − 1) = −234, and tick 174 is 457 − 6 × (174 − 59) =
        // −233.
        h.harness().advanceMs((c.tick - ticksDone) * kTickMs);
        ticksDone = c.tick;
        EXPECT_EQ(screen().imgInv.bounds().x, c.invaderLeft) << "tick " << c.tick;
        // The "read me" label keeps 52 pixels to the right of the invader at every tick.
        EXPECT_EQ(screen().lblReadMe.bounds().x, c.invaderLeft + 52) << "tick " << c.tick;
        // The pose indexes the first column of gInvPic.
        EXPECT_EQ(screen().imgInv.picture(), g.gInvPic[static_cast<size_t>(c.pose)][0])
            << "tick " << c.tick;
    }
}

TEST_F(FirstMsgTest, EndEndsTheProgramAtOnceEvenWhenTheScoreWouldBeANewRecord) {
    open();
    // End finishes the program at once with no sound and no name entry, though 300 beats 120.
    h.harness().click(screen().cmdEnd);
    EXPECT_TRUE(h.harness().endedAtOnce());
    EXPECT_TRUE(h.soundsPlayed().empty());
}

TEST_F(FirstMsgTest, TheCloseButtonLeavesNoWindowSoTheProgramEnds) {
    open();
    h.harness().closeWindow(screen());
    EXPECT_TRUE(h.harness().programEnded());
    // Closing the window ends the program only because no window is left, not through End's
    // immediate exit.
    EXPECT_FALSE(h.harness().endedAtOnce());
    EXPECT_TRUE(h.soundsPlayed().empty());
}

TEST(FirstMsgFromTitleTest, OkClicksAndOpensTheBriefingOfTheChosenLevel) {
    GameHarness h;
    h.startAtTitle();
    // The middle button on the title leads to this screen; sounds are then forgotten so only OK's
    // click remains.
    h.harness().click(h.find<frmInvStart>()->cmdMid);
    frmFirstMsg* howToPlay = h.find<frmFirstMsg>();
    ASSERT_NE(howToPlay, nullptr);
    h.forgetSounds();
    h.harness().click(howToPlay->cmdOk);
    EXPECT_EQ(h.find<frmFirstMsg>(), nullptr);
    const frmStageMsg* briefing = h.find<frmStageMsg>();
    ASSERT_NE(briefing, nullptr);
    EXPECT_TRUE(briefing->visible());
    EXPECT_EQ(briefing->lblLevel.caption(), "ふつう");
    EXPECT_EQ(briefing->lblStage.caption(), "1");
    EXPECT_EQ(h.soundsPlayed(), (std::vector<std::string>{"popi.wav"}));
    EXPECT_FALSE(h.harness().programEnded());
}

} // namespace

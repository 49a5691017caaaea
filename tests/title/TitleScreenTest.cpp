// The title screen as a child meets it: the best score, the show, the keys and the buttons.
#include "screens/frmFirstMsg.h"
#include "screens/frmHighScore.h"
#include "screens/frmStageMsg.h"
#include "screens/frmVer.h"
#include "state/ScoreFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GameHarness.h"
#include "title/frmInvStart.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TitleScreenTest : public ::testing::Test {
protected:
    frmInvStart& title() {
        frmInvStart* form = h.find<frmInvStart>();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // Each test gets its own harness and program folder.
    GameHarness h;
};

TEST_F(TitleScreenTest, OpensCentredWithItsCaptionAndTheDefaultRecordOnAFreshFolder) {
    h.startAtTitle();
    EXPECT_EQ(title().caption(), "ピコメトロン [ｽﾀｰﾄ]");
    EXPECT_EQ(title().outerPixels(), (Rect{279, 196, 467, 377}));
    // left() counts 15 units per pixel: (1024 - 467) * 15 / 2 is 4177.5, while the pixel
    // rectangle's 278.5 shows as 279.
    EXPECT_DOUBLE_EQ(title().left(), (1024 - 467) * 15 / 2.0);
    EXPECT_EQ(title().lblHiScore.caption(), " 300");
    EXPECT_EQ(title().lblHiName.caption(), "ぽこぺん　ぴぴ");
    // A fresh folder has no score file, so the start writes the 21 default bytes and shows that
    // record.
    EXPECT_EQ(readWholeFile(h.folder() / "Z_Pik.dat").size(), 21u);
    EXPECT_EQ(h.state().gScore, 300);
    // The start plays one sound.
    EXPECT_EQ(h.soundsPlayed(), (std::vector<std::string>{"popi.wav"}));
    EXPECT_EQ(title().focused(), &title().cmdLo);
}

TEST_F(TitleScreenTest, ShowsTheStoredBestScoreWithALeadingBlankAndItsHolder) {
    // The stored score has no leading blank, yet the label shows one.
    writeWholeFile(h.folder() / "Z_Pik.dat", "850\r\n\x82\xbd\x82\xeb\x82\xa4\r\n");
    h.startAtTitle();
    EXPECT_EQ(title().lblHiScore.caption(), " 850");
    EXPECT_EQ(title().lblHiName.caption(), "たろう");
}

TEST_F(TitleScreenTest, TheStartClearsAwayWhatAKilledWriteOfTheScoreFileLeftBehind) {
    writeWholeFile(h.folder() / "Z_Pik.dat", "850\r\n\x82\xbd\x82\xeb\x82\xa4\r\n");
    // Stands in for a temporary file left by a killed write; the start removes it and still reads
    // the real file.
    writeWholeFile(h.folder() / "Z_Pik.dat.tmp", " 9");
    h.startAtTitle();
    EXPECT_FALSE(std::filesystem::exists(h.folder() / "Z_Pik.dat.tmp"));
    EXPECT_EQ(title().lblHiScore.caption(), " 850");
    EXPECT_EQ(title().lblHiName.caption(), "たろう");
}

TEST_F(TitleScreenTest, TheInvadersFirstAppearAtTheSixthTickAndTheShowRepeats) {
    h.startAtTitle();
    const GameState& g = h.state();
    // One tick is 400 ms: after five ticks nothing shows, and the sixth shows imgInv[0] with
    // colour 3 and imgInv[1] with colour 2 of gInvPic.
    h.harness().advanceMs(5 * 400);
    EXPECT_FALSE(title().imgInv[0].visible());
    h.harness().advanceMs(400);
    EXPECT_TRUE(title().imgInv[0].visible());
    EXPECT_EQ(title().imgInv[0].picture(), g.gInvPic[0][3]);
    EXPECT_EQ(title().imgInv[1].picture(), g.gInvPic[0][2]);
    // Ten more ticks reach step 16, where imgInv[0] shows frame 2.
    h.harness().advanceMs(10 * 400);
    EXPECT_EQ(title().imgInv[0].picture(), g.gInvPic[2][3]);
    h.harness().advanceMs(12 * 400);
    EXPECT_FALSE(title().imgInv[0].visible());
    EXPECT_FALSE(title().imgInv[1].visible());
    // Twelve ticks later, at step 28, both are hidden; six more ticks show imgInv[1] again, so the
    // show starts over.
    h.harness().advanceMs(6 * 400);
    EXPECT_TRUE(title().imgInv[1].visible());
}

struct KeyChoice {
    int keyCode;
    int shift;
    int16_t level;
    int16_t stage;
};

TEST_F(TitleScreenTest, FunctionKeysChooseWhateverModifiersAreHeld) {
    const KeyChoice cases[] = {
        {keys::F1, keys::ShiftMask, 1, 1}, {keys::F4, 0, 2, 1},  {keys::F4, keys::CtrlMask, 2, 1},
        {keys::F4, keys::ShiftMask, 2, 1}, {keys::F10, 0, 4, 1}, {119, keys::AltMask, 3, 2}};
    for (const KeyChoice& c : cases) {
        // A fresh game per case, because a choice closes the title; the two sounds are the start's
        // and the choice's.
        GameHarness game;
        game.startAtTitle();
        game.harness().keyDown(c.keyCode, c.shift);
        EXPECT_EQ(game.state().gLevel, c.level) << c.keyCode << "/" << c.shift;
        EXPECT_EQ(game.state().gStage, c.stage) << c.keyCode << "/" << c.shift;
        EXPECT_EQ(game.find<frmInvStart>(), nullptr);
        EXPECT_NE(game.find<frmFirstMsg>(), nullptr);
        EXPECT_EQ(game.soundsPlayed(), (std::vector<std::string>{"popi.wav", "popi.wav"}));
    }
}

TEST_F(TitleScreenTest, AltF4EndsTheProgramAtOnce) {
    h.startAtTitle();
    // Alt with F4 ends the program rather than choosing level 2.
    h.harness().keyDown(keys::F4, keys::AltMask);
    EXPECT_TRUE(h.harness().endedAtOnce());
}

TEST_F(TitleScreenTest, TheCloseButtonEndsTheProgram) {
    h.startAtTitle();
    h.harness().closeWindow(title());
    EXPECT_TRUE(h.harness().programEnded());
}

TEST_F(TitleScreenTest, EnterAtOnceChoosesTheEasyLevel) {
    h.startAtTitle();
    // The focus rests on cmdLo, so Enter acts on it, choosing level 1, stage 1, and setting
    // gStarted.
    h.harness().pressKey(keys::Return, U'\r');
    EXPECT_EQ(h.state().gLevel, 1);
    EXPECT_EQ(h.state().gStage, 1);
    EXPECT_EQ(h.state().gStarted, 1);
}

TEST_F(TitleScreenTest, TheLevelButtonsChooseStageOneOfTheirLevel) {
    // Pointers to members let one loop click each button on a fresh game of its own.
    const std::pair<Button frmInvStart::*, int16_t> buttons[] = {
        {&frmInvStart::cmdLo, 1}, {&frmInvStart::cmdMid, 2}, {&frmInvStart::comHigh, 3}};
    for (const auto& [button, level] : buttons) {
        GameHarness game;
        game.startAtTitle();
        game.harness().click(game.find<frmInvStart>()->*button);
        EXPECT_EQ(game.state().gLevel, level);
        EXPECT_EQ(game.state().gStage, 1);
    }
}

TEST_F(TitleScreenTest, AfterTheFirstGameALevelChoiceOpensTheBriefingDirectly) {
    h.startWith([](Game& game) {
        // gStarted marks a game already played, so the F2 choice below opens frmStageMsg and not
        // frmFirstMsg.
        game.state.gStarted = 1;
        game.state.gHiScore = 500;
        game.app.load<frmInvStart>(game).show();
    });
    h.harness().keyDown(keys::F1 + 1);
    EXPECT_EQ(h.find<frmFirstMsg>(), nullptr);
    EXPECT_NE(h.find<frmStageMsg>(), nullptr);
}

TEST_F(TitleScreenTest, AnotherCopyRunningEndsTheProgramSilentlyBeforeAnythingShows) {
    // Set before the start, since the host asks at start-up; the program ends with no sound and
    // writes no score file.
    h.setAnotherCopyRuns(true);
    h.startAtTitle();
    EXPECT_TRUE(h.harness().endedAtOnce());
    EXPECT_TRUE(h.soundsPlayed().empty());
    EXPECT_FALSE(std::filesystem::exists(h.folder() / "Z_Pik.dat"));
}

TEST_F(TitleScreenTest, EndWithoutANewRecordEndsAtOnceWithoutASound) {
    h.startAtTitle();
    // Clears the start-up sound, so only sounds from the End click count.
    h.forgetSounds();
    h.harness().click(title().cmdEnd);
    EXPECT_TRUE(h.harness().endedAtOnce());
    EXPECT_TRUE(h.soundsPlayed().empty());
}

TEST_F(TitleScreenTest, EndWithABestScoreBelow300OpensTheNameEntryFor300Points) {
    // "abc" reads as 0, so the best score is below 300; End then sets gHiScore to 300 and opens
    // the name entry instead of ending.
    writeWholeFile(h.folder() / "Z_Pik.dat", "abc\r\nx\r\n");
    h.startAtTitle();
    EXPECT_EQ(title().lblHiScore.caption(), " 0");
    h.harness().click(title().cmdEnd);
    EXPECT_EQ(h.find<frmInvStart>(), nullptr);
    ASSERT_NE(h.find<frmHighScore>(), nullptr);
    EXPECT_EQ(h.state().gHiScore, 300);
    EXPECT_FALSE(h.harness().programEnded());
}

TEST_F(TitleScreenTest, TheVersionDialogOpensOverTheTitleWhileTheShowGoesOn) {
    h.startAtTitle();
    h.forgetSounds();
    // The show keeps running under the version dialog, while the F1 press below chooses nothing
    // and plays nothing, leaving gLevel at 0.
    h.harness().click(title().cmdVer);
    ASSERT_NE(h.find<frmVer>(), nullptr);
    h.harness().advanceMs(6 * 400);
    EXPECT_TRUE(title().imgInv[0].visible());
    h.harness().keyDown(keys::F1);
    EXPECT_EQ(h.state().gLevel, 0);
    EXPECT_TRUE(h.soundsPlayed().empty());
}

} // namespace

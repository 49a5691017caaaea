// The end of a stage: "ステージ クリア" and the next briefing, the all-clear screen after the
// last level, and the play field's help, change-level and quit buttons.
#include "tests/playfield/PlayFieldFixture.h"

#include "screens/frmAllClear.h"
#include "screens/frmHelp.h"
#include "screens/frmHighScore.h"
#include "screens/frmStageMsg.h"
#include "tests/support/CaseName.h"
#include "title/frmInvStart.h"

#include <ostream>

using namespace platform;

namespace {

// Play-field fixture with helpers for reaching the end of a stage and for checking the return to
// the title.
class StageEndTest : public PlayFieldFixture {
protected:
    // Shoots the invader of slot 0 and waits for the pause after the hit to end.
    void hitAndWait(int pauseMs = 1500) {
        fireAt(distanceToInvader());
        harness().advanceMs(pauseMs);
    }

    bool fieldLoaded() { return h.find<frmInv>() != nullptr; }

    // Every way out to the title must leave the play field unloaded, the score reset to 300 and
    // the program still running.
    void expectAtTitleWithThreeHundred() {
        ASSERT_NE(h.find<frmInvStart>(), nullptr);
        EXPECT_TRUE(h.find<frmInvStart>()->visible());
        EXPECT_FALSE(fieldLoaded());
        EXPECT_EQ(state().gScore, 300);
        EXPECT_FALSE(harness().programEnded());
    }
};

TEST_F(StageEndTest, TenHitsClearTheStageAndTheNextBriefingFollows) {
    startPlayField(1, 1, 300, 3);
    // Each hit lowers gRest by one, and the tenth ends the stage.
    for (int hit = 1; hit <= 10; ++hit) {
        // The UFO that sets out with the seventh invader could take a shot meant for it.
        ASSERT_TRUE(advanceUntil([&] { return !field().tmrUfo.enabled(); }, 10000, 100));
        fireAt(distanceToInvader());
        ASSERT_EQ(state().gRest, 10 - hit);
        if (hit < 10) {
            // The 1500-ms pause follows every hit but the last. That last pause is waited out
            // below, after the score is read.
            harness().advanceMs(1500);
        }
    }
    // The score is read before the stage changes, so that its carry-over can be checked after the
    // briefing.
    const int32_t score = state().gScore;
    harness().advanceMs(1500);

    const frmInv& form = field();
    EXPECT_EQ(state().gLevel, 1);
    EXPECT_EQ(state().gStage, 2);
    // Input stays locked and the march stays stopped for as long as the clear message runs.
    EXPECT_EQ(form.mLocked, 1);
    EXPECT_FALSE(form.tmrInv[0].enabled());
    EXPECT_FALSE(form.picMsg.visible());
    EXPECT_FALSE(form.lblClearMsg[0].visible());

    // Shown from tick 1 to 4, 6 to 9 and 11 to 14 of 400 ms, with the jingle at the first.
    for (int tick = 1; tick <= 15; ++tick) {
        harness().advanceMs(400);
        // Ticks 5, 10 and 15 hide both labels, matching the Hide steps of clearMessageStep.
        const bool shown = tick % 5 != 0;
        EXPECT_EQ(form.lblClearMsg[0].visible(), shown) << "tick " << tick;
        EXPECT_EQ(form.lblClearMsg[1].visible(), shown) << "tick " << tick;
        // The jingle plays once at the first tick and never again during the blink.
        EXPECT_EQ(countSounds("st_clear.wav"), 1) << "tick " << tick;
        EXPECT_EQ(h.find<frmStageMsg>(), nullptr);
        EXPECT_EQ(form.mLocked, 1);
    }

    // Tick 16 hands over: the field hides and the briefing takes input.
    harness().advanceMs(400);
    frmStageMsg* briefing = h.find<frmStageMsg>();
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(h.app().inputForm(), briefing);
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(form.lblClearMsg[1].visible());
    EXPECT_EQ(briefing->lblStage.caption(), "2");
    EXPECT_EQ(countSounds("st_clear.wav"), 1);

    // Starting brings the field back with ten invaders to go, the score unchanged, input unlocked
    // and the march running.
    harness().click(briefing->cmdStart);
    EXPECT_EQ(h.find<frmStageMsg>(), nullptr);
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(state().gRest, 10);
    EXPECT_EQ(state().gScore, score);
    EXPECT_EQ(form.lblScore.caption(), std::to_string(score));
    EXPECT_EQ(form.mLocked, 0);
    EXPECT_TRUE(form.tmrInv[0].enabled());
    EXPECT_TRUE(form.imgL.visible());
}

// The last stage of a level: where play starts, the scale, the level that should follow and the
// briefing's expected stage caption.
struct OrderCase {
    int16_t level;
    int16_t stage;
    int16_t pxPerMm;
    int16_t nextLevel;
    const char* stageCaption;
};

class NextLevelTest : public StageEndTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(NextLevelTest, TheLastStageOfALevelLeadsToTheNextLevel) {
    const OrderCase& c = GetParam();
    startPlayField(c.level, c.stage, 300, c.pxPerMm);
    // With one invader left, a single hit clears the stage.
    state().gRest = 1;
    hitAndWait();
    // Level and stage have already changed when the pause after the hit ends, before the blink
    // starts.
    EXPECT_EQ(state().gLevel, c.nextLevel);
    EXPECT_EQ(state().gStage, 1);
    const int32_t score = state().gScore;

    // Sixteen 400-ms ticks run the whole clear-message blink up to the hand-over.
    harness().advanceMs(16 * 400);
    frmStageMsg* briefing = h.find<frmStageMsg>();
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(briefing->lblStage.caption(), c.stageCaption);
    harness().click(briefing->cmdStart);
    EXPECT_EQ(state().gScore, score);
    EXPECT_EQ(state().gRest, 10);
    // The second invader slot holds something other than 999 only when the next level is 4.
    EXPECT_EQ(state().gInvX[1] != 999, c.nextLevel == 4);
    EXPECT_FALSE(field().lineBase.visible());
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevelTest,
                         ::testing::Values(OrderCase{1, 3, 4, 2, "1"},
                                           OrderCase{3, 3, 5, 4, "さいご"}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("Level", c.level) + namePart("_Stage", c.stage);
                         });

TEST_F(StageEndTest, TheBriefingsCloseButtonAlsoBringsTheNextStage) {
    startPlayField(2, 1, 300, 5);
    state().gRest = 1;
    hitAndWait();
    harness().advanceMs(16 * 400);
    ASSERT_NE(h.find<frmStageMsg>(), nullptr);
    // Closing the briefing window instead of clicking start gives the same result.
    harness().closeWindow(*h.find<frmStageMsg>());
    EXPECT_TRUE(field().visible());
    EXPECT_EQ(state().gStage, 2);
    EXPECT_EQ(state().gRest, 10);
    EXPECT_EQ(field().mLocked, 0);
}

// The three ways off the all-clear screen.
enum class AllClearExit { Ok, OkAfterRecord, AltF4 };

// Gives each exit a readable name, which PrintToStringParamName below uses for the test names.
void PrintTo(AllClearExit exit, std::ostream* out) {
    switch (exit) {
    case AllClearExit::Ok:
        *out << "Ok";
        break;
    case AllClearExit::OkAfterRecord:
        *out << "OkAfterRecord";
        break;
    case AllClearExit::AltF4:
        *out << "AltF4";
        break;
    }
}

class AllClearTest : public StageEndTest, public ::testing::WithParamInterface<AllClearExit> {};

TEST_P(AllClearTest, TheLastLevelEndsOnTheTitleWithThreeHundred) {
    startPlayField(4, 1, 300, 5);
    // A high score of 100 makes the score a record, and 100000 keeps it from being one.
    state().gHiScore = GetParam() == AllClearExit::OkAfterRecord ? 100 : 100000;
    state().gRest = 1;
    // Level 4 stage 1 is the last stage: clearing it shows the all-clear screen, with no briefing,
    // once 600 ms have passed.
    hitAndWait(600);

    const frmInv& form = field();
    frmAllClear* allClear = h.find<frmAllClear>();
    ASSERT_NE(allClear, nullptr);
    EXPECT_EQ(h.find<frmStageMsg>(), nullptr);
    EXPECT_TRUE(form.visible());
    // The field stays visible, but its play areas, message and buttons are all hidden behind the
    // all-clear screen.
    for (const Control* part :
         std::initializer_list<const Control*>{&form.picMain, &form.picInp, &form.picMsg,
                                               &form.cmdHelp, &form.cmdChange, &form.cmdEnd}) {
        EXPECT_FALSE(part->visible());
    }
    EXPECT_EQ(form.mLocked, 1);
    for (const Timer& march : form.tmrInv) {
        EXPECT_FALSE(march.enabled());
    }
    const int32_t score = state().gScore;

    switch (GetParam()) {
    case AllClearExit::Ok:
        harness().click(allClear->cmdOk);
        break;
    case AllClearExit::OkAfterRecord:
        // With a record, OK leads to the name entry first, and that entry stores the score as the
        // high score.
        harness().click(allClear->cmdOk);
        ASSERT_NE(h.find<frmHighScore>(), nullptr);
        harness().click(h.find<frmHighScore>()->cmdOk);
        EXPECT_EQ(state().gHiScore, score);
        break;
    case AllClearExit::AltF4:
        // Alt+F4 on the all-clear screen goes to the title as well, and does not end the program.
        harness().keyDown(keys::F4, keys::AltMask);
        break;
    }
    EXPECT_EQ(h.find<frmAllClear>(), nullptr);
    expectAtTitleWithThreeHundred();
}

INSTANTIATE_TEST_SUITE_P(Exits, AllClearTest,
                         ::testing::Values(AllClearExit::Ok, AllClearExit::OkAfterRecord,
                                           AllClearExit::AltF4),
                         ::testing::PrintToStringParamName());

// name becomes the test name, and byKey picks F1 over the button.
struct HelpCase {
    const char* name;
    bool byKey;
};

class HelpTest : public StageEndTest, public ::testing::WithParamInterface<HelpCase> {};

// Help opened either way takes input while the invaders keep marching: after 3 s the invader's y
// has dropped.
TEST_P(HelpTest, TheGameRunsOnBehindTheHelpDialog) {
    startPlayField(3, 1);
    const int16_t height = invaderY();
    if (GetParam().byKey) {
        harness().keyDown(keys::F1);
    } else {
        harness().click(field().cmdHelp);
    }
    frmHelp* help = h.find<frmHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(h.app().inputForm(), help);
    harness().advanceMs(3000);
    EXPECT_LT(invaderY(), height);
    // Keys go to the dialog, not to the play field.
    harness().pressKey('7', U'7');
    EXPECT_EQ(state().gDigits[1], 0);
    harness().click(help->comOk);
    EXPECT_EQ(h.find<frmHelp>(), nullptr);
    EXPECT_EQ(h.app().inputForm(), &field());
}

INSTANTIATE_TEST_SUITE_P(Ways, HelpTest,
                         ::testing::Values(HelpCase{"Button", false}, HelpCase{"F1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The help is opened during the blink. The briefing at tick 16 takes input above it, and after
// starting, the help gets input back.
TEST_F(StageEndTest, ABriefingDueWhileTheHelpIsOpenComesUpAboveIt) {
    startPlayField(1, 1, 300, 4);
    state().gRest = 1;
    hitAndWait();
    harness().click(field().cmdHelp);
    harness().advanceMs(16 * 400);
    frmStageMsg* briefing = h.find<frmStageMsg>();
    ASSERT_NE(briefing, nullptr);
    EXPECT_NE(h.find<frmHelp>(), nullptr);
    EXPECT_EQ(h.app().inputForm(), briefing);
    harness().click(briefing->cmdStart);
    EXPECT_EQ(state().gStage, 2);
    EXPECT_EQ(state().gRest, 10);
    EXPECT_TRUE(field().visible());
    EXPECT_EQ(h.app().inputForm(), h.find<frmHelp>());
}

// The moment at which the change-level button is pressed.
enum class Moment { Playing, ClearMessage, GameOverSequence };

void PrintTo(Moment moment, std::ostream* out) {
    switch (moment) {
    case Moment::Playing:
        *out << "Playing";
        break;
    case Moment::ClearMessage:
        *out << "ClearMessage";
        break;
    case Moment::GameOverSequence:
        *out << "GameOverSequence";
        break;
    }
}

class ChangeLevelTest : public StageEndTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(ChangeLevelTest, GoesToTheTitleAtThreeHundredWithoutTheRecordCheck) {
    // A score of 5000 against a high score of 1000 would be a record, which the change-level
    // button must ignore.
    startPlayField(1, 1, 5000, 4);
    state().gHiScore = 1000;
    switch (GetParam()) {
    case Moment::Playing:
        break;
    case Moment::ClearMessage:
        state().gRest = 1;
        hitAndWait();
        // Three 400-ms ticks into the blink, the message is on screen.
        harness().advanceMs(3 * 400);
        ASSERT_TRUE(field().lblClearMsg[0].visible());
        break;
    case Moment::GameOverSequence:
        // An invader landing starts the game-over sequence, whose second timer is running 500 ms
        // later.
        landInvader();
        harness().advanceMs(500);
        ASSERT_TRUE(field().tmrGameOver2.enabled());
        break;
    }
    harness().click(field().cmdChange);
    EXPECT_EQ(h.find<frmHighScore>(), nullptr);
    EXPECT_EQ(state().gHiScore, 1000);
    expectAtTitleWithThreeHundred();
    // The sequence under way ended with the play field.
    harness().advanceMs(10000);
    EXPECT_EQ(h.find<frmStageMsg>(), nullptr);
    EXPECT_FALSE(fieldLoaded());
}

INSTANTIATE_TEST_SUITE_P(Moments, ChangeLevelTest,
                         ::testing::Values(Moment::Playing, Moment::ClearMessage,
                                           Moment::GameOverSequence),
                         ::testing::PrintToStringParamName());

TEST_F(StageEndTest, QuitWithoutARecordEndsTheProgramAtOnce) {
    startPlayField(1, 1, 300);
    // A score equal to the high score is not a record, so nothing delays the end.
    state().gHiScore = 300;
    harness().click(field().cmdEnd);
    EXPECT_TRUE(harness().programEnded());
    EXPECT_TRUE(harness().endedAtOnce());
}

// The high score is raised before the name is entered. The program ends only when the entry
// closes, and not at once.
TEST_F(StageEndTest, QuitWithARecordOpensTheNameEntryAndEndsWhenItCloses) {
    startPlayField(1, 1, 5000);
    state().gHiScore = 1000;
    harness().click(field().cmdEnd);
    frmHighScore* nameEntry = h.find<frmHighScore>();
    ASSERT_NE(nameEntry, nullptr);
    EXPECT_FALSE(fieldLoaded());
    EXPECT_EQ(state().gHiScore, 5000);
    EXPECT_FALSE(harness().programEnded());
    harness().click(nameEntry->cmdOk);
    EXPECT_TRUE(harness().programEnded());
    EXPECT_FALSE(harness().endedAtOnce());
}

} // namespace

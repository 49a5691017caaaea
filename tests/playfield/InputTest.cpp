// Typing a length: digits, limits, clearing, the two presses of the levels with both boxes.
#include "tests/playfield/PlayFieldFixture.h"

#include "playfield/DigitLimits.h"
#include "screens/frmHelp.h"

using namespace platform;

namespace {

// Grey marks an untyped box and white a typed one; blue is the prompt asking for a length and
// purple the one asking to fire.
constexpr Color kGrey = rgb(80, 80, 80);
constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kAskBlue = rgb(0, 0, 255);
constexpr Color kFirePurple = rgb(127, 0, 127);

// Keys typed on a level's first stage, then the expected captions and colours of both boxes,
// gTyped in millimetres and the prompt colour.
struct TypingCase {
    const char* name;
    int16_t level;
    std::u32string keys;
    const char* centimetres;
    Color centimetreColour;
    const char* millimetres;
    Color millimetreColour;
    int16_t typed;
    Color prompt;
};

class TypingTest : public PlayFieldFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, BoxesTypedLengthAndPromptAfterTheKeys) {
    const TypingCase& c = GetParam();
    startPlayField(c.level, 1);
    harness().type(c.keys);
    const frmInv& form = field();
    EXPECT_EQ(form.lblCmMm[0].caption(), c.centimetres);
    EXPECT_EQ(form.lblCmMm[0].style().foreColor, c.centimetreColour);
    EXPECT_EQ(form.lblCmMm[1].caption(), c.millimetres);
    EXPECT_EQ(form.lblCmMm[1].style().foreColor, c.millimetreColour);
    EXPECT_EQ(state().gTyped, c.typed);
    EXPECT_TRUE(form.picMsg.visible());
    EXPECT_EQ(form.picMsg.backColor(), c.prompt);
    EXPECT_EQ(form.mLocked, 0);
    // One po.wav per key, letters, Return and Backspace included; the u32string counts code
    // points, so the full-width digit counts once.
    EXPECT_EQ(countSounds("po.wav"), static_cast<long>(c.keys.size()));
}

// Worked: 07 drops the zero and 7 cm gives 70 mm; 4, Return, 5, Backspace keeps 4 cm and clears
// only the 5, leaving 40; a box pushed past its limit, as by 123 cm on level 1 or 12 mm on levels
// 2 and 4, goes back to a grey 0 with the blue prompt.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypingTest,
    ::testing::Values(
        TypingCase{"ThirdDigitBreaksTheCentimetreLimit", 1, U"123", "0", kGrey, "0", kGrey, 0,
                   kAskBlue},
        TypingCase{"LeadingZeroFallsAway", 1, U"07", "7", kWhite, "0", kGrey, 70, kFirePurple},
        TypingCase{"LetterClearsTheBox", 1, U"5a", "0", kGrey, "0", kGrey, 0, kAskBlue},
        TypingCase{"ReturnWithNothingTypedMovesOn", 2, U"\r", "0", kGrey, "0", kGrey, 0, kAskBlue},
        TypingCase{"BackspaceClearsOnlyTheActiveBox", 2, U"4\r5\b", "4", kWhite, "0", kGrey, 40,
                   kAskBlue},
        TypingCase{"SecondMillimetreDigitBreaksTheLimit", 2, U"\r12", "0", kGrey, "0", kGrey, 0,
                   kAskBlue},
        TypingCase{"LastLevelKeepsTheSameLimit", 4, U"\r12", "0", kGrey, "0", kGrey, 0, kAskBlue},
        TypingCase{"ThreeMillimetreDigitsFit", 3, U"123", "0", kGrey, "123", kWhite, 123,
                   kFirePurple},
        TypingCase{"FourthMillimetreDigitBreaksTheLimit", 3, U"1234", "0", kGrey, "0", kGrey, 0,
                   kAskBlue},
        TypingCase{"FullWidthDigitIsNoDigit", 3, U"4５", "0", kGrey, "0", kGrey, 0, kAskBlue}),
    [](const auto& info) { return std::string(info.param.name); });

// The limits are 99 in level 1's centimetre box, 9 in the millimetre box of levels 2 and 4, and
// 999 in level 3's; one past each is over.
TEST(DigitLimitsTest, EachBoxHasItsLevelsLimit) {
    EXPECT_FALSE(digitBoxOverLimit(1, 0, 99));
    EXPECT_TRUE(digitBoxOverLimit(1, 0, 100));
    EXPECT_FALSE(digitBoxOverLimit(2, 1, 9));
    EXPECT_TRUE(digitBoxOverLimit(4, 1, 10));
    EXPECT_FALSE(digitBoxOverLimit(3, 1, 999));
    EXPECT_TRUE(digitBoxOverLimit(3, 1, 1000));
}

class InputTest : public PlayFieldFixture {};

TEST_F(InputTest, SecondPressFiresCentimetresAloneInTheLevelOfBothBoxes) {
    startPlayField(2, 1);
    // Level 2: the first Return moves to the millimetre box and the second fires 3 cm alone,
    // giving 30 mm, box 0 active again, the millimetre box at grey 0, the field locked and the gun
    // timer running.
    harness().type(U"3\r\r");
    const frmInv& form = field();
    EXPECT_EQ(state().gTyped, 30);
    EXPECT_EQ(state().gInputBox, 0);
    EXPECT_EQ(form.lblCmMm[1].caption(), "0");
    EXPECT_EQ(form.lblCmMm[1].style().foreColor, kGrey);
    EXPECT_EQ(form.mLocked, 1);
    EXPECT_TRUE(form.tmrShooter.enabled());
    EXPECT_FALSE(form.tmrCm.enabled());
    EXPECT_FALSE(form.tmrMm.enabled());
    EXPECT_FALSE(form.picMsg.visible());
}

TEST_F(InputTest, SpaceFiresLikeReturn) {
    startPlayField(1, 1);
    harness().type(U"4 ");
    EXPECT_EQ(state().gTyped, 40);
    EXPECT_EQ(field().mLocked, 1);
}

TEST_F(InputTest, AimNamesTheSlotAtTheTarget) {
    startPlayField(3, 1);
    moveInvaderTo(57);
    harness().type(U"57\r");
    // Invader at 57 and 57 typed: slot 0 is the target.
    EXPECT_EQ(state().gHitIndex, 0);
}

TEST_F(InputTest, EmptySlotMarkIsNeverATarget) {
    startPlayField(3, 1);
    moveInvaderTo(58);
    // Slot 1 holds the mark 999; aiming at 999 leaves gHitIndex at 999 rather than naming slot 1.
    ASSERT_EQ(state().gInvX[1], 999);
    harness().type(U"999\r");
    EXPECT_EQ(state().gHitIndex, 999);
}

TEST_F(InputTest, KeysWhileLockedChangeNothingAndSoundNothing) {
    startPlayField(1, 1);
    harness().type(U"5\r");
    const long keySounds = countSounds("po.wav");
    // Once fired, the field is locked: 7, Backspace, Return and space change neither the box nor
    // gTyped, and make no sound.
    harness().type(U"7\b\r ");
    EXPECT_EQ(countSounds("po.wav"), keySounds);
    EXPECT_EQ(field().lblCmMm[0].caption(), "5");
    EXPECT_EQ(state().gTyped, 50);
}

TEST_F(InputTest, UntypedBoxHidesForOneBlinkTickInFive) {
    startPlayField(1, 1);
    const Label& box = field().lblCmMm[0];
    // 200 ms blink ticks: the untyped box hides on ticks 1 and 6 and shows on 2 to 5.
    const std::array<bool, 6> shown{false, true, true, true, true, false};
    for (size_t tick = 0; tick < shown.size(); ++tick) {
        harness().advanceMs(200);
        EXPECT_EQ(box.visible(), shown[tick]) << "tick " << tick + 1;
    }
}

TEST_F(InputTest, TypedBoxStaysShown) {
    startPlayField(1, 1);
    typeDigits("2");
    for (int tick = 0; tick < 6; ++tick) {
        harness().advanceMs(200);
        EXPECT_TRUE(field().lblCmMm[0].visible()) << tick;
    }
}

TEST_F(InputTest, PressInTheHiddenBlinkTickShowsTheBoxAgain) {
    startPlayField(1, 1);
    harness().advanceMs(200);
    ASSERT_FALSE(field().lblCmMm[0].visible());
    // Return in the hidden tick shows the centimetre box again, while the millimetre box stays
    // hidden on level 1.
    pressReturn();
    EXPECT_TRUE(field().lblCmMm[0].visible());
    EXPECT_FALSE(field().lblCmMm[1].visible());
}

TEST_F(InputTest, PromptAsksThenAsksToFireThenHides) {
    startPlayField(2, 1);
    const frmInv& form = field();
    EXPECT_EQ(form.lblMsg[0].caption(), "キーボードから");
    EXPECT_EQ(form.lblMsg[1].caption(), "長さを入れてください");
    EXPECT_EQ(form.picMsg.backColor(), kAskBlue);
    // Once a digit is in, the prompt turns purple; the first Return brings back the asking text
    // and starts the millimetre blink, and the second Return fires and hides the prompt.
    typeDigits("1");
    EXPECT_EQ(form.lblMsg[0].caption(), "長さがきまったら");
    EXPECT_EQ(form.lblMsg[1].caption(), "リターン か スペース");
    EXPECT_EQ(form.picMsg.backColor(), kFirePurple);
    pressReturn();
    EXPECT_EQ(form.lblMsg[0].caption(), "キーボードから");
    EXPECT_TRUE(form.tmrMm.enabled());
    pressReturn();
    EXPECT_FALSE(form.picMsg.visible());
}

TEST_F(InputTest, AltF4EndsTheProgramAtOnceEvenWhileLocked) {
    startPlayField(1, 1);
    harness().type(U"5\r");
    // F4 alone does nothing; with Alt it ends the program at once, though the field is locked
    // after firing.
    harness().keyDown(keys::F4);
    EXPECT_FALSE(harness().programEnded());
    harness().keyDown(keys::F4, keys::AltMask);
    EXPECT_TRUE(harness().programEnded());
    EXPECT_TRUE(harness().endedAtOnce());
}

// The play field has no close button, so a window manager's request to close it (its own
// close button or a taskbar's menu) changes nothing, while Alt+F4 itself still ends the game.
TEST_F(InputTest, AWindowManagersCloseRequestLeavesThePlayFieldPlaying) {
    startPlayField(1, 1);
    harness().closeWindow(field());
    harness().advanceMs(400);
    EXPECT_FALSE(harness().programEnded());
    EXPECT_TRUE(field().visible());
    // After 400 ms the first march step, 300 to 297, has happened, so the field kept playing.
    EXPECT_EQ(invaderY(), 297);
}

TEST_F(InputTest, F1OpensHelpAndTheFieldPlaysOn) {
    startPlayField(1, 1);
    harness().keyDown(keys::F1);
    EXPECT_NE(h.find<frmHelp>(), nullptr);
    harness().advanceMs(400);
    // Opening help doesn't stop the march: the step to 297 still comes.
    EXPECT_EQ(invaderY(), 297);
}

TEST_F(InputTest, KeyDownTakesTheFocusToTheInputStrip) {
    startPlayField(1, 1);
    field().setFocus(field().cmdEnd);
    // Return with the end button focused moves the focus to the input strip and fires, so the
    // field locks, instead of pressing that button.
    harness().pressKey(keys::Return, U'\r');
    EXPECT_EQ(field().focused(), &field().picInp);
    EXPECT_FALSE(harness().programEnded());
    EXPECT_EQ(field().mLocked, 1);
}

} // namespace

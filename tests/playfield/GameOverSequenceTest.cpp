// The game-over sequence: the shake and flash, the two typed lines, and the game-over screen's
// answer.
#include "tests/playfield/PlayFieldFixture.h"

#include "platform/Utf8.h"
#include "playfield/GameOverText.h"
#include "resources/Sprites.h"
#include "screens/frmGameOver.h"
#include "tests/support/CaseName.h"
#include "title/frmInvStart.h"

#include <cmath>

using namespace platform;

namespace {

// The shake and flash take 12 ticks of 10 ms; the typing ticks come every 90 ms after it.
constexpr int kShakeMs = 120;
constexpr int kTypingTickMs = 90;

// Fixture for the game-over tests: on top of PlayFieldFixture's start, landing and timing helpers
// it samples two play-area pixels, counts sounds by file and waits for the game-over screen, so
// each test reads the sequence through what is drawn, heard and opened.
class GameOverSequenceTest : public PlayFieldFixture {
protected:
    // A pixel of the night sky, and one on the centimetre tick at 10 mm, in the play area.
    Color skyPixel() { return playArea().at(300, 100); }
    // Converts the ruler point at x 10, y -2 in the picture's own units to pixels and rounds half
    // up with floor(v + 0.5), so 41.5 becomes 42 and the same pixel is sampled before and after
    // the shake.
    Color tickPixel() {
        const PictureBox& area = field().picMain;
        const int x = static_cast<int>(std::floor(area.toPixelX(10) + 0.5));
        const int y = static_cast<int>(std::floor(area.toPixelY(-2) + 0.5));
        return playArea().at(x, y);
    }

    // Counts entries of the harness's "play" sound log equal to file; each repeat counts, so
    // den.wav heard on two shake ticks gives 2.
    long countPlayed(const std::string& file) {
        long count = 0;
        for (const std::string& played : h.soundsPlayed("play")) {
            count += played == file ? 1 : 0;
        }
        return count;
    }

    // The typing ticks' sounds, in order.
    std::vector<std::string> typingSounds() {
        // Keeps only click.wav and gun.wav from sounds(), in the order heard, so den.wav and
        // gameover.wav can't disturb the comparison with the expected typing sounds.
        std::vector<std::string> typing;
        for (const std::string& file : sounds()) {
            if (file == "click.wav" || file == "gun.wav") {
                typing.push_back(file);
            }
        }
        return typing;
    }

    // Runs the sequence under way up to its game-over screen.
    frmGameOver& waitForGameOverScreen() {
        // Advances the clock until a game-over screen exists, for at most 10000 ms; if none came,
        // the test fails with a logic_error instead of dereferencing a null pointer.
        advanceUntil([&] { return h.find<frmGameOver>() != nullptr; }, 10000);
        frmGameOver* screen = h.find<frmGameOver>();
        if (screen == nullptr) {
            throw std::logic_error("no game-over screen came");
        }
        return *screen;
    }
};

// After the landing the field is locked, the first march timer is off, the prompt is hidden, the
// invader stays drawn, and both typed-line labels are shown but empty.
TEST_F(GameOverSequenceTest, ALandingLocksTheFieldAndStopsTheMarch) {
    startPlayField(1, 1, 300, 3);
    landInvader();
    const frmInv& form = field();
    EXPECT_EQ(form.mLocked, 1);
    EXPECT_FALSE(form.tmrInv[0].enabled());
    EXPECT_FALSE(form.picMsg.visible());
    EXPECT_TRUE(form.imgInv[0].visible());
    for (const Label& line : form.lblOverMsg) {
        EXPECT_TRUE(line.visible());
        EXPECT_EQ(line.caption(), "");
    }
    // A digit pressed now must not reach the first digit box.
    harness().pressKey('5', U'5');
    EXPECT_EQ(state().gDigits[0], 0);
}

TEST_F(GameOverSequenceTest, ThePlayAreaShakesAndFlashesThenShowsTheRulerAgain) {
    startPlayField(1, 1, 300, 3);
    const Color sky = skyPixel();
    const Color tick = tickPixel();
    ASSERT_NE(sky, rgb(255, 0, 0));
    landInvader();
    const frmInv& form = field();
    // Ten 10 ms ticks: even ticks raise the play area to y -2 and paint the sky red, odd ticks put
    // both back; den.wav plays on tick 2 and again on tick 6, so the count reads 0, then 1 for
    // ticks 2 to 5, then 2.
    for (int t = 1; t <= 10; ++t) {
        harness().advanceMs(10);
        const bool up = t % 2 == 0 && t >= 2;
        EXPECT_EQ(form.picMain.bounds().y, up ? -2 : 0) << "tick " << t;
        EXPECT_EQ(skyPixel(), up ? rgb(255, 0, 0) : sky) << "tick " << t;
        EXPECT_EQ(countPlayed("den.wav"), t >= 6 ? 2 : t >= 2 ? 1 : 0) << "tick " << t;
    }
    // Tick 11 restores the position and the background picture, but the ruler tick is not yet
    // redrawn.
    harness().advanceMs(10);
    EXPECT_EQ(form.picMain.bounds().y, 0);
    EXPECT_EQ(form.picMain.picture(), resources::playFieldBackground());
    EXPECT_NE(tickPixel(), tick) << "the ruler went with the flash";
    // Tick 12, the end of kShakeMs, brings back the ruler and the sky, and the first game-over
    // timer hands over to the second, which types the lines.
    harness().advanceMs(10);
    EXPECT_EQ(tickPixel(), tick);
    EXPECT_EQ(skyPixel(), sky);
    EXPECT_EQ(countPlayed("den.wav"), 2);
    EXPECT_FALSE(form.tmrGameOver1.enabled());
    EXPECT_TRUE(form.tmrGameOver2.enabled());
}

TEST_F(GameOverSequenceTest, TwoLinesAreTypedCharacterByCharacterThenTheScreenOpens) {
    startPlayField(1, 1, 300, 3);
    moveInvaderTo(120);
    landInvader();
    const frmInv& form = field();
    const std::string first = "12cmのこうげき！";
    // 120 ms of shake plus one typing tick: that first tick still types nothing.
    harness().advanceMs(kShakeMs + kTypingTickMs);
    EXPECT_EQ(form.lblOverMsg[0].caption(), "");

    // The first line, 1, 2, c, m and six more characters, grows by one character per 90 ms tick
    // while the second line stays empty.
    for (int typed = 1; typed <= 10; ++typed) {
        harness().advanceMs(kTypingTickMs);
        EXPECT_EQ(form.lblOverMsg[0].caption(), firstCharacters(first, typed));
        EXPECT_EQ(form.lblOverMsg[1].caption(), "");
    }
    // Three ticks of pause between the two lines.
    harness().advanceMs(3 * kTypingTickMs);
    EXPECT_EQ(form.lblOverMsg[1].caption(), "");
    for (int typed = 1; typed <= 12; ++typed) {
        harness().advanceMs(kTypingTickMs);
        EXPECT_EQ(form.lblOverMsg[1].caption(), firstCharacters(kGameOverSecondLine, typed));
    }
    // Ten plus twelve characters gave 22 typing sounds: 21 clicks, with gun.wav last.
    std::vector<std::string> expected(21, "click.wav");
    expected.push_back("gun.wav");
    EXPECT_EQ(typingSounds(), expected);

    // A pause of ten ticks, then the hand-over.
    harness().advanceMs(10 * kTypingTickMs);
    EXPECT_EQ(h.find<frmGameOver>(), nullptr);
    EXPECT_TRUE(form.picMain.visible());
    EXPECT_EQ(form.mLocked, 1);
    // The eleventh tick after the second line opens the screen, gives it the input, plays
    // gameover.wav once, hides the play field's controls and clears both lines without another
    // typing sound.
    harness().advanceMs(kTypingTickMs);
    ASSERT_NE(h.find<frmGameOver>(), nullptr);
    EXPECT_EQ(h.app().inputForm(), h.find<frmGameOver>());
    EXPECT_EQ(countSounds("gameover.wav"), 1);
    for (const Control* part :
         std::initializer_list<const Control*>{&form.picMain, &form.picInp, &form.picMsg,
                                               &form.cmdHelp, &form.cmdChange, &form.cmdEnd}) {
        EXPECT_FALSE(part->visible());
    }
    EXPECT_EQ(form.lblOverMsg[0].caption(), "");
    EXPECT_EQ(form.lblOverMsg[1].caption(), "");
    EXPECT_EQ(typingSounds(), expected);
}

// One first-line case: the level and stage to start, the red line's x and the march direction
// written straight into the field, the landing slot and its x, and the expected line.
struct LineCase {
    int16_t level;
    int16_t stage;
    int16_t redLine;
    int16_t direction;
    int16_t invaderX;
    size_t landing;
    const char* line;
};

class AttackLineTest : public GameOverSequenceTest,
                       public ::testing::WithParamInterface<LineCase> {};

TEST_P(AttackLineTest, NamesTheLowestInvadersDistanceFromTheRedLine) {
    const LineCase& c = GetParam();
    startPlayField(c.level, c.stage, 300, 3);
    // Overrides the field's red line and direction after the start, so the distance follows from
    // these values and not from the stage's own.
    field().mBaseX = c.redLine;
    field().mDir = c.direction;
    moveInvaderTo(c.invaderX, c.landing);
    landInvader(c.landing);
    const int length = characterCount(c.line);
    // Waits out the shake, then one tick per character plus the empty first tick, before expecting
    // the whole line.
    harness().advanceMs(kShakeMs + kTypingTickMs * (length + 1));
    EXPECT_EQ(field().lblOverMsg[0].caption(), c.line);
}

// The cases bear out a distance of (invader x - red line) times direction: 120 - 0 gives 120 mm,
// written 12cm on level 1; (55 - 100) times -1 gives 45, in millimetres alone on level 3; 180 -
// 150 gives 30, written 3cm; levels 2 and 4 write centimetres and millimetres, 123 as 12cm3mm and
// 50 as 5cm0mm.
INSTANTIATE_TEST_SUITE_P(Levels, AttackLineTest,
                         ::testing::Values(LineCase{1, 1, 0, 1, 120, 0, "12cmのこうげき！"},
                                           LineCase{2, 2, 0, 1, 123, 0, "12cm3mmのこうげき！"},
                                           LineCase{3, 3, 100, -1, 55, 0, "45mmのこうげき！"},
                                           LineCase{1, 3, 150, 1, 180, 0, "3cmのこうげき！"},
                                           LineCase{4, 1, 0, 1, 50, 1, "5cm0mmのこうげき！"}),
                         [](const auto& info) {
                             // Each case has its own level and stage pair, so the generated names
                             // stay unique.
                             const auto& c = info.param;
                             return namePart("Level", c.level) + namePart("_Stage", c.stage);
                         });

// After the 8th or 9th hit of the last level the slot just hit is taken out of play and keeps
// its height of 300. A miss that ends the game before the invaders in play have taken a step
// finds them all at 300, and the line names the lowest one still in play.
TEST_F(GameOverSequenceTest, TheLastLevelsFirstLineNamesNoSlotTakenOutOfPlay) {
    // Last level with a score of 30 and gRest set to 2; the march timer is stopped so no invader
    // steps, and the three slots stand at 1000, 60 and 50 mm.
    startPlayField(4, 1, 30, 5);
    state().gRest = 2;
    field().tmrInv[0].setEnabled(false);
    moveInvaderTo(1000, 0);
    moveInvaderTo(60, 1);
    moveInvaderTo(50, 2);
    // A shot at 10 mm misses and costs the 30 points; all heights still read 300, yet the expected
    // line names slot 1's 60 mm, not slot 2's 50 or slot 0's 1000.
    fireAt(10);
    ASSERT_EQ(state().gScore, 0);
    ASSERT_EQ(state().gInvY, (std::array<int16_t, 3>{300, 300, 300}));
    const std::string line = "6cm0mmのこうげき！";
    harness().advanceMs(kShakeMs + kTypingTickMs * (characterCount(line) + 1));
    EXPECT_EQ(field().lblOverMsg[0].caption(), line);
}

TEST_F(GameOverSequenceTest, PlayingTheStageAgainSetsItUpAnewAtThreeHundred) {
    startPlayField(2, 3, 500, 3);
    state().gHiScore = 100000;
    state().gLastHit1 = 70;
    landInvader();
    frmGameOver& screen = waitForGameOverScreen();
    // Continue keeps level 2 and stage 3, restores ten invaders, a score of 300 and gLastHit1 of
    // 100, and reopens the field unlocked with the march and the red line back.
    harness().click(screen.cmdContinue);
    const frmInv& form = field();
    EXPECT_EQ(h.find<frmGameOver>(), nullptr);
    EXPECT_EQ(state().gLevel, 2);
    EXPECT_EQ(state().gStage, 3);
    EXPECT_EQ(state().gRest, 10);
    EXPECT_EQ(state().gScore, 300);
    EXPECT_EQ(state().gLastHit1, 100);
    EXPECT_TRUE(form.picMain.visible());
    EXPECT_TRUE(form.cmdChange.visible());
    EXPECT_EQ(form.mLocked, 0);
    EXPECT_TRUE(form.tmrInv[0].enabled());
    EXPECT_TRUE(form.lineBase.visible());
    // A later game over runs again.
    landInvader();
    frmGameOver& again = waitForGameOverScreen();
    // Cancelling the second screen reaches the title, which shows the sequence runs a second time.
    harness().click(again.cmdCancel);
    EXPECT_NE(h.find<frmInvStart>(), nullptr);
}

// A child may drag the play field aside on a desktop; the game-over screen still opens over it.
TEST_F(GameOverSequenceTest, TheScreenOpensOverThePlayFieldWhereverItWasMoved) {
    startPlayField(1, 1);
    const Rect before = field().outerPixels();
    // Asked for 43, 51, the outer frame lands at 40, 30, so moveWindow places a point 3 and 21
    // pixels inside that frame.
    harness().moveWindow(field(), 40 + 3, 30 + 21);
    EXPECT_EQ(field().outerPixels(), (Rect{40, 30, before.width, before.height}));
    landInvader();
    const frmGameOver& screen = waitForGameOverScreen();
    // The screen is centred on the field's current place; its outer x lying left of the field's
    // first x shows it followed the move.
    EXPECT_DOUBLE_EQ(screen.left(), field().left() + (field().width() - screen.width()) / 2);
    EXPECT_DOUBLE_EQ(screen.top(), field().top() + (field().height() - screen.height()) / 2);
    EXPECT_LT(screen.outerPixels().x, before.x);
}

TEST_F(GameOverSequenceTest, ChangingTheLevelGoesToTheTitleAtThreeHundred) {
    startPlayField(1, 2, 800, 3);
    state().gHiScore = 100000;
    landInvader();
    frmGameOver& screen = waitForGameOverScreen();
    // Cancel closes the play field and shows the title with the score back at 300.
    harness().click(screen.cmdCancel);
    EXPECT_EQ(h.find<frmInv>(), nullptr);
    ASSERT_NE(h.find<frmInvStart>(), nullptr);
    EXPECT_TRUE(h.find<frmInvStart>()->visible());
    EXPECT_EQ(state().gScore, 300);
}

TEST_F(GameOverSequenceTest, ALandingDuringAMissShakeOpensTheGameOverScreenOnce) {
    startPlayField(1, 1, 300, 3);
    state().gHiScore = 100000;
    const int16_t x = invaderX();
    // Aims 10 mm short of the invader, or at 20 when it stands at 10, so the shot misses and the
    // score drops from 300 to 270.
    fireAt(x == 10 ? 20 : x - 10);
    ASSERT_EQ(state().gScore, 270);
    ASSERT_TRUE(field().tmrAfterMiss.enabled());
    harness().advanceMs(100);
    // A landing 100 ms into the miss's shake stops that shake's timer.
    landInvader();
    EXPECT_FALSE(field().tmrAfterMiss.enabled());
    // The shake would have opened input 0.9 s after the miss; the field stays locked.
    harness().advanceMs(1000);
    EXPECT_EQ(field().mLocked, 1);
    EXPECT_EQ(field().picMain.bounds().y, 0);

    // The screen opens once; after Continue and five more seconds, no second screen or
    // gameover.wav follows and the field is open.
    frmGameOver& screen = waitForGameOverScreen();
    EXPECT_EQ(countSounds("gameover.wav"), 1);
    harness().click(screen.cmdContinue);
    harness().advanceMs(5000);
    EXPECT_EQ(h.find<frmGameOver>(), nullptr);
    EXPECT_EQ(countSounds("gameover.wav"), 1);
    EXPECT_EQ(field().mLocked, 0);
}

TEST_F(GameOverSequenceTest, ALandingDuringTheLastLevelsPauseAfterAHitPlacesNothing) {
    startPlayField(4, 1, 300, 5);
    const auto before = state().gInvX;
    fireAt(distanceToInvader(0));
    // A hit on slot 0 leaves gRest at 9; slot 1 lands 200 ms into the pause that follows.
    ASSERT_EQ(state().gRest, 9);
    harness().advanceMs(200);
    landInvader(1);
    harness().advanceMs(1000);
    // A second after the landing no invader was placed anew: positions match the start, every
    // march timer is off and the prompt stays hidden.
    EXPECT_EQ(state().gInvX, before);
    EXPECT_EQ(field().mLocked, 1);
    for (const Timer& march : field().tmrInv) {
        EXPECT_FALSE(march.enabled());
    }
    EXPECT_FALSE(field().picMsg.visible());
    // Another invader landing while the sequence runs starts nothing new.
    landInvader(2);
    EXPECT_FALSE(field().tmrGameOver1.enabled());
    waitForGameOverScreen();
    harness().advanceMs(2000);
    EXPECT_EQ(countSounds("gameover.wav"), 1);
}

} // namespace

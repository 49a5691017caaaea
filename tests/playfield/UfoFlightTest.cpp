// The UFO: its flight from beyond the ruler to a hover mark and away, its sounds, and the bonus
// for shooting it.
#include "tests/playfield/PlayFieldFixture.h"

#include "playfield/UfoTarget.h"

#include <cmath>

using namespace platform;

namespace {

class UfoFlightTest : public PlayFieldFixture {
protected:
    // Level 1 at 4 pixels per millimetre: invaders up to 140 mm, the UFO starting at 170 and
    // hovering over a mark from 60 to 120.
    void SetUp() override { startPlayField(1, 1, 300, 4); }

    // The seventh invader of the stage is placed, and the UFO sets out with it.
    void placeSeventhInvader() {
        state().gRest = 4;
        field().NextInvader();
        ASSERT_TRUE(field().tmrUfo.enabled());
    }

    std::vector<std::string> ufoSounds() {
        std::vector<std::string> ufo;
        for (const std::string& file : sounds()) {
            if (file == "ufo1.wav" || file == "ufo2.wav") {
                ufo.push_back(file);
            }
        }
        return ufo;
    }

    int column(double x) { return static_cast<int>(std::floor(field().picMain.toPixelX(x) + 0.5)); }
};

TEST_F(UfoFlightTest, FliesInHoversAndLeavesTenMillimetresATick) {
    placeSeventhInvader();
    const frmInv& form = field();
    harness().advanceMs(100);
    const int16_t target = form.mUfoTargetX;
    ASSERT_EQ(target % 10, 0);
    ASSERT_GE(target, 60);
    ASSERT_LE(target, 120);
    EXPECT_TRUE(ufoTargetQualifies(target, invaderX(), 0));
    // The first tick shows the UFO at its start, beyond the far end of the ruler.
    EXPECT_TRUE(form.imgUfo.visible());
    EXPECT_EQ(form.imgUfo.bounds().x, column(170) - 16);
    EXPECT_EQ(form.mUfoX, 160);

    int ticks = 1;
    for (int16_t x = 160; x > target; x = static_cast<int16_t>(x - 10)) {
        harness().advanceMs(100);
        ++ticks;
        EXPECT_EQ(form.mUfoX, x - 10);
        EXPECT_EQ(form.imgUfo.bounds().x, column(x) - 16);
    }

    for (int hover = 0; hover < 45; ++hover) {
        harness().advanceMs(100);
        ++ticks;
        ASSERT_EQ(form.mUfoX, target) << "hover tick " << hover;
        EXPECT_EQ(form.mUfoY, 202 + 2 * hover);
        // The picture jumps 1 mm sideways and back.
        EXPECT_EQ(form.imgUfo.bounds().x, column(target) - 16 + (hover % 2) * 4);
    }
    EXPECT_EQ(form.mUfoY, 290);

    for (int16_t x = target; x > -20; x = static_cast<int16_t>(x - 10)) {
        harness().advanceMs(100);
        ++ticks;
        EXPECT_EQ(form.mUfoX, x - 10);
        EXPECT_TRUE(form.imgUfo.visible());
    }
    harness().advanceMs(100);
    ++ticks;
    EXPECT_EQ(form.mUfoX, -30);
    EXPECT_FALSE(form.imgUfo.visible());
    EXPECT_EQ(form.mUfoTargetX, 0);
    EXPECT_FALSE(form.tmrUfo.enabled());

    // The sounds alternate from the first tick on; the tick that leaves the field gives none.
    const std::vector<std::string> played = ufoSounds();
    ASSERT_EQ(static_cast<int>(played.size()), ticks - 1);
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i], i % 2 == 0 ? "ufo1.wav" : "ufo2.wav") << i;
    }
    harness().advanceMs(1000);
    EXPECT_EQ(static_cast<int>(ufoSounds().size()), ticks - 1);
}

TEST_F(UfoFlightTest, AHitPaysABonusAndTheInvaderFallsOn) {
    placeSeventhInvader();
    harness().advanceMs(100);
    const int16_t target = field().mUfoTargetX;
    ASSERT_TRUE(advanceUntil([&] { return field().mUfoX == target; }, 2000, 100));
    const int32_t score = state().gScore;
    const int16_t rest = state().gRest;

    fireAt(target);

    const frmInv& form = field();
    const int32_t bonus = state().gScore - score;
    EXPECT_EQ(bonus % 1000, 0) << bonus;
    EXPECT_GE(bonus, 3000);
    EXPECT_LE(bonus, 7000);
    EXPECT_EQ(state().gRest, rest);
    EXPECT_EQ(form.lblScore.caption(), std::to_string(state().gScore));
    EXPECT_TRUE(form.lblHitPoint.visible());
    EXPECT_EQ(form.lblHitPoint.caption(), std::to_string(bonus));
    EXPECT_EQ(form.lblHitPoint.style().foreColor, rgb(255, 255, 255));
    EXPECT_FALSE(form.imgUfo.visible());
    EXPECT_FALSE(form.tmrUfo.enabled());
    EXPECT_EQ(form.mUfoX, -20);
    EXPECT_EQ(form.mUfoY, 200);
    EXPECT_EQ(form.mUfoTargetX, 0);
    // Input is open at once, the gun is back at the red line and the invader falls on.
    EXPECT_EQ(form.mLocked, 0);
    EXPECT_EQ(state().gDigits[0], 0);
    EXPECT_FALSE(form.lineShoot.visible());
    EXPECT_TRUE(form.tmrInv[0].enabled());
    const int16_t height = invaderY();
    harness().advanceMs(2900);
    EXPECT_LT(invaderY(), height);
    EXPECT_TRUE(form.lblHitPoint.visible());
    harness().advanceMs(100);
    EXPECT_FALSE(form.lblHitPoint.visible());
}

TEST_F(UfoFlightTest, NoMarkOnTheInvadersSideOfTheRedLineMeansNoFlight) {
    // A stage-3 red line at 50 with the invader left of it leaves no mark from 60 up.
    frmInv& form = field();
    form.mBaseX = 50;
    form.mDir = -1;
    moveInvaderTo(45);
    form.tmrUfo.setEnabled(true);
    harness().advanceMs(100);
    EXPECT_FALSE(form.tmrUfo.enabled());
    EXPECT_FALSE(form.imgUfo.visible());
    EXPECT_EQ(form.mUfoX, -20);
    EXPECT_EQ(form.mUfoTargetX, 0);
    harness().advanceMs(1000);
    EXPECT_TRUE(ufoSounds().empty());
}

TEST_F(UfoFlightTest, AStageSetUpParksAFlyingUfoWhichVanishesAtItsNextTick) {
    placeSeventhInvader();
    harness().advanceMs(300);
    ASSERT_TRUE(field().imgUfo.visible());
    field().InitStage();
    EXPECT_EQ(field().mUfoX, -20);
    harness().advanceMs(100);
    EXPECT_EQ(field().mUfoX, -30);
    EXPECT_FALSE(field().imgUfo.visible());
    EXPECT_FALSE(field().tmrUfo.enabled());
    EXPECT_EQ(field().mUfoTargetX, 0);
}

} // namespace

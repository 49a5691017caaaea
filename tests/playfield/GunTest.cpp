// The shot: the gun's steps, the beam's four steps, the hit test and a miss's explosion.
#include "tests/playfield/PlayFieldFixture.h"

#include "playfield/GunStep.h"
#include "playfield/UfoReach.h"
#include "tests/support/CaseName.h"

#include <vector>

using namespace platform;

namespace {

// Colour of a miss's explosion, counted in the play area.
constexpr Color kMagenta = rgb(255, 0, 255);

// Lists each distance nextGunDistance moves to, starting from 0, until it equals typed; typed 0
// gives no stop, and the loop ends only when a step lands exactly on typed.
std::vector<int> gunStops(int16_t typed) {
    std::vector<int> stops;
    for (int16_t travelled = 0; travelled != typed;) {
        travelled = nextGunDistance(travelled, typed);
        stops.push_back(travelled);
    }
    return stops;
}

// 57 mm goes 10 to 50 in centimetre steps and then 51 to 57, for 5 + 7 = 12 stops; 999 takes 99 +
// 9 = 108.
TEST(GunStepTest, WholeCentimetresFirstThenMillimetres) {
    EXPECT_EQ(gunStops(57), (std::vector<int>{10, 20, 30, 40, 50, 51, 52, 53, 54, 55, 56, 57}));
    EXPECT_EQ(gunStops(60), (std::vector<int>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(gunStops(5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(gunStops(999).size(), 108u);
    EXPECT_TRUE(gunStops(0).empty());
}

struct UfoCase {
    int16_t pxPerMm;
    int16_t targetX;
    bool hit;
};

class UfoReachTest : public ::testing::TestWithParam<UfoCase> {};

// The cases fix the reach: at 4 px per mm 117 to 123 hit while 116 and 124 miss; at 3, 116 hits
// and 115 misses; at 5, 118 hits and 117 misses, so the reach in millimetres narrows as the scale
// grows.
TEST_P(UfoReachTest, BeamTakesAFlyingUfoStrictlyWithinReach) {
    const UfoCase& c = GetParam();
    EXPECT_EQ(beamHitsUfo(c.targetX, 120, 100, c.pxPerMm), c.hit);
    // A parked or departed UFO is never hit, wherever it waits.
    EXPECT_FALSE(beamHitsUfo(c.targetX, 120, 0, c.pxPerMm));
}

INSTANTIATE_TEST_SUITE_P(
    Reach, UfoReachTest,
    ::testing::Values(UfoCase{4, 116, false}, UfoCase{4, 117, true}, UfoCase{4, 120, true},
                      UfoCase{4, 123, true}, UfoCase{4, 124, false}, UfoCase{3, 116, true},
                      UfoCase{3, 115, false}, UfoCase{5, 117, false}, UfoCase{5, 118, true}),
    [](const auto& info) {
        const auto& c = info.param;
        return namePart("PxPerMm", c.pxPerMm) + namePart("_TargetX", c.targetX);
    });

// Even with both positions equal below zero, a third argument of 0 gives no hit.
TEST(UfoReachTest, ParkedUfoBesideAShotBeyondTheZeroIsNoHit) {
    EXPECT_FALSE(beamHitsUfo(-20, -20, 0, 4));
    EXPECT_FALSE(beamHitsUfo(-30, -30, 0, 3));
}

class GunTest : public PlayFieldFixture {};

TEST_F(GunTest, FiftySevenMillimetresTakeTwelveStepsThenFourBeamSteps) {
    startPlayField(3, 1, 300, 4);
    moveInvaderTo(57);
    typeDigits("57");
    h.forgetSounds();
    pressReturn();
    const frmInv& form = field();
    const std::vector<int> stops{10, 20, 30, 40, 50, 51, 52, 53, 54, 55, 56, 57};
    for (size_t tick = 0; tick < stops.size(); ++tick) {
        advanceTicks(1);
        EXPECT_NEAR(form.lineShoot.x1(), stops[tick], 1e-6) << tick;
        EXPECT_TRUE(form.lineShoot.visible());
        // The gun image's left is (stop + 2) * 4 - 16, so at the 10 mm stop it is 32.
        EXPECT_EQ(form.imgShooter.bounds().x, (stops[tick] + 2 - 4) * 4);
        EXPECT_EQ(countSounds("pu.wav"), static_cast<long>(tick + 1));
    }
    // Tick 13 only arms tmrS; tick 14 fires with shoot.wav and the beam tip at y 20, two ticks
    // take it to 220, and 50 ms later it reaches 312 with pyu.wav.
    advanceTicks(1);
    EXPECT_EQ(countSounds("shoot.wav"), 0);
    EXPECT_TRUE(form.tmrS.enabled());
    advanceTicks(1);
    EXPECT_EQ(countSounds("shoot.wav"), 1);
    EXPECT_NEAR(form.lineShoot.y2(), 20, 1e-6);
    advanceTicks(2);
    EXPECT_NEAR(form.lineShoot.y2(), 220, 1e-6);
    EXPECT_EQ(countSounds("pyu.wav"), 0);
    harness().advanceMs(49);
    EXPECT_EQ(countSounds("pyu.wav"), 0);
    harness().advanceMs(1);
    EXPECT_EQ(countSounds("pyu.wav"), 1);
    EXPECT_NEAR(form.lineShoot.y2(), 312, 1e-6);
    EXPECT_EQ(countSounds("pu.wav"), 12);
    // Sixteen ticks plus 50 ms make 850 ms, seventeen periods of 50.
    EXPECT_EQ(h.harness().now(), platform::millis(17 * 50));
}

struct LengthCase {
    int16_t typed;
    int steps;
};

class GunLengthTest : public PlayFieldFixture, public ::testing::WithParamInterface<LengthCase> {};

// After the gun's steps, each with one pu.wav, a waiting tick and three beam ticks pass without
// pyu.wav and the next tick brings it; typing 0 means no gun step at all.
TEST_P(GunLengthTest, StepsAndResolutionByLength) {
    startPlayField(3, 1);
    moveInvaderTo(GetParam().typed);
    typeLength(GetParam().typed);
    advanceTicks(GetParam().steps);
    EXPECT_EQ(countSounds("pu.wav"), GetParam().steps);
    advanceTicks(1 + 3);
    EXPECT_EQ(countSounds("pyu.wav"), 0);
    advanceTicks(1);
    EXPECT_EQ(countSounds("pyu.wav"), 1);
    EXPECT_EQ(countSounds("pu.wav"), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Lengths, GunLengthTest,
                         ::testing::Values(LengthCase{60, 6}, LengthCase{5, 5}, LengthCase{0, 0}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("Typed", c.typed);
                         });

// With nothing typed, the beam stays hidden for the first tick and appears at x 0 on the second,
// with shoot.wav and no gun step.
TEST_F(GunTest, NothingTypedFiresFromTheRedLineWithTheBeamShown) {
    startPlayField(1, 1);
    pressReturn();
    EXPECT_EQ(state().gTyped, 0);
    advanceTicks(1);
    EXPECT_FALSE(field().lineShoot.visible());
    advanceTicks(1);
    EXPECT_TRUE(field().lineShoot.visible());
    EXPECT_NEAR(field().lineShoot.x1(), 0, 1e-6);
    EXPECT_EQ(countSounds("shoot.wav"), 1);
    EXPECT_EQ(countSounds("pu.wav"), 0);
}

TEST_F(GunTest, MirroredStageMovesTheGunLeftwardOnTheScreen) {
    startPlayField(3, 2, 300, 3);
    const int start = field().imgShooter.bounds().x;
    typeLength(30);
    advanceTicks(3);
    // Stage 2 at scale 3: 30 mm in three centimetre steps moves the image left by 90 px.
    EXPECT_EQ(field().imgShooter.bounds().x, start - 30 * 3);
}

TEST_F(GunTest, HitShowsTheBurstOfTheBandAndStopsTheMarch) {
    startPlayField(3, 1);
    moveInvaderTo(12);
    fireAt(12);
    // Bands are 80 units tall, so a height of 297 gives band 3, whose burst picture is in row 2 of
    // gInvPic.
    const int16_t band = static_cast<int16_t>(invaderY() / 80);
    EXPECT_EQ(field().imgInv[0].picture(), state().gInvPic[2][static_cast<size_t>(band)]);
    EXPECT_FALSE(field().tmrInv[0].enabled());
}

TEST_F(GunTest, MissDrawsTheExplosionAtTheBeamsTipAndTheShakeClearsIt) {
    startPlayField(3, 1, 300, 4);
    moveInvaderTo(20);
    // Counts magenta within 30 px either side of the column across rows 0 to 29, skipping the
    // column itself, where the beam runs.
    const auto magentaAround = [this](int column) {
        const Canvas area = playArea();
        int count = 0;
        for (int row = 0; row < 30; ++row) {
            for (int x = column - 30; x <= column + 30; ++x) {
                count += x != column && area.at(x, row) == kMagenta;
            }
        }
        return count;
    };
    // The beam's column at 31 mm under scale 4: (31 + 2) * 4 = 132.
    const int column = (31 + 2) * 4;
    fireAt(31);
    EXPECT_GT(magentaAround(column), 20);
    EXPECT_EQ(magentaAround(column + 100), 0);
    // The last two backend calls rewind the den control and then play it.
    const auto log = h.harness().backend().recorder().log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].verb, "prev");
    EXPECT_EQ(log.back().verb, "play");
    EXPECT_EQ(log.back().control, "mmcDen");
    // Eighteen ticks later the shake's redraw has left no magenta.
    advanceTicks(18);
    EXPECT_EQ(magentaAround(column), 0);
}

TEST_F(GunTest, FlyingUfoInReachTakesTheShotAndTheInvaderFallsOn) {
    startPlayField(1, 1, 300, 4);
    moveInvaderTo(60);
    field().mUfoX = 62;
    field().mUfoTargetX = 60;
    fireAt(60);
    // The UFO at 62 heading for 60 takes the shot: the hit index becomes 77, the score rises by at
    // least 3000, and the march keeps running.
    EXPECT_EQ(state().gHitIndex, 77);
    EXPECT_GE(state().gScore, 3300);
    EXPECT_TRUE(field().tmrInv[0].enabled());
}

TEST_F(GunTest, UfoThatIsNotFlyingIsNeverHit) {
    startPlayField(1, 1, 300, 4);
    moveInvaderTo(50);
    field().mUfoX = 60;
    field().mUfoTargetX = 0;
    // A UFO whose target is 0 isn't flying, so a shot at its x is an ordinary miss: 300 minus 30
    // and no pyu.wav.
    fireAt(60);
    EXPECT_EQ(state().gScore, 270);
    EXPECT_EQ(countSounds("pyu.wav"), 0);
}

} // namespace

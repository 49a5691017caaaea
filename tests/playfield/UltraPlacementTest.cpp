// The last level: three invaders at once, each hit slot refilled until the last two are shot
// down without replacement, and the designated invader that sets the pace.
#include "tests/playfield/PlayFieldFixture.h"

#include <algorithm>
#include <array>

using namespace platform;

namespace {

class UltraPlacementTest : public PlayFieldFixture {
protected:
    // At 5 pixels per millimetre every invader stands at 122 mm or less, so a shot is short.
    void SetUp() override { startPlayField(4, 1, 300, 5); }

    // Shoots the invader of a slot and waits out the 0.6 s pause until the next placement.
    void hitSlot(size_t slot) {
        fireAt(distanceToInvader(slot));
        harness().advanceMs(600);
    }
};

TEST_F(UltraPlacementTest, TheStageStartsWithThreeInvadersAndSlotZeroDesignated) {
    const frmInv& form = field();
    const auto& x = state().gInvX;
    EXPECT_EQ(form.mMaxX, 122);
    for (size_t slot = 0; slot < 3; ++slot) {
        EXPECT_GE(x[slot], 10);
        EXPECT_LE(x[slot], 122);
        EXPECT_NE(x[slot], 100);
        EXPECT_EQ(invaderY(slot), 300);
        EXPECT_TRUE(form.lineInv[slot].visible());
        EXPECT_DOUBLE_EQ(form.lineInv[slot].x1(), x[slot]);
        EXPECT_TRUE(form.tmrInv[slot].enabled());
    }
    EXPECT_NE(x[0], x[1]);
    EXPECT_NE(x[0], x[2]);
    EXPECT_NE(x[1], x[2]);
    EXPECT_EQ(form.mLeadInv, 0);
    EXPECT_EQ(state().gHitIndex, 999);
    EXPECT_EQ(form.mLocked, 0);
    EXPECT_TRUE(form.tmrCm.enabled());
    EXPECT_FALSE(form.tmrUfo.enabled());
    EXPECT_EQ(form.lblMsg[0].caption(), "キーボードから");
}

TEST_F(UltraPlacementTest, AHitSlotTakesANewInvaderAwayFromTheThreeOnTheField) {
    const auto before = state().gInvX;
    hitSlot(1);
    const int16_t fresh = invaderX(1);
    EXPECT_EQ(state().gRest, 9);
    EXPECT_EQ(std::count(before.begin(), before.end(), fresh), 0) << fresh;
    EXPECT_GE(fresh, 10);
    EXPECT_LE(fresh, 122);
    EXPECT_EQ(invaderX(0), before[0]);
    EXPECT_EQ(invaderX(2), before[2]);
    EXPECT_EQ(invaderY(1), 300);
    EXPECT_DOUBLE_EQ(field().lineInv[1].x1(), fresh);
    for (const Timer& march : field().tmrInv) {
        EXPECT_TRUE(march.enabled());
    }
    EXPECT_EQ(field().mLocked, 0);
    EXPECT_FALSE(field().tmrUfo.enabled());
}

// Switching on a running timer restarts its interval, and the placement switches on all three
// marches: the two invaders already on their way wait one whole interval from the placement.
TEST_F(UltraPlacementTest, APlacementHoldsBackTheInvadersOnTheirWayByOneFullInterval) {
    fireAt(distanceToInvader(1));
    ASSERT_EQ(state().gRest, 9);
    ASSERT_TRUE(advanceUntil([&] { return field().tmrInv[1].enabled(); }, 1000, 1));

    const std::array<size_t, 2> marching{0, 2};
    std::array<int16_t, 3> heightAtPlacement{};
    std::array<int, 3> intervalAtPlacement{};
    std::array<int, 3> nextStepMs{};
    for (size_t slot : marching) {
        heightAtPlacement[slot] = invaderY(slot);
        intervalAtPlacement[slot] = field().tmrInv[slot].interval();
        ASSERT_LT(heightAtPlacement[slot], 300) << "slot " << slot << " has not marched yet";
    }
    const int longest = std::ranges::max(intervalAtPlacement);
    for (int ms = 1; ms <= longest; ++ms) {
        harness().advanceMs(1);
        for (size_t slot : marching) {
            if (nextStepMs[slot] == 0 && invaderY(slot) != heightAtPlacement[slot]) {
                nextStepMs[slot] = ms;
            }
        }
    }
    for (size_t slot : marching) {
        EXPECT_EQ(nextStepMs[slot], intervalAtPlacement[slot]) << "slot " << slot;
    }
}

TEST_F(UltraPlacementTest, TheEighthAndNinthHitsRemoveTheirSlots) {
    state().gRest = 3;
    hitSlot(0);
    EXPECT_EQ(state().gRest, 2);
    EXPECT_EQ(invaderX(0), 1000);
    EXPECT_EQ(invaderY(0), 300);
    EXPECT_FALSE(field().tmrInv[0].enabled());
    EXPECT_TRUE(field().tmrInv[1].enabled());
    EXPECT_TRUE(field().tmrInv[2].enabled());
    EXPECT_EQ(field().mLocked, 0);

    hitSlot(2);
    EXPECT_EQ(state().gRest, 1);
    EXPECT_EQ(invaderX(2), 1000);
    EXPECT_FALSE(field().tmrInv[2].enabled());
    EXPECT_TRUE(field().tmrInv[1].enabled());

    // A removed slot's picture stays hidden: no march shows it again.
    harness().advanceMs(1000);
    EXPECT_FALSE(field().imgInv[0].visible());
    EXPECT_FALSE(field().imgInv[2].visible());
}

TEST_F(UltraPlacementTest, TheLowestInvaderAtAPlacementBecomesTheDesignatedOne) {
    state().gInvY[2] = 150;
    hitSlot(0);
    EXPECT_EQ(field().mLeadInv, 2);
    // Between placements the choice stands, even when another invader comes lower.
    state().gInvY[1] = 60;
    harness().advanceMs(300);
    EXPECT_EQ(field().mLeadInv, 2);
}

} // namespace

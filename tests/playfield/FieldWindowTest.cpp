// The play-field window and its stage set-up: size, place, caption, boxes, arrows and state.
#include "tests/playfield/PlayFieldFixture.h"

#include "playfield/LevelTable.h"
#include "tests/support/CaseName.h"

using namespace platform;

namespace {

class FieldWindowTest : public PlayFieldFixture {};

TEST_F(FieldWindowTest, WindowIsCentredAtItsOuterSizeWithThePlayAreaOverhangingBothSides) {
    // A 640 × 480 outer window centred on 1024 × 768 sits at (192, 144). The client is 634 wide,
    // and picMain starts at x −2 with width 638, so it reaches 636 and overhangs 2 px on each
    // side; its own inner width is 636.
    startPlayField(1, 1);
    frmInv& form = field();
    const Rect outer = form.outerPixels();
    EXPECT_EQ(outer.width, 640);
    EXPECT_EQ(outer.height, 480);
    EXPECT_EQ(outer.x, (1024 - 640) / 2);
    EXPECT_EQ(outer.y, (768 - 480) / 2);
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.clientWidth(), 634);
    EXPECT_EQ(form.picMain.bounds(), (Rect{-2, 0, 638, 404}));
    EXPECT_EQ(form.picMain.clientWidth(), 636);
}

// Holds the points a level sets in mPoints, the box where input of the first digits starts, and
// which unit boxes show.
struct LevelSetUpCase {
    int16_t level;
    std::array<int16_t, 4> points;
    int16_t inputBox;
    bool centimetreBox;
    bool millimetreBox;
};

class FieldLevelSetUpTest : public PlayFieldFixture,
                            public ::testing::WithParamInterface<LevelSetUpCase> {};

TEST_P(FieldLevelSetUpTest, LevelGivesPointsBoxesAndTheBoxOfTheFirstDigits) {
    const LevelSetUpCase& c = GetParam();
    // Score 450 goes in as the third argument and must show in lblScore. Rest 10, last hit 100 and
    // the UFO at (−20, 200) are the same on every level.
    startPlayField(c.level, 1, 450);
    const frmInv& form = field();
    EXPECT_EQ(form.mPoints, c.points);
    EXPECT_EQ(state().gInputBox, c.inputBox);
    EXPECT_EQ(form.lblCmMm[0].visible(), c.centimetreBox);
    EXPECT_EQ(form.lblCm.visible(), c.centimetreBox);
    EXPECT_EQ(form.lblCmMm[1].visible(), c.millimetreBox);
    EXPECT_EQ(form.lblMm.visible(), c.millimetreBox);
    EXPECT_EQ(form.lblCmMm[0].bounds().y, 3);
    EXPECT_EQ(form.lblMm.bounds().y, 8);
    EXPECT_EQ(form.lblCmMm[0].caption(), "0");
    EXPECT_EQ(form.lblRest.caption(), "10");
    EXPECT_EQ(form.lblScore.caption(), "450");
    EXPECT_EQ(state().gRest, 10);
    EXPECT_EQ(state().gLastHit1, 100);
    EXPECT_EQ(form.mUfoX, -20);
    EXPECT_EQ(form.mUfoY, 200);
}

// Level 1 shows only the centimetre box, level 3 only the millimetre box and starts input in box
// 1, and levels 2 and 4 show both.
INSTANTIATE_TEST_SUITE_P(Levels, FieldLevelSetUpTest,
                         ::testing::Values(LevelSetUpCase{1, {20, 30, 40, 50}, 0, true, false},
                                           LevelSetUpCase{2, {40, 50, 60, 70}, 0, true, true},
                                           LevelSetUpCase{3, {50, 70, 80, 90}, 1, false, true},
                                           LevelSetUpCase{4, {50, 70, 80, 90}, 0, true, true}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             // Names each instance after its level, since every instance in a
                             // suite needs its own name.
                             return namePart("Level", c.level);
                         });

struct SlotSetUpCase {
    int16_t level;
    bool emptiesSlots;
};

class FieldSlotSetUpTest : public PlayFieldFixture,
                           public ::testing::WithParamInterface<SlotSetUpCase> {};

// The first three levels empty slots 1 and 2 and designate slot 0; the last level leaves both
// to its own placement.
TEST_P(FieldSlotSetUpTest, SetUpEmptiesTheSpareSlotsOnlyBelowTheLastLevel) {
    const SlotSetUpCase& c = GetParam();
    startPlayField(c.level, 1);
    frmInv& form = field();
    // Fills all three slots and makes slot 2 the lead before InitStage, so either outcome can be
    // seen.
    state().gInvX = {40, 77, 88};
    state().gInvY = {300, 120, 60};
    form.mLeadInv = 2;
    form.InitStage();
    // On levels 1 to 3, slots 1 and 2 become 999 and the lead goes back to 0, while slot 0 keeps
    // its place.
    if (c.emptiesSlots) {
        EXPECT_EQ(state().gInvX, (std::array<int16_t, 3>{40, 999, 999}));
        EXPECT_EQ(state().gInvY, (std::array<int16_t, 3>{300, 999, 999}));
        EXPECT_EQ(form.mLeadInv, 0);
    } else {
        EXPECT_EQ(state().gInvX, (std::array<int16_t, 3>{40, 77, 88}));
        EXPECT_EQ(state().gInvY, (std::array<int16_t, 3>{300, 120, 60}));
        EXPECT_EQ(form.mLeadInv, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FieldSlotSetUpTest,
                         ::testing::Values(SlotSetUpCase{1, true}, SlotSetUpCase{3, true},
                                           SlotSetUpCase{4, false}),
                         [](const auto& info) { return namePart("Level", info.param.level); });

TEST(PxPerMmTest, EasiestLevelNeverGetsFivePixelsPerMillimetre) {
    // The second argument is the generator's value in [0, 1). On level 1 it gives 3 below 0.5 and
    // 4 from 0.5 up, never 5; level 2 reaches 5 at the top and gives 3 at 0.3333.
    EXPECT_EQ(pxPerMmFor(1, 0), 3);
    EXPECT_EQ(pxPerMmFor(1, 0.4999f), 3);
    EXPECT_EQ(pxPerMmFor(1, 0.5f), 4);
    EXPECT_EQ(pxPerMmFor(1, 0.9999f), 4);
    // The highest value the generator can give, 1 - 2^-24.
    EXPECT_EQ(pxPerMmFor(1, 0.99999994f), 4);
    EXPECT_EQ(pxPerMmFor(2, 0.99999994f), 5);
    EXPECT_EQ(pxPerMmFor(2, 0.3333f), 3);
    EXPECT_EQ(pxPerMmFor(3, 0.5f), 4);
    EXPECT_EQ(pxPerMmFor(4, 0.9999f), 5);
}

TEST_F(FieldWindowTest, StageOneArrowStartsAtTheZero) {
    startPlayField(1, 1, 300, 4);
    const frmInv& form = field();
    EXPECT_TRUE(form.imgR.visible());
    EXPECT_FALSE(form.imgL.visible());
    EXPECT_FALSE(form.lblL[0].visible());
    // In stage 1 the arrow and both of its words start at x 8.
    EXPECT_EQ(form.imgR.bounds().x, 8);
    EXPECT_EQ(form.lblR[0].bounds().x, 8);
    EXPECT_EQ(form.lblR[1].bounds().x, 8);
    EXPECT_TRUE(form.lblR[1].visible());
}

TEST_F(FieldWindowTest, StageTwoArrowEndsAtTheZeroItsWordsOneMillimetreOn) {
    startPlayField(1, 2, 300, 4);
    const frmInv& form = field();
    EXPECT_FALSE(form.imgR.visible());
    EXPECT_FALSE(form.lblR[0].visible());
    EXPECT_TRUE(form.imgL.visible());
    // With picMain 636 wide inside, the arrow ends 8 px short of the right edge, at 628, mirroring
    // stage 1's 8 px; its words end 4 px further in, at 624.
    EXPECT_EQ(form.imgL.bounds().x + form.imgL.bounds().width, 636 - 8);
    for (const Label& word : form.lblL) {
        EXPECT_TRUE(word.visible());
        EXPECT_EQ(word.bounds().x + word.bounds().width, 636 - 12);
    }
}

TEST_F(FieldWindowTest, StageThreeShowsNoArrowUntilThePlacement) {
    // startPlayField has already run the placement, so exactly one arrow shows. InitStage alone
    // then hides both arrows and the base line, which leaves the showing to the placement.
    startPlayField(1, 3);
    // The placement has already shown one of the two at the red line.
    EXPECT_NE(field().imgR.visible(), field().imgL.visible());
    field().InitStage();
    EXPECT_FALSE(field().imgR.visible());
    EXPECT_FALSE(field().imgL.visible());
    EXPECT_FALSE(field().lineBase.visible());
}

TEST_F(FieldWindowTest, SettingUpAgainStartsTheStageAfreshWithoutGrowingTheCaption) {
    startPlayField(2, 2, 120);
    const std::string caption = field().caption();
    // Changes rest and last hit so the reset shows, while score 120 must survive the second
    // set-up.
    state().gRest = 3;
    state().gLastHit1 = 40;
    field().InitField();
    EXPECT_EQ(field().caption(), caption);
    EXPECT_EQ(state().gRest, 10);
    EXPECT_EQ(state().gLastHit1, 100);
    EXPECT_EQ(state().gScore, 120);
    // Each set-up, the first and the repeated one, opens den.wav once.
    EXPECT_EQ(h.soundsPlayed("open"), (std::vector<std::string>{"den.wav", "den.wav"}));
}

TEST_F(FieldWindowTest, HideFieldHidesTheFieldsPartsAndShowFieldBringsThemBack) {
    startPlayField(1, 1);
    frmInv& form = field();
    // The six parts that HideField and ShowField switch as a group.
    const std::array<const Control*, 6> parts{&form.picMain,   &form.picInp, &form.picMsg,
                                              &form.cmdChange, &form.cmdEnd, &form.cmdHelp};
    form.HideField();
    for (const Control* part : parts) {
        EXPECT_FALSE(part->visible());
    }
    // HideField hides only the parts; the form itself stays shown.
    EXPECT_TRUE(form.visible());
    form.ShowField();
    for (const Control* part : parts) {
        EXPECT_TRUE(part->visible());
    }
    // ShowField also brings back the text of the first message line.
    EXPECT_EQ(form.lblMsg[0].caption(), "キーボードから");
}

struct CaptionCase {
    int16_t level;
    int16_t stage;
    const char* caption;
};

class FieldCaptionTest : public PlayFieldFixture,
                         public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(FieldCaptionTest, CaptionNamesLevelAndStage) {
    startPlayField(GetParam().level, GetParam().stage);
    EXPECT_EQ(field().caption(), GetParam().caption);
    EXPECT_TRUE(field().hasTitleBar());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FieldCaptionTest,
    ::testing::Values(
        CaptionCase{1, 1, "ピコメトロン        ［レベル］ やさしい        ［ステージ］  1"},
        CaptionCase{2, 2, "ピコメトロン        ［レベル］ ふつう        ［ステージ］  2"},
        CaptionCase{3, 3, "ピコメトロン        ［レベル］ むずかしい        ［ステージ］  3"},
        CaptionCase{4, 1, "ピコメトロン        ［レベル］ ウルトラ        ［ステージ］  1"}),
    [](const auto& info) {
        const auto& c = info.param;
        // Each instance is named after both its level and its stage.
        return namePart("Level", c.level) + namePart("_Stage", c.stage);
    });

struct ScreenHeightCase {
    int screenHeight;
    bool titleBar;
};

class FieldScreenHeightTest : public PlayFieldFixture,
                              public ::testing::WithParamInterface<ScreenHeightCase> {
protected:
    // Builds the base fixture with a screen 640 wide and the parameter's height; GetParam is
    // usable already in a parameterised test's constructor.
    FieldScreenHeightTest() : PlayFieldFixture({640, GetParam().screenHeight}) {}
};

TEST_P(FieldScreenHeightTest, LowScreenGetsNoCaptionAndNoTitleBar) {
    startPlayField(1, 1);
    EXPECT_EQ(field().hasTitleBar(), GetParam().titleBar);
    // A screen lower than 500 px gives no title bar and an empty caption, so 499 has none and 500
    // has one, while the outer height stays 480 either way.
    EXPECT_EQ(field().caption().empty(), !GetParam().titleBar);
    EXPECT_EQ(field().outerPixels().height, 480);
}

INSTANTIATE_TEST_SUITE_P(Screens, FieldScreenHeightTest,
                         ::testing::Values(ScreenHeightCase{480, false},
                                           ScreenHeightCase{499, false},
                                           ScreenHeightCase{500, true}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("ScreenHeight", c.screenHeight);
                         });

} // namespace

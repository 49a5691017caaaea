// The help and version dialogs: their place on the screen, their texts and their "OK".
#include "resources/Sprites.h"
#include "screens/DialogPlacement.h"
#include "screens/frmHelp.h"
#include "screens/frmVer.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct EdgeCase {
    double space;
    double dialog;
    int32_t edge;
};

TEST(DialogPlacementTest, TheRoomLeftIsRoundedToWholeTwipsThenHalvedDroppingTheRemainder) {
    const EdgeCase cases[] = {
        {101, 0, 50},                        // an odd difference drops its half twip
        {5231, 5130, 50},                    // the same difference from real sizes
        {101.6, 0, 51},                      // the difference is rounded before it is halved
        {101.4, 0, 50},      {102.5, 0, 51}, // a half rounds to the even neighbour: 102
        {103.5, 0, 52},                      // 104
        {5130, 5231, -50}, // a dialog larger than the screen stands out on both sides alike
        {15360, 5130, 5115},
    };
    for (const EdgeCase& c : cases) {
        EXPECT_EQ(dialogEdgeTwips(c.space, c.dialog), c.edge) << c.space << " - " << c.dialog;
    }
}

// A screen whose width leaves an odd room around a dialog: 1025 pixels.
class DialogsTest : public ::testing::Test {
protected:
    template <class Dialog> void open() {
        h.startWith([this](Game& game) {
            game.state.gTwipsX = kTwipsPerPixel;
            game.state.gTwipsY = kTwipsPerPixel;
            game.state.gScore = 270;
            game.app.load<Dialog>(game).showModal();
            closedReturned = true;
        });
    }

    // Where a 342 × 227 dialog stands on the 1025 × 770 screen: the 10245 twips left over
    // across are halved to 5122 twips, the 8145 down to 4072.
    template <class Dialog> void expectCentredWithNoTitleBarButtons() {
        const Dialog* dialog = h.find<Dialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_DOUBLE_EQ(dialog->width(), 342 * 15);
        EXPECT_DOUBLE_EQ(dialog->height(), 227 * 15);
        EXPECT_DOUBLE_EQ(dialog->left(), 5122);
        EXPECT_DOUBLE_EQ(dialog->top(), 4072);
        EXPECT_FALSE(dialog->controlBox());
        EXPECT_FALSE(dialog->showInTaskbar());
        EXPECT_EQ(dialog->backColor(), rgb(255, 255, 255));
        EXPECT_EQ(dialog->comOk.caption(), "OK");
        EXPECT_EQ(dialog->focused(), &dialog->comOk);
    }

    // "OK" closes the dialog, the opener goes on, and the game is left as it was.
    template <class Dialog> void expectOkCloses() {
        h.harness().closeWindow(*h.find<Dialog>());
        ASSERT_NE(h.find<Dialog>(), nullptr) << "a dialog offers no way out but its OK";
        h.harness().click(h.find<Dialog>()->comOk);
        EXPECT_EQ(h.find<Dialog>(), nullptr);
        EXPECT_TRUE(closedReturned);
        EXPECT_EQ(h.state().gScore, 270);
    }

    bool closedReturned = false;
    GameHarness h{ScreenSize{1025, 770}};
};

TEST_F(DialogsTest, TheHelpDialogListsThePlayFieldKeys) {
    open<frmHelp>();
    expectCentredWithNoTitleBarButtons<frmHelp>();
    const frmHelp& help = *h.find<frmHelp>();
    EXPECT_EQ(help.caption(), "ピコメトロン");
    EXPECT_EQ(help.imgD0.picture(), resources::helpIcon());
    EXPECT_EQ(help.lblD6.caption(), "そうさ");
    EXPECT_EQ(help.lblD5.caption(), "操作のしかた");
    EXPECT_EQ(help.lblD0.caption(), "すう字を入れる　→　キーボードの すう字キー");
    EXPECT_EQ(help.lblD1.caption(), "すう字をなおす　→　すう字いがいのキー");
    EXPECT_EQ(help.lblD2.caption(), "長さをきめる→リターンキー か スペースキー");
    EXPECT_EQ(help.lblD3.caption(), "はっしゃする→リターンキー か スペースキー");
    expectOkCloses<frmHelp>();
}

TEST_F(DialogsTest, TheVersionDialogShowsTheNameAndVersion) {
    open<frmVer>();
    expectCentredWithNoTitleBarButtons<frmVer>();
    const frmVer& version = *h.find<frmVer>();
    EXPECT_EQ(version.caption(), "ピコメトロンのバージョン情報");
    EXPECT_EQ(version.imgD[0].picture(), resources::versionIcon());
    EXPECT_EQ(version.imgD[1].picture(), resources::versionLogo());
    EXPECT_EQ(version.lblD0.caption(), "ピコメトロン　Version 1.10");
    expectOkCloses<frmVer>();
}

} // namespace

// The game-over screen: its place over the play field, its backdrop, its demo and its answers.
#include "playfield/frmInv.h"
#include "resources/Sprites.h"
#include "screens/GameOverMessages.h"
#include "screens/frmGameOver.h"
#include "screens/frmHighScore.h"
#include "tests/screens/StoppedPlayField.h"
#include "tests/support/GameHarness.h"
#include "tests/support/InvaderPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace platform;

namespace {

constexpr std::string_view kNearlyFirst = "よくがんばったが　もういっぽだ。";
constexpr std::string_view kNearlySecond = "つぎは　がんばってくれたまえ。";
constexpr std::string_view kOnlyYouFirst = "インベーダーを たおせるのは きみしかいない。";
constexpr std::string_view kOnlyYouSecond = "がんばってくれたまえ。";

struct MessageCase {
    int16_t level;
    int16_t stage;
    bool nearly;
};

// Only level 3 from stage 2 on gets the close-call messages; stage 1 of level 3 and every case at
// levels 1, 2 and 4 get the other pair.
TEST(GameOverMessagesTest, OnlyTheHardLevelFromStage2OnSaysItWasClose) {
    const MessageCase cases[] = {
        {3, 2, true},  {3, 3, true},  {3, 1, false}, {1, 1, false},
        {1, 3, false}, {2, 2, false}, {2, 3, false}, {4, 1, false},
    };
    for (const MessageCase& c : cases) {
        const GameOverMessages messages = gameOverMessages(c.level, c.stage);
        EXPECT_EQ(messages.first, c.nearly ? kNearlyFirst : kOnlyYouFirst) << c.level << c.stage;
        EXPECT_EQ(messages.second, c.nearly ? kNearlySecond : kOnlyYouSecond) << c.level << c.stage;
    }
}

// A score of 0 under a best of 300 makes no record by default.
struct Opening {
    int16_t level = 1;
    int16_t stage = 1;
    int32_t score = 0;
    int32_t hiScore = 300;
    int16_t continueFlag = 0;
};

class GameOverScreenTest : public ::testing::Test {
protected:
    // Opens the screen as the end of the game-over sequence does: over the play field, whose
    // marches have stopped and whose controls are hidden.
    void open(Opening opening = {}) {
        h.startWith([this, opening](Game& game) {
            GameState& g = game.state;
            giveInvaderPictures(g);
            // The field is loaded at the chosen level and stage because the messages depend on
            // them.
            loadStoppedPlayField(game, opening.level, opening.stage);
            g.gScore = opening.score;
            g.gHiScore = opening.hiScore;
            g.gContinue = opening.continueFlag;
            game.app.load<frmGameOver>(game).showModal();
            returned = true;
        });
        screen = h.find<frmGameOver>();
        ASSERT_NE(screen, nullptr);
    }

    // Reports only whether the file was heard, not how often.
    bool heard(const std::string& file, const std::string& verb = "sound") {
        const std::vector<std::string> files = h.soundsPlayed(verb);
        return std::find(files.begin(), files.end(), file) != files.end();
    }

    GameHarness h;
    frmGameOver* screen = nullptr;
    bool returned = false;
};

TEST_F(GameOverScreenTest, StandsOverThePlayFieldWithItsPictureAreaSize) {
    open();
    const frmInv& field = *h.find<frmInv>();
    const Rect area = field.picMain.bounds();
    EXPECT_DOUBLE_EQ(screen->width(), area.width * 15.0 - 2);
    EXPECT_DOUBLE_EQ(screen->height(), area.height * 15.0);
    EXPECT_DOUBLE_EQ(screen->left(), field.left() + (field.width() - screen->width()) / 2);
    EXPECT_DOUBLE_EQ(screen->top(), field.top() + (field.height() - screen->height()) / 2);
    EXPECT_FALSE(screen->hasTitleBar());
    EXPECT_FALSE(screen->showInTaskbar());
    EXPECT_EQ(screen->focused(), &screen->cmdContinue);
    // The game-over screen, not the field below it, receives input.
    EXPECT_EQ(h.app().inputForm(), screen);
}

TEST_F(GameOverScreenTest, TheBackdropShadesFromBlackAtTheTopToRedAtTheBottom) {
    open();
    const Canvas drawn = screen->render();
    const int height = screen->clientHeight();
    const int middle = 150; // a row between the title and the invader's picture
    EXPECT_EQ(drawn.at(1, 0), rgb(0, 0, 0));
    EXPECT_EQ(drawn.at(1, middle), rgb(middle * 255 / height, 0, 0));
    // The right edge matches the left, so the shade is even across each row.
    EXPECT_EQ(drawn.at(screen->clientWidth() - 1, middle), rgb(middle * 255 / height, 0, 0));
    EXPECT_EQ(drawn.at(1, height - 1), rgb((height - 1) * 255 / height, 0, 0));
}

TEST_F(GameOverScreenTest, TheJinglePlaysWithoutHoldingTheScreenAndTheMessagesShowAtOnce) {
    open({.level = 3, .stage = 2});
    ASSERT_FALSE(h.soundsPlayed().empty());
    EXPECT_EQ(h.soundsPlayed().back(), "gameover.wav");
    EXPECT_FALSE(screen->mmcGameOver.wait());
    EXPECT_EQ(screen->lblMsg[0].caption(), kNearlyFirst);
    EXPECT_EQ(screen->lblMsg[1].caption(), kNearlySecond);
    EXPECT_TRUE(screen->lblMsg[0].visible());
    EXPECT_TRUE(screen->lblMsg[1].visible());
    // No picture is set until the first demo step at 800 ms.
    EXPECT_EQ(screen->imgInv.picture(), nullptr) << "the invader comes with the first step";
}

struct DemoStep {
    int atMs;
    int pose;
    bool messagesShown;
};

// Each step is checked 1 ms before and exactly on time; the state just before must still be the
// previous step's, so each change lands exactly on its 800 ms step.
TEST_F(GameOverScreenTest, TheGreenInvaderWalksAndTheMessagesBlinkEvery800Ms) {
    open();
    const DemoStep steps[] = {
        {800, 0, true},  {1600, 1, true}, {2400, 0, true}, {3200, 1, false},
        {4000, 0, true}, {4800, 1, true}, {5600, 0, true}, {6400, 1, false},
    };
    // Starts with no picture and the messages shown, the state right after opening.
    PictureRef shownBefore = nullptr;
    bool messagesBefore = true;
    int now = 0;
    for (const DemoStep& step : steps) {
        h.harness().advanceMs(step.atMs - 1 - now);
        EXPECT_EQ(screen->imgInv.picture(), shownBefore) << "just before " << step.atMs;
        EXPECT_EQ(screen->lblMsg[0].visible(), messagesBefore) << "just before " << step.atMs;
        h.harness().advanceMs(1);
        now = step.atMs;
        // The green invader is resources::invaderPicture(pose, 2), alternating poses 0 and 1.
        shownBefore = resources::invaderPicture(step.pose, 2);
        messagesBefore = step.messagesShown;
        EXPECT_EQ(screen->imgInv.picture(), shownBefore) << now;
        EXPECT_EQ(screen->lblMsg[0].visible(), step.messagesShown) << now;
        EXPECT_EQ(screen->lblMsg[1].visible(), step.messagesShown) << now;
    }
}

struct ButtonCase {
    const char* name;
    // A pointer to member lets one test click any of the three buttons.
    Button frmGameOver::*button;
    int16_t continueAfter; // what gContinue holds afterwards
    bool ends;             // the program ends once the screen (and any name entry) has closed
};

// Gives gtest the case's name to print instead of its raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.name;
}

class GameOverButtonTest : public GameOverScreenTest,
                           public ::testing::WithParamInterface<std::tuple<ButtonCase, bool>> {};

TEST_P(GameOverButtonTest, ClicksMakeTheRecordCheckAndGoOnAt300Points) {
    const auto& [c, record] = GetParam();
    // An equal score is no record.
    open({.score = record ? 480 : 300, .hiScore = 300, .continueFlag = 7});
    // Dropping the jingle makes the click's sound the first one heard.
    h.forgetSounds();
    h.harness().click(screen->*c.button);

    EXPECT_EQ(h.find<frmGameOver>(), nullptr);
    ASSERT_FALSE(h.soundsPlayed().empty());
    EXPECT_EQ(h.soundsPlayed().front(), "popi.wav");
    EXPECT_TRUE(heard("gameover.wav", "close"));
    EXPECT_EQ(h.state().gContinue, c.continueAfter);
    if (record) {
        const frmHighScore* nameEntry = h.find<frmHighScore>();
        ASSERT_NE(nameEntry, nullptr);
        // The best score takes the 480 before the name entry, while the score is already reset to
        // 300.
        EXPECT_EQ(h.state().gHiScore, 480);
        EXPECT_EQ(h.state().gScore, 300);
        EXPECT_FALSE(returned) << "the play field waits until the name entry has closed";
        EXPECT_FALSE(h.harness().programEnded());
        h.harness().click(nameEntry->cmdOk);
    } else {
        EXPECT_EQ(h.find<frmHighScore>(), nullptr);
    }
    EXPECT_EQ(h.state().gScore, 300);
    // Quit ends the program at once once any name entry closes; the other two return to the play
    // field.
    EXPECT_EQ(h.harness().programEnded(), c.ends);
    EXPECT_EQ(h.harness().endedAtOnce(), c.ends);
    EXPECT_EQ(returned, !c.ends);
}

// Three buttons times record or not gives six cases: "SameStageAgain" sets gContinue to 1,
// "ChangeLevel" to 0 and "Quit" keeps 7.
INSTANTIATE_TEST_SUITE_P(
    ThreeButtons, GameOverButtonTest,
    ::testing::Combine(
        ::testing::Values(ButtonCase{"SameStageAgain", &frmGameOver::cmdContinue, 1, false},
                          ButtonCase{"ChangeLevel", &frmGameOver::cmdCancel, 0, false},
                          ButtonCase{"Quit", &frmGameOver::cmdEnd, 7, true}),
        ::testing::Bool()),
    [](const auto& info) {
        const bool record = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) +
               (record ? "_WithRecord" : "_WithoutRecord");
    });

TEST_F(GameOverScreenTest, AltF4ClosesWithoutSoundOrRecordCheckAndLeavesTheAnswerAsItWas) {
    // A best score of −10 under a score of 0 would count as a record, so the absence of a name
    // entry shows no check ran.
    open({.score = 0, .hiScore = -10, .continueFlag = 1});
    h.forgetSounds();
    h.harness().keyDown(keys::F4, keys::AltMask | keys::ShiftMask);
    h.harness().keyDown(keys::F4, keys::AltMask | keys::CtrlMask);
    ASSERT_NE(h.find<frmGameOver>(), nullptr) << "only Alt alone with F4 closes the screen";

    h.harness().keyDown(keys::F4, keys::AltMask);
    EXPECT_EQ(h.find<frmGameOver>(), nullptr);
    EXPECT_EQ(h.find<frmHighScore>(), nullptr);
    EXPECT_TRUE(returned);
    EXPECT_EQ(h.state().gContinue, 1);
    EXPECT_EQ(h.state().gScore, 0);
    EXPECT_EQ(h.state().gHiScore, -10);
    EXPECT_TRUE(h.soundsPlayed().empty());
    EXPECT_EQ(h.soundsPlayed("close"), std::vector<std::string>{"gameover.wav"});
}

TEST_F(GameOverScreenTest, AWindowCloseRequestMeansAltF4) {
    open({.continueFlag = 1});
    // A window close request behaves as Alt+F4, leaving gContinue at 1.
    h.harness().closeWindow(*screen);
    EXPECT_EQ(h.find<frmGameOver>(), nullptr);
    EXPECT_EQ(h.state().gContinue, 1);
}

TEST_F(GameOverScreenTest, ReturnAsTheFirstKeyPlaysTheSameStageAgain) {
    open({.score = 120, .hiScore = 300});
    // Return reaches the focused "SameStageAgain" button, which sets gContinue to 1 and resets the
    // score from 120 to 300.
    h.harness().pressKey(keys::Return, U'\r');
    EXPECT_EQ(h.find<frmGameOver>(), nullptr);
    EXPECT_EQ(h.state().gContinue, 1);
    EXPECT_EQ(h.state().gScore, 300);
}

} // namespace

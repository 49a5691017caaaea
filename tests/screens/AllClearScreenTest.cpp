// The all-clear screen: its backdrop, the message and painting phases, and its three ways out.
#include "playfield/frmInv.h"
#include "screens/AllClearInvader.h"
#include "screens/AllClearMessageStep.h"
#include "screens/frmAllClear.h"
#include "screens/frmHighScore.h"
#include "tests/screens/StoppedPlayField.h"
#include "tests/support/GameHarness.h"
#include "title/frmInvStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>

using namespace platform;

namespace {

// Checks every step from 0 to 12 against the rule the screen follows: messages hidden only at 3, 7
// and 11 (every fourth step from 3), the jingle only at step 0 and the phase ending only at step
// 12. The step is streamed into each failure so a mismatch names it.
TEST(AllClearMessageStepTest, ShowsThreeTicksHidesOneThreeTimesThenHandsOverAtStep12) {
    for (int16_t step = 0; step <= 12; ++step) {
        const AllClearMessageStep s = allClearMessageStep(step);
        const bool hidden = step == 3 || step == 7 || step == 11;
        EXPECT_EQ(s.messagesShown, !hidden) << step;
        EXPECT_EQ(s.playsJingle, step == 0) << step;
        EXPECT_EQ(s.endsPhase, step == 12) << step;
    }
}

// The two poses as the screen's design draws them, cell by cell.
const std::array<std::array<const char*, 8>, 2> kPoses{{
    {"...X...X...", "X..X...X..X", "X.XXXXXXX.X", "X.X.XXX.X.X", ".XXXXXXXXX.", "..XXXXXXX..",
     "..X.....X..", ".X.......X."},
    {"...X...X...", "...X...X...", "..XXXXXXX..", ".XX.XXX.XX.", "XXXXXXXXXXX", "X.XXXXXXX.X",
     "X.X.....X.X", "...XX.XX..."},
}};

// Each pose gives a fixed number of boxes, and pose 2 must throw std::out_of_range.
TEST(AllClearInvaderTest, RaisedArmsTake14BoxesLoweredArms16) {
    EXPECT_EQ(allClearInvaderRuns(0).size(), 14u);
    EXPECT_EQ(allClearInvaderRuns(1).size(), 16u);
    EXPECT_THROW(allClearInvaderRuns(2), std::out_of_range);
}

// Paints both poses at pixel offset (7, 3) on a borderless 60 × 40 sheet. The invader spans 11 × 4
// = 44 by 8 × 4 = 32 pixels, ending at x 50 and y 34, so a margin remains on every side and any
// stray pixel outside the grid shows up.
TEST(AllClearInvaderTest, PaintsEachCellAsA4By4PixelSquareAndNothingElse) {
    GameHarness h;
    constexpr Color kBack = rgb(10, 20, 30);
    constexpr Color kInk = rgb(200, 100, 50);
    // One-pixel canvases only hold the places; each is replaced by the sheet's render inside the
    // start callback.
    std::array<Canvas, 2> painted{Canvas(1, 1), Canvas(1, 1)};
    h.startWith([&](Game& game) {
        Form& sheet = game.app.load<Form>(game.app, "sheet");
        sheet.setBorderStyle(BorderStyle::None);
        sheet.setWidth(60 * kTwipsPerPixel);
        sheet.setHeight(40 * kTwipsPerPixel);
        sheet.setBackColor(kBack);
        for (int pose = 0; pose < 2; ++pose) {
            // Clearing before each pose keeps pose 0's pixels out of pose 1's render.
            sheet.cls();
            paintAllClearInvader(sheet, pose, 7, 3, kInk);
            painted[static_cast<std::size_t>(pose)] = sheet.render();
        }
        sheet.unload();
    });
    for (int pose = 0; pose < 2; ++pose) {
        const Canvas& canvas = painted[static_cast<std::size_t>(pose)];
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                // Integer division truncates toward zero, so x = 4..6 also give column 0; the
                // explicit x >= 7 and y >= 3 checks below exclude them. For example x = 50, y = 34
                // gives column 10, row 7, the last cell, while x = 51 gives column 11, which is
                // outside.
                const int column = (x - 7) / 4;
                const int row = (y - 3) / 4;
                const bool inside = x >= 7 && y >= 3 && column < 11 && row < 8;
                const bool filled =
                    inside && kPoses[static_cast<std::size_t>(pose)][static_cast<std::size_t>(row)]
                                    [static_cast<std::size_t>(column)] == 'X';
                // ASSERT stops at the first wrong pixel, so one fault does not report thousands of
                // failures.
                ASSERT_EQ(canvas.at(x, y), filled ? kInk : kBack)
                    << "pose " << pose << " at " << x << "," << y;
            }
        }
    }
}

// The default score is below the best score, so opening with no arguments makes no record.
struct Opening {
    int32_t score = 900;
    int32_t hiScore = 1000;
};

class AllClearScreenTest : public ::testing::Test {
protected:
    // Opens the screen as the play field's all-clear step does: the field stopped and its
    // controls hidden. What the field does once the screen has closed is its own business; the
    // test only notes that the modal show returned.
    void open(Opening opening = {}) {
        // The callback runs as the program's start; returned is set only if showModal comes back,
        // which tells the tests whether the opener went on.
        h.startWith([this, opening](Game& game) {
            GameState& g = game.state;
            g.gHiName = "ぽこぺん　ぴぴ";
            loadStoppedPlayField(game, 4, 1);
            g.gScore = opening.score;
            g.gHiScore = opening.hiScore;
            game.app.load<frmAllClear>(game).showModal();
            returned = true;
        });
        screen = h.find<frmAllClear>();
        ASSERT_NE(screen, nullptr);
        // Sounds from opening are dropped so later counts start from zero; the jingle comes 500 ms
        // later and is still counted.
        h.forgetSounds();
    }

    // Keeps just the file names that controls whose names start with "mmcD" were told to play, so
    // painting effects are counted apart from the jingle.
    std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        for (const SoundCommand& entry : h.harness().backend().recorder().log()) {
            if (entry.control.starts_with("mmcD") && entry.verb == "sound") {
                files.push_back(std::filesystem::path(entry.file).filename().string());
            }
        }
        return files;
    }

    // Counts every time the file was heard, unlike a yes/no check, so a second jingle is noticed.
    long heard(const std::string& file, const std::string& verb = "sound") {
        const std::vector<std::string> files = h.soundsPlayed(verb);
        return std::count(files.begin(), files.end(), file);
    }

    // True only when every message label is visible; one hidden label makes it false.
    bool messagesShown() const {
        return std::all_of(screen->lblMsg.begin(), screen->lblMsg.end(),
                           [](const Label& message) { return message.visible(); });
    }

    GameHarness h;
    frmAllClear* screen = nullptr;
    bool returned = false;
};

// Compares only the pixels inside area and returns false at the first difference; only == is
// needed on Color.
bool samePixels(const Canvas& a, const Canvas& b, Rect area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (!(a.at(x, y) == b.at(x, y))) {
                return false;
            }
        }
    }
    return true;
}

Rect whole(const Canvas& canvas) {
    return {0, 0, canvas.width(), canvas.height()};
}

TEST_F(AllClearScreenTest, StandsOverThePlayFieldOnACyanToWhiteBackdrop) {
    open();
    const frmInv& field = *h.find<frmInv>();
    const Rect area = field.picMain.bounds();
    // The screen is the field's picture area in twips (15 per pixel) less 2 across, centred on the
    // field.
    EXPECT_DOUBLE_EQ(screen->width(), area.width * 15.0 - 2);
    EXPECT_DOUBLE_EQ(screen->height(), area.height * 15.0);
    EXPECT_DOUBLE_EQ(screen->left(), field.left() + (field.width() - screen->width()) / 2);
    EXPECT_DOUBLE_EQ(screen->top(), field.top() + (field.height() - screen->height()) / 2);
    EXPECT_FALSE(screen->hasTitleBar());
    EXPECT_EQ(screen->focused(), &screen->cmdOk);

    const Canvas drawn = screen->render();
    const int height = screen->clientHeight();
    const int middle = height / 2;
    EXPECT_EQ(drawn.at(1, 0), rgb(0, 255, 255));
    // Red grows as row * 255 / height with integer division; with a height of 400, the middle row
    // 200 gives 127 (127.5 truncated), while green and blue stay full.
    EXPECT_EQ(drawn.at(1, middle), rgb(middle * 255 / height, 255, 255));
    EXPECT_EQ(drawn.at(1, height - 1), rgb((height - 1) * 255 / height, 255, 255));
}

TEST_F(AllClearScreenTest, TheJingleAndTheMessagesComeHalfASecondAfterOpening) {
    open();
    EXPECT_FALSE(messagesShown());
    h.harness().advanceMs(499);
    EXPECT_EQ(heard("allclear.wav"), 0);
    EXPECT_FALSE(messagesShown());
    h.harness().advanceMs(1);
    EXPECT_EQ(heard("allclear.wav"), 1);
    // wait() being false means the jingle plays without holding the screen.
    EXPECT_FALSE(screen->mmcAllClear.wait());
    EXPECT_TRUE(messagesShown());

    // Steps 1 to 12 follow every 500 ms; the messages blink off at steps 3, 7 and 11.
    for (int step = 1; step <= 12; ++step) {
        h.harness().advanceMs(500);
        // step % 4 == 3 is true for 3, 7 and 11, the only steps with the messages hidden.
        EXPECT_EQ(messagesShown(), step % 4 != 3) << "step " << step;
    }
    EXPECT_EQ(heard("allclear.wav"), 1);
    // At 6500 ms step 12 has just run and no effect has sounded yet.
    EXPECT_TRUE(effectsPlayed().empty()) << "the painting starts 100 ms after step 12";
}

TEST_F(AllClearScreenTest, APaintingPhaseIs150InvadersWithEffectsThenOneClearingTick) {
    open();
    // 500 ms to the jingle plus 12 steps of 500 ms.
    h.harness().advanceMs(6500); // the message phase, to its step 12
    const Canvas bare = screen->render();

    // The first invader comes at 6600 ms, 100 ms after step 12.
    h.harness().advanceMs(100);
    EXPECT_EQ(effectsPlayed().size(), 1u);
    EXPECT_FALSE(samePixels(screen->render(), bare, whole(bare)));

    // 149 further ticks of 100 ms bring the count to 150 by 21500 ms.
    h.harness().advanceMs(149 * 100);
    const std::vector<std::string> effects = effectsPlayed();
    EXPECT_EQ(effects.size(), 150u);
    const std::set<std::string> files(effects.begin(), effects.end());
    const std::set<std::string> known{"pyu.wav", "pu.wav",  "popi.wav",
                                      "po.wav",  "bu0.wav", "bu1.wav"};
    // Every effect heard must be one of the six known files; not all six need appear.
    EXPECT_TRUE(std::includes(known.begin(), known.end(), files.begin(), files.end()));
    EXPECT_TRUE(messagesShown()) << "the messages stay up while invaders are painted";
    const Canvas painted = screen->render();
    for (const Button* button : {&screen->cmdOk, &screen->cmdEnd}) {
        EXPECT_TRUE(samePixels(painted, bare, button->bounds())) << "invaders stay behind buttons";
    }

    // The 151st tick paints and clears at once, with no effect of its own.
    h.harness().advanceMs(100);
    EXPECT_EQ(effectsPlayed().size(), 150u);
    EXPECT_TRUE(samePixels(screen->render(), bare, whole(bare)));

    // The cycle starts again with the jingle, 21.6 s after the first one.
    h.harness().advanceMs(499);
    EXPECT_EQ(heard("allclear.wav"), 1);
    h.harness().advanceMs(1);
    EXPECT_EQ(heard("allclear.wav"), 2);
    EXPECT_EQ(h.harness().now(), millis(500 + 21600));
}

TEST_F(AllClearScreenTest, OkWithoutARecordGoesBackToTheTitleAndClosesThePlayField) {
    // An equal score is no record, so OK goes straight to the title.
    open({.score = 1000, .hiScore = 1000});
    h.harness().click(screen->cmdOk);
    EXPECT_EQ(h.find<frmAllClear>(), nullptr);
    EXPECT_EQ(h.find<frmHighScore>(), nullptr);
    EXPECT_EQ(h.find<frmInv>(), nullptr);
    const frmInvStart* title = h.find<frmInvStart>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->visible());
    EXPECT_TRUE(returned);
    // Two clicks' sound are expected: OK's own and the title's greeting.
    EXPECT_EQ(heard("popi.wav"), 2) << "the click, then the title's greeting";
    EXPECT_EQ(heard("allclear.wav", "close"), 1);
}

TEST_F(AllClearScreenTest, OkWithARecordOpensTheNameEntryBeforeTheTitle) {
    open({.score = 1200, .hiScore = 1000});
    h.harness().click(screen->cmdOk);
    const frmHighScore* nameEntry = h.find<frmHighScore>();
    ASSERT_NE(nameEntry, nullptr);
    EXPECT_EQ(h.find<frmAllClear>(), nullptr);
    EXPECT_EQ(h.find<frmInvStart>(), nullptr);
    // The best score is raised before the name entry opens.
    EXPECT_EQ(h.state().gHiScore, 1200);

    // The first key enters one character, so the title then shows it as the best name and the
    // score with a leading space.
    h.harness().click(nameEntry->cmdKey[0]);
    h.harness().click(nameEntry->cmdOk);
    const frmInvStart* title = h.find<frmInvStart>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->visible());
    EXPECT_EQ(title->lblHiScore.caption(), " 1200");
    EXPECT_EQ(title->lblHiName.caption(), "あ");
    EXPECT_EQ(h.find<frmInv>(), nullptr);
    EXPECT_TRUE(returned);
}

class AllClearQuitTest : public AllClearScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AllClearQuitTest, QuitEndsTheProgramAfterAnyNameEntry) {
    const bool record = GetParam();
    open({.score = record ? 1200 : 1000, .hiScore = 1000});
    h.harness().click(screen->cmdEnd);
    // Only the click's sound is heard and the jingle's file is closed, with or without a record.
    EXPECT_EQ(heard("popi.wav"), 1);
    EXPECT_EQ(heard("allclear.wav", "close"), 1);
    if (record) {
        // With a record the program keeps running until the name entry's OK is clicked.
        ASSERT_FALSE(h.harness().programEnded());
        const frmHighScore* nameEntry = h.find<frmHighScore>();
        ASSERT_NE(nameEntry, nullptr);
        h.harness().click(nameEntry->cmdOk);
    }
    EXPECT_TRUE(h.harness().programEnded());
    EXPECT_TRUE(h.harness().endedAtOnce());
    // The modal show never returns because the program ends first.
    EXPECT_FALSE(returned);
}

// Names the two cases after the parameter so reports read WithRecord and WithoutRecord.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutARecord, AllClearQuitTest, ::testing::Bool(),
                         [](const auto& info) {
                             return info.param ? "WithRecord" : "WithoutRecord";
                         });

TEST_F(AllClearScreenTest, AltF4AloneClosesWithoutSoundOrRecordCheck) {
    open({.score = 1200, .hiScore = 1000});
    // Alt with Shift or Ctrl and F4 is ignored; only Alt alone closes the screen.
    h.harness().keyDown(keys::F4, keys::AltMask | keys::ShiftMask);
    h.harness().keyDown(keys::F4, keys::AltMask | keys::CtrlMask);
    ASSERT_NE(h.find<frmAllClear>(), nullptr);

    h.harness().keyDown(keys::F4, keys::AltMask);
    EXPECT_EQ(h.find<frmAllClear>(), nullptr);
    EXPECT_EQ(h.find<frmHighScore>(), nullptr);
    EXPECT_TRUE(returned);
    // Neither score changes, so no record check ran, even though 1200 beats 1000.
    EXPECT_EQ(h.state().gScore, 1200);
    EXPECT_EQ(h.state().gHiScore, 1000);
    EXPECT_TRUE(h.soundsPlayed().empty());
    EXPECT_EQ(h.soundsPlayed("close"), std::vector<std::string>{"allclear.wav"});
    // The play field stays loaded after this way out.
    EXPECT_NE(h.find<frmInv>(), nullptr) << "the play field's all-clear step takes it from here";
}

TEST_F(AllClearScreenTest, NoTickComesOnceTheScreenHasClosed) {
    open();
    // At 6600 ms exactly one painting effect has sounded, proving the timer was running before the
    // close.
    h.harness().advanceMs(6600);
    ASSERT_EQ(effectsPlayed().size(), 1u);
    h.harness().keyDown(keys::F4, keys::AltMask);
    h.harness().advanceMs(30000);
    // 30 s after closing, no further effect or jingle has sounded, so the timer stopped with the
    // screen.
    EXPECT_EQ(effectsPlayed().size(), 1u);
    EXPECT_EQ(heard("allclear.wav"), 1);
}

TEST_F(AllClearScreenTest, ReturnAsTheFirstKeyPressesOk) {
    open({.score = 1000, .hiScore = 1000});
    // Return reaches the focused OK button as its first key.
    h.harness().pressKey(keys::Return, U'\r');
    EXPECT_EQ(h.find<frmAllClear>(), nullptr);
    EXPECT_NE(h.find<frmInvStart>(), nullptr);
}

} // namespace

// The record check: a score above the best opens the name entry in place of the asking screen.
#include "screens/RecordCheck.h"
#include "screens/frmHighScore.h"
#include "state/ScoreFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameHarness.h"
#include "title/frmInvStart.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace platform;

namespace {

// What the asking screen saw; kept by the test, as the screen itself is gone once it unloads.
struct AskingLog {
    // Stays empty until RecordCheck returns, so it is still empty while a modal name entry is
    // open.
    std::optional<bool> answer;
    // Copied from game state inside onUnload; a new record of 301 over 300 shows up here as a best
    // of 301 and a score of 300.
    int32_t hiScoreAtUnload = 0;
    int32_t scoreAtUnload = 0;
    bool nameEntryLoadedAtUnload = false;
};

// A screen with one button that makes the check, as the game's "おわり" buttons do, and
// notes what the game looked like when its own unload ran.
class frmAsking : public Form {
public:
    frmAsking(Game& game, AskingLog& log)
        : Form(game.app, "frmAsking"), cmdEnd(*this, {0, 0, 1200, 405}, "おわり"), game_(game),
          log_(log) {
        setWidth(200 * kTwipsPerPixel);
        setHeight(100 * kTwipsPerPixel);
        setTabOrder({&cmdEnd});
        // RecordCheck gets this form, and the answer is noted only once the call returns. A name
        // entry shown modally holds the call open until it closes.
        cmdEnd.on_click = [this] {
            const bool answer = RecordCheck(game_, *this);
            log_.answer = answer;
        };
    }

    // Runs while the form unloads; for a record this happens after the name entry is loaded, which
    // the third field shows.
    void onUnload() override {
        log_.hiScoreAtUnload = game_.state.gHiScore;
        log_.scoreAtUnload = game_.state.gScore;
        log_.nameEntryLoadedAtUnload = app().find<frmHighScore>() != nullptr;
    }

    Button cmdEnd;

private:
    Game& game_;
    AskingLog& log_;
};

// Put into game state before the asking screen opens.
struct Scores {
    int32_t score;
    int32_t hiScore;
};

// Names each parameter in test output, for example "299 over 300".
void PrintTo(const Scores& s, std::ostream* out) {
    *out << s.score << " over " << s.hiScore;
}

class RecordCheckTest : public ::testing::Test {
protected:
    // Everything runs inside the startWith callback, so the state is set before the asking screen
    // loads and shows; the path ends in a slash.
    void openAsking(Scores scores) {
        h.startWith([this, scores](Game& game) {
            game.state.gPath = game.host.programFolder.string() + "/";
            game.state.gTwipsX = kTwipsPerPixel;
            game.state.gTwipsY = kTwipsPerPixel;
            game.state.gScore = scores.score;
            game.state.gHiScore = scores.hiScore;
            asking = &game.app.load<frmAsking>(game, log);
            asking->show();
        });
    }

    // Declared before h, so it is destroyed after h and outlives the form that holds a reference
    // to it.
    AskingLog log;
    GameHarness h;
    frmAsking* asking = nullptr;
};

class NoRecordTest : public RecordCheckTest, public ::testing::WithParamInterface<Scores> {};

// Covers scores that are not above the best. The asking screen must stay loaded, no name entry may
// open, neither number may change, and no sound may play.
TEST_P(NoRecordTest, LeavesEverythingAsItWas) {
    openAsking(GetParam());
    h.harness().click(asking->cmdEnd);
    ASSERT_NE(h.find<frmAsking>(), nullptr);
    EXPECT_EQ(log.answer, false);
    EXPECT_EQ(h.find<frmHighScore>(), nullptr);
    EXPECT_EQ(h.state().gScore, GetParam().score);
    EXPECT_EQ(h.state().gHiScore, GetParam().hiScore);
    EXPECT_TRUE(h.soundsPlayed().empty());
}

// An equal score is no record, and the comparison is between signed numbers.
INSTANTIATE_TEST_SUITE_P(NotAboveTheBest, NoRecordTest,
                         ::testing::Values(Scores{300, 300}, Scores{299, 300}, Scores{-1, 0},
                                           Scores{2147483647, 2147483647}),
                         [](const auto& info) {
                             // Builds the test name from both numbers, so each row gets a distinct
                             // name.
                             const auto& c = info.param;
                             return namePart("Score", c.score) + namePart("_Best", c.hiScore);
                         });

// A score of 301 over a best of 300 is the smallest record.
TEST_F(RecordCheckTest, ANewRecordTakesTheScoreOverBeforeTheAskingScreenUnloads) {
    openAsking({301, 300});
    h.harness().click(asking->cmdEnd);

    EXPECT_EQ(h.find<frmAsking>(), nullptr);
    EXPECT_TRUE(log.nameEntryLoadedAtUnload);
    EXPECT_EQ(log.hiScoreAtUnload, 301);
    EXPECT_EQ(log.scoreAtUnload, 300);
    const frmHighScore* nameEntry = h.find<frmHighScore>();
    ASSERT_NE(nameEntry, nullptr);
    EXPECT_TRUE(nameEntry->visible());
    EXPECT_EQ(h.app().inputForm(), nameEntry) << "the name entry is shown modally";
    EXPECT_EQ(h.soundsPlayed(), std::vector<std::string>{"st_clear.wav"});
    EXPECT_FALSE(log.answer.has_value()) << "the check waits for the name entry to close";

    h.harness().click(nameEntry->cmdOk);
    EXPECT_EQ(h.find<frmHighScore>(), nullptr);
    EXPECT_EQ(log.answer, true);
}

TEST_F(RecordCheckTest, ABestScoreBelow300OpensTheNameEntryFromTheTitleBeforeAnyGame) {
    // A stored best of 250 is below 300, so the title's end button alone makes a record, with a
    // score of 300.
    ASSERT_TRUE(writeScoreFile(h.folder() / kScoreFileName, 250, "たろう"));
    h.startAtTitle();
    h.harness().click(h.find<frmInvStart>()->cmdEnd);

    const frmHighScore* nameEntry = h.find<frmHighScore>();
    ASSERT_NE(nameEntry, nullptr);
    EXPECT_EQ(h.find<frmInvStart>(), nullptr);
    EXPECT_EQ(nameEntry->lblPoint.caption(), " 300");
    EXPECT_EQ(h.state().gHiScore, 300);

    h.harness().click(nameEntry->cmdOk);
    EXPECT_TRUE(h.harness().programEnded()) << "no window is left once the name entry closes";
    // Nothing was typed, so the name written is empty.
    EXPECT_EQ(readScoreFile(h.folder() / kScoreFileName), (ScoreRecord{300, ""}));
}

} // namespace

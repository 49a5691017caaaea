// The stage briefing: its tables, what it shows on loading, and its "スタート" and "おわり".
#include "playfield/frmInv.h"
#include "resources/Sprites.h"
#include "screens/BriefingTables.h"
#include "screens/frmHighScore.h"
#include "screens/frmStageMsg.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GameHarness.h"
#include "title/InitGame.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

namespace {

// The expected texts of the briefing's two message labels. They are compared character for
// character, so the commas, full-width spaces and ASCII or full-width letters must match the
// tables exactly.
const std::string kEasyText = "「やさしい」のレベルは，ちょうど「なんcm」のところに "
                              "インベーダーが あらわれます。「mm」の たんいは，いりません。";
const std::string kNormalText =
    "「ふつう」のレベルは,「なんcm なんmm」と 入れてください。cmのあと，"
    "リターンキーか スペースを おすと mmが 入れられます。";
const std::string kHardText =
    "「むずかしい」のレベルは,「cm」は ありません。「なんmm」と 入れてください。";
const std::string kUltraText = "「ウルトラ」のレベルは,インベーダーが ３びき あらわれます。"
                               "　「なんcm なんmm」と 入れてください。";
const std::string kLeftText =
    "「ステージ１」は，あかい せんが 左に あります。ものさしを 左の はしから よんでください。";
const std::string kRightText =
    "「ステージ２」は，あかい せんが 右に あります。ものさしを 右の はしから よんでください。";
const std::string kMiddleText = "「ステージ３」は，あかい せんが とちゅうにあります。"
                                "あかい せんから はかり はじめてください。";
// The last level's stage text, expected whatever the stage number. It differs from kLeftText only
// in how it begins.
const std::string kUltraStageText =
    "このステージは，あかい せんが 左に あります。ものさしを 左の はしから よんでください。";

// One expected briefing for a level and stage. It holds the level name, the stage caption, the
// five point labels from the top row down to the miss row, and the level and stage texts.
struct BriefingCase {
    int16_t level;
    int16_t stage;
    std::string levelName;
    std::string stageCaption;
    // The number of "？" entries grows with the level: none at level 1, one at 2, two at 3 and four
    // at 4. The last entry is "-30" at every level.
    std::array<std::string, 5> points;
    std::string levelText;
    std::string stageText;
};

// The cases cover levels 1 to 4 and stages 1 to 3. Level 4 appears with stages 1 and 3, and both
// must give the same caption and text.
const BriefingCase kBriefings[] = {
    {1, 1, "やさしい", "1", {"50", "40", "30", "20", "-30"}, kEasyText, kLeftText},
    {1, 2, "やさしい", "2", {"50", "40", "30", "20", "-30"}, kEasyText, kRightText},
    {2, 3, "ふつう", "3", {"？", "60", "50", "40", "-30"}, kNormalText, kMiddleText},
    {3, 2, "むずかしい", "2", {"？", "？", "70", "50", "-30"}, kHardText, kRightText},
    {4, 1, "ウルトラ", "さいご", {"？", "？", "？", "？", "-30"}, kUltraText, kUltraStageText},
    // The last level has a single stage whatever the stage number says.
    {4, 3, "ウルトラ", "さいご", {"？", "？", "？", "？", "-30"}, kUltraText, kUltraStageText},
};

// Each table function is checked on its own. SCOPED_TRACE adds the level and stage to every
// failure inside the loop.
TEST(BriefingTablesTest, EachLevelAndStageHasItsNamePointsAndTexts) {
    for (const BriefingCase& c : kBriefings) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stage " << c.stage);
        EXPECT_EQ(briefingLevelName(c.level), c.levelName);
        EXPECT_EQ(briefingStageCaption(c.level, c.stage), c.stageCaption);
        EXPECT_EQ(briefingPoints(c.level), c.points);
        EXPECT_EQ(briefingLevelText(c.level), c.levelText);
        EXPECT_EQ(briefingStageText(c.level, c.stage), c.stageText);
    }
}

// Levels 0 and 5 lie just outside 1..4, and stages 0 and 4 just outside 1..3. Every lookup must
// throw std::out_of_range rather than fall back to some row. The stage bound is checked at levels
// 1 and 3.
TEST(BriefingTablesTest, LevelsAndStagesOutsideTheTablesAreRefused) {
    for (const int16_t level : {0, 5}) {
        EXPECT_THROW(briefingLevelName(level), std::out_of_range) << level;
        EXPECT_THROW(briefingPoints(level), std::out_of_range) << level;
        EXPECT_THROW(briefingLevelText(level), std::out_of_range) << level;
        EXPECT_THROW(briefingStageCaption(level, 1), std::out_of_range) << level;
        EXPECT_THROW(briefingStageText(level, 1), std::out_of_range) << level;
    }
    for (const int16_t stage : {0, 4}) {
        EXPECT_THROW(briefingStageCaption(1, stage), std::out_of_range) << stage;
        EXPECT_THROW(briefingStageText(3, stage), std::out_of_range) << stage;
    }
}

// A run that has read its score file, with a chosen score against a chosen best score.
class StageMsgTest : public ::testing::Test {
protected:
    // The twips scale is set before InitGame runs. The level, stage, score and best score are
    // written after it, so these values override whatever InitGame leaves in them.
    void prepare(Game& game, int16_t level, int16_t stage) {
        GameState& g = game.state;
        g.gTwipsX = kTwipsPerPixel;
        g.gTwipsY = kTwipsPerPixel;
        InitGame(game);
        g.gStarted = 1;
        g.gLevel = level;
        g.gStage = stage;
        // Read from the fixture's fields at the moment of opening, so a test must change score and
        // hiScore before calling an open helper.
        g.gScore = score;
        g.gHiScore = hiScore;
    }

    // The briefing before the first stage of a game: no other window is open.
    void openAtStartOfGame(int16_t level, int16_t stage) {
        // Only the briefing is loaded here, with no play field behind it. Start therefore has to
        // load the field itself, and the close box has no other window to go back to.
        h.startWith([this, level, stage](Game& game) {
            prepare(game, level, stage);
            game.app.load<frmStageMsg>(game).showModal();
        });
    }

    // The briefing between two stages, as the play field's stage clear shows it: the play
    // field hidden behind it, and shown again once the briefing has closed.
    void openBetweenStages() {
        // Follows the stage-clear order: the game is prepared at stage 1, the field is loaded and
        // hidden, and the stage moves to 2. The briefing is then shown modally, and the field is
        // shown again only after that call returns.
        h.startWith([this](Game& game) {
            prepare(game, 1, 1);
            frmInv& field = game.app.load<frmInv>(game);
            field.hide();
            game.state.gStage = 2;
            game.app.load<frmStageMsg>(game).showModal();
            field.show();
        });
    }

    // Uses EXPECT_NE because gtest's ASSERT macros can only be used in functions that return void.
    frmStageMsg& briefing() {
        frmStageMsg* form = h.find<frmStageMsg>();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // Equal by default, so the score is no new record unless a test changes one of them.
    int32_t score = 300;
    int32_t hiScore = 300;
    GameHarness h;
};

// The expected position keeps its half twip: left is (15360 - 7005) / 2 = 4177.5 and top is (11520
// - 5655) / 2 = 2932.5. EXPECT_DOUBLE_EQ therefore fails if either value is rounded to a whole
// number.
TEST_F(StageMsgTest, OpensCentredWithoutRoundingWithTheFocusOnStart) {
    openAtStartOfGame(1, 1);
    EXPECT_EQ(briefing().caption(), "ピコメトロン 　[よんでね]");
    EXPECT_TRUE(briefing().controlBox());
    EXPECT_DOUBLE_EQ(briefing().left(), (1024 * 15 - 467 * 15) / 2.0);
    EXPECT_DOUBLE_EQ(briefing().top(), (768 * 15 - 377 * 15) / 2.0);
    EXPECT_EQ(briefing().focused(), &briefing().cmdStart);
    EXPECT_EQ(briefing().cmdStart.caption(), "スタート");
    EXPECT_EQ(briefing().cmdEnd.caption(), "おわり");
    EXPECT_EQ(briefing().lblD0.caption(), "レベル");
    EXPECT_EQ(briefing().lblD1.caption(), "ステージ");
    EXPECT_EQ(briefing().lblD5.caption(), "ミス");
    // Opening the briefing must play no sound.
    EXPECT_TRUE(h.soundsPlayed().empty());
}

TEST_F(StageMsgTest, TheLastLevelShowsItsOwnTextsWhateverTheStage) {
    openAtStartOfGame(4, 3);
    EXPECT_EQ(briefing().lblLevel.caption(), "ウルトラ");
    EXPECT_EQ(briefing().lblStage.caption(), "さいご");
    // With stage 3 at the last level, the caption is still "さいご" and the stage text is still the
    // last level's own text.
    const std::array<std::string, 5> points{"？", "？", "？", "？", "-30"};
    for (size_t row = 0; row < points.size(); ++row) {
        EXPECT_EQ(briefing().lblPoint[row].caption(), points[row]) << row;
    }
    EXPECT_EQ(briefing().lblMsg1.caption(), kUltraText);
    EXPECT_EQ(briefing().lblMsg2.caption(), kUltraStageText);
}

TEST_F(StageMsgTest, ThePointsTableRunsFromTheTopBandDownToTheMissRow) {
    openAtStartOfGame(1, 1);
    const frmStageMsg& form = briefing();
    // The row colours from top to bottom: cyan, green, yellow, red and magenta. Each row's point
    // label and its "=" label share the colour.
    const std::array<Color, 5> colours{rgb(0, 255, 255), rgb(0, 255, 0), rgb(255, 255, 0),
                                       rgb(255, 0, 0), rgb(255, 0, 255)};
    for (size_t row = 0; row < colours.size(); ++row) {
        EXPECT_EQ(form.lblPoint[row].style().foreColor, colours[row]) << row;
        EXPECT_EQ(form.lblD2[row].style().foreColor, colours[row]) << row;
        EXPECT_EQ(form.lblD2[row].caption(), "=") << row;
    }
    // Each icon shows an invader of its row's colour: cyan on top, red above the miss row.
    for (size_t row = 0; row < form.imgD.size(); ++row) {
        // The picture index counts down from the top: row 0 takes band 3 and row 3 takes band 0.
        EXPECT_EQ(form.imgD[row].picture(), resources::bandIconPicture(static_cast<int>(3 - row)))
            << row;
    }
    // Row 0's icon must lie higher on the form, with a smaller y, than row 3's.
    EXPECT_LT(form.imgD[0].bounds().y, form.imgD[3].bounds().y);
}

TEST_F(StageMsgTest, StartClicksOpensThePlayFieldAndClosesTheBriefing) {
    openAtStartOfGame(2, 1);
    // Sounds are cleared first, so only sounds caused by the click are checked; the first of them
    // must be popi.wav.
    h.forgetSounds();
    h.harness().click(briefing().cmdStart);
    EXPECT_EQ(h.find<frmStageMsg>(), nullptr);
    const frmInv* field = h.find<frmInv>();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->visible());
    ASSERT_FALSE(h.soundsPlayed().empty());
    EXPECT_EQ(h.soundsPlayed().front(), "popi.wav");
    EXPECT_FALSE(h.harness().programEnded());
}

// A score equal to the best is not a new record. No name entry opens, the program ends at once and
// no sound plays.
TEST_F(StageMsgTest, EndWithTheBestScoreOnlyEqualledEndsTheProgramAtOnce) {
    score = 300;
    hiScore = 300;
    openAtStartOfGame(1, 1);
    h.harness().click(briefing().cmdEnd);
    EXPECT_TRUE(h.harness().endedAtOnce());
    EXPECT_TRUE(h.soundsPlayed().empty());
}

// With 300 against 250, the best score is already raised to 300 while the name entry is still
// open. After OK, the score file's first six bytes are " 300\r\n", the blank-led form of the
// number.
TEST_F(StageMsgTest, EndWithANewRecordAtTheStartOfAGameOpensTheNameEntryThenEnds) {
    score = 300;
    hiScore = 250;
    openAtStartOfGame(1, 1);
    h.harness().click(briefing().cmdEnd);
    EXPECT_EQ(h.find<frmStageMsg>(), nullptr);
    frmHighScore* nameEntry = h.find<frmHighScore>();
    ASSERT_NE(nameEntry, nullptr);
    EXPECT_EQ(h.state().gHiScore, 300);
    h.harness().click(nameEntry->cmdOk);
    EXPECT_TRUE(h.harness().programEnded());
    EXPECT_EQ(readWholeFile(h.folder() / "Z_Pik.dat").substr(0, 6), " 300\r\n");
}

// Between stages, 480 beats 300. Here the end after OK must be at once, while the start-of-game
// case only requires that the program ended.
TEST_F(StageMsgTest, EndWithANewRecordBetweenStagesEndsTheProgramAfterTheNameEntry) {
    score = 480;
    hiScore = 300;
    openBetweenStages();
    h.harness().click(briefing().cmdEnd);
    EXPECT_EQ(h.find<frmStageMsg>(), nullptr);
    frmHighScore* nameEntry = h.find<frmHighScore>();
    ASSERT_NE(nameEntry, nullptr);
    h.harness().click(nameEntry->cmdOk);
    EXPECT_TRUE(h.harness().endedAtOnce());
    EXPECT_EQ(readWholeFile(h.folder() / "Z_Pik.dat").substr(0, 6), " 480\r\n");
}

// The close box ends the program, but not at once, and opens no other screen and plays no sound.
TEST_F(StageMsgTest, TheCloseButtonAtTheStartOfAGameEndsTheProgramWithNoOtherScreen) {
    openAtStartOfGame(1, 1);
    h.harness().closeWindow(briefing());
    EXPECT_TRUE(h.harness().programEnded());
    EXPECT_FALSE(h.harness().endedAtOnce());
    EXPECT_TRUE(h.soundsPlayed().empty());
}

} // namespace

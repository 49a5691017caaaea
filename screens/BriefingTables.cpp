// The briefing's tables, one row per level and per stage.
#include "screens/BriefingTables.h"

#include "state/Numbers.h"

#include <stdexcept>

namespace {

// The last level has only one stage; isLastLevel compares its row, 3, against this.
constexpr int16_t kLastLevel = 4;

const std::array<std::string, 4> kLevelNames{"やさしい", "ふつう", "むずかしい", "ウルトラ"};

// Rows follow levels 1 to 4, and columns follow the order of the points documented in the header.
const std::array<std::array<std::string, 5>, 4> kPoints{{
    {"50", "40", "30", "20", "-30"},
    {"？", "60", "50", "40", "-30"},
    {"？", "？", "70", "50", "-30"},
    {"？", "？", "？", "？", "-30"},
}};

const std::array<std::string, 4> kLevelTexts{
    "「やさしい」のレベルは，ちょうど「なんcm」のところに インベーダーが あらわれます。"
    "「mm」の たんいは，いりません。",
    "「ふつう」のレベルは,「なんcm なんmm」と 入れてください。cmのあと，リターンキーか "
    "スペースを おすと mmが 入れられます。",
    "「むずかしい」のレベルは,「cm」は ありません。「なんmm」と 入れてください。",
    "「ウルトラ」のレベルは,インベーダーが ３びき あらわれます。　「なんcm なんmm」と "
    "入れてください。",
};

const std::array<std::string, 3> kStageTexts{
    "「ステージ１」は，あかい せんが 左に あります。ものさしを 左の はしから よんでください。",
    "「ステージ２」は，あかい せんが 右に あります。ものさしを 右の はしから よんでください。",
    "「ステージ３」は，あかい せんが とちゅうにあります。あかい せんから はかり "
    "はじめてください。",
};

const std::string kLastStageText =
    "このステージは，あかい せんが 左に あります。ものさしを 左の はしから よんでください。";

// Every lookup by level passes through here, so a level outside 1 to 4 throws before any table is
// read.
size_t levelRow(int16_t level) {
    if (level < 1 || level > kLastLevel) {
        throw std::out_of_range("no briefing for level " + std::to_string(level));
    }
    return static_cast<size_t>(level - 1);
}

// Checks the level and tells whether it is the last one, which has a single stage.
bool isLastLevel(int16_t level) {
    // Because it calls levelRow, a bad level throws here before the stage is ever checked.
    return levelRow(level) == kLastLevel - 1;
}

// The upper bound comes from the number of stage texts, so it is 3.
int16_t checkedStage(int16_t stage) {
    if (stage < 1 || stage > static_cast<int16_t>(kStageTexts.size())) {
        throw std::out_of_range("no briefing for stage " + std::to_string(stage));
    }
    return stage;
}

} // namespace

std::string briefingLevelName(int16_t level) {
    return kLevelNames[levelRow(level)];
}

std::string briefingStageCaption(int16_t level, int16_t stage) {
    // The last level ignores the stage, so briefingStageCaption(4, 9) returns "さいご" without
    // throwing.
    if (isLastLevel(level)) {
        return "さいご";
    }
    return decimal(checkedStage(stage));
}

std::array<std::string, 5> briefingPoints(int16_t level) {
    return kPoints[levelRow(level)];
}

std::string briefingLevelText(int16_t level) {
    return kLevelTexts[levelRow(level)];
}

std::string briefingStageText(int16_t level, int16_t stage) {
    if (isLastLevel(level)) {
        return kLastStageText;
    }
    // Stage 2 reads index 1, the right-side text.
    return kStageTexts[static_cast<size_t>(checkedStage(stage) - 1)];
}

// The name entry: its key tables, its keyboard, typing, its limits and the score file it writes.
#include "platform/Utf8.h"
#include "screens/NameEntryFilter.h"
#include "screens/NameEntryKeyTables.h"
#include "screens/frmHighScore.h"
#include "state/Cp932.h"
#include "state/ScoreFile.h"
#include "tests/screens/NameEntryFixture.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace platform;

namespace {

struct TableCase {
    const char* name;
    std::u32string_view text;
    std::size_t keys;
};

TEST(NameEntryKeyTablesTest, EveryTextHasOneCharacterPerKeyThatTheScoreFileCanHold) {
    const TableCase cases[] = {
        {"mKeyTable(0)", kNameEntryKeyTable[0], kNameEntryKeyCount},
        {"mKeyTable(1)", kNameEntryKeyTable[1], kNameEntryKeyCount},
        {"mKeyTable1(0)", kNameEntryKeyTable1[0], kNameEntryKeyCount1},
        {"mKeyTable1(1)", kNameEntryKeyTable1[1], kNameEntryKeyCount1},
        {"mKeyTable2(0)", kNameEntryKeyTable2[0], kNameEntryKeyCount2},
        {"mKeyTable2(1)", kNameEntryKeyTable2[1], kNameEntryKeyCount2},
    };
    for (const TableCase& c : cases) {
        EXPECT_EQ(c.text.size(), c.keys) << c.name;
        for (std::size_t i = 0; i < c.text.size(); ++i) {
            EXPECT_TRUE(cp932CanHold(utf8Of(c.text[i]))) << c.name << " index " << i;
        }
    }
    EXPECT_EQ(kNameEntryKeyCount + kNameEntryKeyCount1 + kNameEntryKeyCount2, 135u);
}

struct LookAlike {
    std::u32string_view text;
    std::size_t index;
    char32_t codePoint;
};

TEST(NameEntryKeyTablesTest, CharactersEasyToConfuseAreTheRightOnes) {
    const LookAlike cases[] = {
        {kNameEntryKeyTable[0], 36, 0xFF0C},  {kNameEntryKeyTable[0], 38, 0x3002},
        {kNameEntryKeyTable1[0], 46, 0xFF0D}, {kNameEntryKeyTable1[0], 47, 0x00D7},
        {kNameEntryKeyTable1[0], 48, 0x00F7}, {kNameEntryKeyTable1[0], 50, 0x3000},
        {kNameEntryKeyTable1[0], 51, 0xFFE5}, {kNameEntryKeyTable1[1], 39, 0xFF5E},
        {kNameEntryKeyTable1[1], 40, 0x2225}, {kNameEntryKeyTable1[1], 41, 0xFF5C},
        {kNameEntryKeyTable1[1], 42, 0x2026}, {kNameEntryKeyTable1[1], 43, 0x2025},
        {kNameEntryKeyTable1[1], 50, 0x30FC},
    };
    for (const LookAlike& c : cases) {
        EXPECT_EQ(static_cast<uint32_t>(c.text[c.index]), static_cast<uint32_t>(c.codePoint))
            << "index " << c.index;
    }
}

struct TypedCase {
    char32_t typed;
    std::optional<char32_t> entered;
};

TEST(NameEntryFilterTest, KeepsOutOnlyReturnAndWhatCodePage932CannotHold) {
    const TypedCase cases[] = {
        {U'a', U'a'},
        {U'7', U'7'},
        {U'\x1b', U'\x1b'},
        {U'\t', U'\t'},
        {U'\n', U'\n'},
        {U'\u3042', U'\u3042'},
        {U'\uFF5E', U'\uFF5E'},
        {U'\u3000', U'\u3000'},
        {U'\r', std::nullopt},
        {U'\u00E9', std::nullopt},
        {U'\U0001F600', std::nullopt},
        {static_cast<char32_t>(0xD800), std::nullopt}, // a lone surrogate is no character at all
    };
    for (const TypedCase& c : cases) {
        EXPECT_EQ(nameEntryCharacterFor(c.typed), c.entered) << static_cast<uint32_t>(c.typed);
    }
}

// Input methods on Linux type some characters in their JIS X 0208 form; these go in as the
// character code page 932 keeps on the same bytes, which is also what the score file gives back.
// Any other character that would come back changed, or as nothing at all while it still counted
// toward the ten, stays out.
TEST(NameEntryFilterTest, TakesLookAlikesInTheirCodePageFormAndKeepsOutWhatWouldComeBackChanged) {
    const TypedCase cases[] = {
        {U'\u301C', U'\uFF5E'},        // wave dash 〜, as Anthy and Mozc type it: ～
        {U'\u2016', U'\u2225'},        // double vertical line ‖: ∥
        {U'\u2212', U'\uFF0D'},        // minus sign −: －
        {U'\u2014', U'\u2015'},        // em dash —: ―
        {U'\u00A2', U'\uFFE0'},        // cent sign ¢: ￠
        {U'\u00A3', U'\uFFE1'},        // pound sign £: ￡
        {U'\u00AC', U'\uFFE2'},        // not sign ¬: ￢
        {U'\u00A5', std::nullopt},     // yen sign, read back as a backslash
        {U'\u203E', std::nullopt},     // overline, read back as a tilde
        {U'\U000E0000', std::nullopt}, // first of the tag block: written as nothing
        {U'\U000E0001', std::nullopt}, // language tag: written as nothing
        {U'\U000E0041', std::nullopt}, // tag letter A: written as nothing
        {U'\U000E007F', std::nullopt}, // cancel tag: written as nothing
        {U'\u3042', U'\u3042'},        // あ
        {U'\u30A2', U'\u30A2'},        // ア
        {U'\uFF5E', U'\uFF5E'},        // ～, as the keyboard's key table has it
        {U'\u2225', U'\u2225'},        // ∥
        {U'\uFF0D', U'\uFF0D'},        // －
        {U'\uFFE5', U'\uFFE5'},        // ￥
        {U'A', U'A'},
        {U'z', U'z'},
        {U'\x1b', U'\x1b'}, // Esc
    };
    for (const TypedCase& c : cases) {
        EXPECT_EQ(nameEntryCharacterFor(c.typed), c.entered)
            << std::hex << static_cast<uint32_t>(c.typed);
    }
}

TEST_F(NameEntryTest, TheLoadTakesTheScoreOverAndShowsAnEmptyNameOnHiraganaKeys) {
    start();
    const frmHighScore& shown = *entry;
    EXPECT_EQ(h.state().gHiScore, 850);
    EXPECT_EQ(h.state().gScore, 300);
    EXPECT_EQ(shown.lblPoint.caption(), " 850");
    EXPECT_EQ(shown.lblName.caption(), "");
    EXPECT_EQ(shown.cmdKey[0].caption(), "あ");
    EXPECT_EQ(shown.cmdKey1[50].caption(), "　");
    EXPECT_EQ(shown.cmdKey2[29].caption(), "？");
    EXPECT_EQ(h.soundsPlayed(), std::vector<std::string>{"st_clear.wav"});
    EXPECT_TRUE(shown.takesComposedText());
    EXPECT_FALSE(shown.hasTitleBar());
    EXPECT_FALSE(shown.showInTaskbar());
    // 411 × 442 pixels on a 1024 × 768 screen, centred in twips without rounding.
    EXPECT_DOUBLE_EQ(shown.width(), 411 * 15);
    EXPECT_DOUBLE_EQ(shown.height(), 442 * 15);
    EXPECT_DOUBLE_EQ(shown.left(), (1024 * 15 - 411 * 15) / 2.0);
    EXPECT_DOUBLE_EQ(shown.top(), (768 * 15 - 442 * 15) / 2.0);
}

struct KeyPlaceCase {
    const char* name;
    const Button* key;
    Rect bounds;
};

TEST_F(NameEntryTest, KeysStandInFiveColumnsOnA24PixelPitchInsideThePanel) {
    open();
    const KeyPlaceCase cases[] = {
        {"cmdKey(0)", &entry->cmdKey[0], {8, 48, 25, 25}},
        {"cmdKey(49)", &entry->cmdKey[49], {104, 264, 25, 25}},
        {"cmdKey1(0)", &entry->cmdKey1[0], {144, 24, 25, 25}},
        {"cmdKey1(50)", &entry->cmdKey1[50], {144, 264, 25, 25}},
        {"cmdKey2(29)", &entry->cmdKey2[29], {376, 144, 25, 25}},
    };
    for (const KeyPlaceCase& c : cases) {
        EXPECT_EQ(c.key->bounds(), c.bounds) << c.name;
        EXPECT_EQ(&c.key->container(), static_cast<const Surface*>(&entry->picKey)) << c.name;
    }
}

TEST_F(NameEntryTest, KeysAddTheirCharacterAndTheSetSwitchKeepsTheName) {
    open();
    clickKeys({&entry->cmdKey[0], &entry->cmdKana, &entry->cmdKey[0], &entry->cmdKey1[50]});
    EXPECT_EQ(entry->lblName.caption(), "あアー");
    EXPECT_EQ(entry->cmdKey[36].caption(), "＄");
    EXPECT_EQ(entry->cmdKey2[0].caption(), "ａ");
    EXPECT_EQ(h.soundsPlayed(), clicks(4));

    h.harness().click(entry->cmdKana);
    EXPECT_EQ(entry->cmdKey[36].caption(), "，");
    EXPECT_EQ(entry->lblName.caption(), "あアー");
}

TEST_F(NameEntryTest, TypedCharactersGoInAsTheyComeSpaceAsAnIdeographicSpace) {
    open();
    h.harness().type(U"a1");
    h.harness().pressKey(keys::Space, U' ');
    h.harness().pressKey(keys::Escape, U'\x1b');
    h.harness().keyPress(U'\u3042');
    EXPECT_EQ(entry->lblName.caption(), "a1\u3000\x1b\u3042");
    EXPECT_EQ(h.soundsPlayed(), clicks(5));
}

TEST_F(NameEntryTest, ReturnAndCharactersOutsideCodePage932StayOutSilently) {
    open();
    h.harness().pressKey(keys::Return, U'\r');
    h.harness().keyPress(U'\u00E9');
    h.harness().keyPress(U'\U0001F600');
    EXPECT_EQ(entry->lblName.caption(), "");
    EXPECT_TRUE(h.soundsPlayed().empty());
}

TEST_F(NameEntryTest, AKeyPressedOnTheKeyboardMovesTheFocusOffTheLastClickedKey) {
    open();
    h.harness().click(entry->cmdKey[0]);
    h.harness().pressKey(keys::Return, U'\r');
    h.harness().pressKey(keys::Space, U' ');
    EXPECT_EQ(entry->focused(), &entry->picKey);
    EXPECT_EQ(entry->lblName.caption(), "あ\u3000") << "Space typed once, the key not pressed";
}

TEST_F(NameEntryTest, AFullNameTakesNothingMoreAndMakesNoSound) {
    open();
    fillTheName();
    clickKeys({&entry->cmdKey[0], &entry->cmdKey1[0], &entry->cmdKey2[0]});
    h.harness().pressKey(keys::Space, U' ');
    h.harness().type(U"z");
    EXPECT_EQ(entry->lblName.caption(), "ＡＢＣＤＥＦＧＨＩＪ");
    EXPECT_TRUE(h.soundsPlayed().empty());

    // The set switch still works, and one character removed makes room for one more.
    h.harness().click(entry->cmdKana);
    EXPECT_EQ(entry->cmdKey[0].caption(), "ア");
    h.harness().click(entry->cmdBS);
    h.harness().click(entry->cmdKey[0]);
    EXPECT_EQ(entry->lblName.caption(), "ＡＢＣＤＥＦＧＨＩア");
    EXPECT_EQ(h.soundsPlayed(), clicks(3));
}

TEST_F(NameEntryTest, BackspaceAndOneBackRemoveTheLastCharacterAndAreSilentOnAnEmptyName) {
    open();
    h.harness().click(entry->cmdBS);
    h.harness().pressKey(keys::Backspace, U'\b');
    EXPECT_TRUE(h.soundsPlayed().empty());

    clickKeys({&entry->cmdKey[0], &entry->cmdKey[1], &entry->cmdKey[2]});
    h.harness().pressKey(keys::Backspace, U'\b');
    EXPECT_EQ(entry->lblName.caption(), "あい");
    h.harness().click(entry->cmdBS);
    EXPECT_EQ(entry->lblName.caption(), "あ");
    EXPECT_EQ(h.soundsPlayed(), clicks(5));
}

TEST_F(NameEntryTest, ClearAllEmptiesTheNameAndClicksEvenWhenItIsEmpty) {
    open();
    h.harness().click(entry->cmdDel);
    EXPECT_EQ(h.soundsPlayed(), clicks(1));
    clickKeys({&entry->cmdKey[0], &entry->cmdKey[1]});
    h.harness().click(entry->cmdDel);
    EXPECT_EQ(entry->lblName.caption(), "");
    EXPECT_EQ(h.soundsPlayed(), clicks(4));
}

TEST_F(NameEntryTest, OkWritesTheScoreAndNameAndCloses) {
    open();
    clickKeys({&entry->cmdKey[15], &entry->cmdKey[44], &entry->cmdKey[2]}); // た ろ う
    h.harness().pressKey(keys::Escape, U'\x1b');
    h.harness().click(entry->cmdOk);

    EXPECT_TRUE(closed);
    EXPECT_EQ(h.find<frmHighScore>(), nullptr);
    EXPECT_EQ(h.state().gHiName, "たろう\x1b");
    EXPECT_EQ(h.state().gHiScore, 850);
    EXPECT_EQ(h.soundsPlayed(), clicks(5));
    EXPECT_EQ(fileBytes(), " 850\r\n\x82\xBD\x82\xEB\x82\xA4\x1b\r\n");
    EXPECT_EQ(readScoreFile(h.folder() / kScoreFileName), (ScoreRecord{850, "たろう\x1b"}));
}

TEST_F(NameEntryTest, OkOnAnEmptyNameWritesAnEmptySecondLine) {
    open();
    h.harness().click(entry->cmdOk);
    EXPECT_EQ(h.state().gHiName, "");
    EXPECT_EQ(fileBytes(), " 850\r\n\r\n");
}

TEST_F(NameEntryTest, OkClosesAlsoWhenTheFileCannotBeWritten) {
    pathOverride = (h.folder() / "missing" / "").string();
    open();
    h.harness().click(entry->cmdKey[0]);
    h.harness().click(entry->cmdOk);
    EXPECT_TRUE(closed);
    EXPECT_EQ(h.state().gHiName, "あ");
    EXPECT_EQ(h.state().gHiScore, 850);
    EXPECT_FALSE(std::filesystem::exists(h.folder() / "missing"));
}

TEST_F(NameEntryTest, TheTextBeingComposedShowsAfterTheNameUnderlinedAndOutsideTheLimit) {
    open();
    h.harness().click(entry->cmdKey[0]);
    h.harness().compose(U"かな");
    EXPECT_EQ(entry->lblName.caption(), "あかな");
    EXPECT_EQ(entry->lblName.underlined(), (CharacterSpan{1, 2}));
    h.harness().compose(U"");
    EXPECT_EQ(entry->lblName.caption(), "あ");
    EXPECT_EQ(entry->lblName.underlined().count, 0);
    EXPECT_EQ(h.soundsPlayed(), clicks(1)) << "composing is silent";

    // A full name still shows what is being composed, though none of it can go in.
    h.harness().click(entry->cmdDel);
    fillTheName();
    h.harness().compose(U"ん");
    EXPECT_EQ(entry->lblName.caption(), "ＡＢＣＤＥＦＧＨＩＪん");
    EXPECT_EQ(entry->lblName.underlined(), (CharacterSpan{10, 1}));
}

TEST_F(NameEntryTest, WhatTheInputMethodCommitsGoesInAsTypedCharacters) {
    open();
    // The input method commits its text as characters without keys, then ends the composition.
    h.harness().compose(U"たろう");
    for (char32_t committed : std::u32string_view(U"たろう")) {
        h.harness().keyPress(committed);
    }
    h.harness().compose(U"");
    EXPECT_EQ(entry->lblName.caption(), "たろう");
    EXPECT_EQ(entry->lblName.underlined().count, 0);
    EXPECT_EQ(h.soundsPlayed(), clicks(3));
    EXPECT_EQ(h.harness().backend().compositionsDiscarded(), 0);
}

// Anthy and Mozc commit the wave dash as U+301C; it goes into the name and the score file as
// the ～ of code page 932, so it is neither lost nor changed at the next start.
TEST_F(NameEntryTest, AWaveDashFromTheInputMethodIsKeptAsCodePage932HasIt) {
    open();
    h.harness().compose(U"ら\u301C");
    for (char32_t committed : std::u32string_view(U"ら\u301C")) {
        h.harness().keyPress(committed);
    }
    h.harness().compose(U"");
    EXPECT_EQ(entry->lblName.caption(), "ら～");
    h.harness().click(entry->cmdOk);
    EXPECT_EQ(fileBytes(), " 850\r\n\x82\xE7\x81\x60\r\n");
    EXPECT_EQ(readScoreFile(h.folder() / kScoreFileName), (ScoreRecord{850, "ら～"}));
}

TEST_F(NameEntryTest, ComposedTextTakenInByAClickKeepsTheLimitAndTheFilter) {
    open();
    for (std::size_t i = 0; i < 7; ++i) {
        h.harness().click(entry->cmdKey2[i]);
    }
    // A space becomes the ideographic space, a character outside code page 932 stays out, and
    // the name stops at 10 characters.
    h.harness().compose(U"か \U0001F600なに");
    h.harness().click(entry->cmdOk);
    EXPECT_TRUE(closed);
    EXPECT_EQ(h.state().gHiName, "ＡＢＣＤＥＦＧか\u3000な");
}

TEST_F(NameEntryTest, AClickWithNothingComposedLeavesTheInputMethodAlone) {
    open();
    h.harness().click(entry->cmdKey[0]);
    h.harness().compose(U"か");
    h.harness().compose(U"");
    h.harness().click(entry->cmdKey[1]);
    EXPECT_EQ(entry->lblName.caption(), "あい");
    EXPECT_EQ(h.harness().backend().compositionsDiscarded(), 0);
}

TEST_F(NameEntryTest, TheConversionListOpensJustBelowTheName) {
    open();
    // The name label lies at 48,24 inside the navy panel, whose area starts at 42,74 in the
    // form (its place 40,72 and its 2-pixel border).
    EXPECT_EQ(entry->textInputArea(), (Rect{90, 98, 232, 25}));
}

// A click on any button while an input method composes: the composed text goes in first, as
// if typed, the input method drops its copy, and only then the button acts. Engines answer the
// reset in two ways, and the text goes in once under either.
struct ClickWhileComposingCase {
    const char* name; // as a test name: letters only
    const Button& (*button)(const frmHighScore&);
    const char* nameAfter;
};

enum class Engine { DropsOnReset, CommitsOnReset };

class NameEntryClickWhileComposingTest
    : public NameEntryTest,
      public ::testing::WithParamInterface<std::tuple<ClickWhileComposingCase, Engine>> {};

TEST_P(NameEntryClickWhileComposingTest, TakesTheComposedTextInOnceFirst) {
    const auto& [c, engine] = GetParam();
    open();
    h.harness().backend().setCommitsOnReset(engine == Engine::CommitsOnReset);
    h.harness().compose(U"たろ");
    h.harness().click(c.button(*entry));

    const std::string name = closed ? h.state().gHiName : entry->lblName.caption();
    EXPECT_EQ(name, c.nameAfter);
    EXPECT_EQ(h.harness().backend().compositionsDiscarded(), 1);
    EXPECT_EQ(h.soundsPlayed(), clicks(3)) << "two characters taken in, then the button";
    if (closed) {
        return;
    }
    EXPECT_EQ(entry->lblName.underlined().count, 0);
    // The input method's own answer to being reset changes nothing more.
    h.harness().compose(U"");
    EXPECT_EQ(entry->lblName.caption(), c.nameAfter);
    // The same text typed again afterwards is the user's, and goes in.
    h.harness().compose(U"たろ");
    h.harness().commit(U"たろ");
    h.harness().compose(U"");
    EXPECT_EQ(entry->lblName.caption(), std::string(c.nameAfter) + "たろ");
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, NameEntryClickWhileComposingTest,
    ::testing::Combine(
        ::testing::Values(
            ClickWhileComposingCase{
                "AHiraganaKey", [](const frmHighScore& e) -> const Button& { return e.cmdKey[5]; },
                "たろか"},
            ClickWhileComposingCase{
                "AKeyOfTheSecondBlock",
                [](const frmHighScore& e) -> const Button& { return e.cmdKey1[0]; }, "たろん"},
            ClickWhileComposingCase{
                "AKeyOfTheThirdBlock",
                [](const frmHighScore& e) -> const Button& { return e.cmdKey2[0]; }, "たろＡ"},
            ClickWhileComposingCase{
                "OneBack", [](const frmHighScore& e) -> const Button& { return e.cmdBS; }, "た"},
            ClickWhileComposingCase{
                "ClearAll", [](const frmHighScore& e) -> const Button& { return e.cmdDel; }, ""},
            ClickWhileComposingCase{
                "TheSetSwitch", [](const frmHighScore& e) -> const Button& { return e.cmdKana; },
                "たろ"},
            ClickWhileComposingCase{
                "Ok", [](const frmHighScore& e) -> const Button& { return e.cmdOk; }, "たろ"}),
        ::testing::Values(Engine::DropsOnReset, Engine::CommitsOnReset)),
    [](const ::testing::TestParamInfo<std::tuple<ClickWhileComposingCase, Engine>>& info) {
        const bool commits = std::get<Engine>(info.param) == Engine::CommitsOnReset;
        return std::string(std::get<ClickWhileComposingCase>(info.param).name) +
               (commits ? "_EngineCommitsOnReset" : "_EngineDrops");
    });

TEST_F(NameEntryTest, NoOtherRequestClosesTheScreen) {
    open();
    h.harness().keyDown(keys::F4, keys::AltMask);
    h.harness().closeWindow(*entry);
    h.harness().pressKey(keys::Escape, U'\x1b');
    EXPECT_NE(h.find<frmHighScore>(), nullptr);
    EXPECT_FALSE(closed);
}

} // namespace

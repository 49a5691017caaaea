// Captions break at line ends, wrap within a width and align left, centred or right.
#include "platform/draw/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::test {
namespace {

const FontSpec kFont{FontFace::PGothic, 9.75};

// Keeps only each line's text, so a whole layout compares as one vector.
std::vector<std::string> textsOf(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

TEST(TextLayout, BreaksAtCrLfAndLoneLineEnds) {
    // CR LF, lone LF and lone CR each end a line, so the trailing CR gives a fourth, empty line.
    // With Left, each line sits at x 0 and y = index × line height.
    const int height = lineHeight(kFont);
    const std::vector<TextLine> lines =
        layoutText(kFont, "いまの\r\nステージ\nです\r", 300, Alignment::Left, false);
    EXPECT_EQ(textsOf(lines), (std::vector<std::string>{"いまの", "ステージ", "です", ""}));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].x, 0);
        EXPECT_EQ(lines[i].y, static_cast<int>(i) * height);
        EXPECT_EQ(lines[i].width, textWidth(kFont, lines[i].text));
    }
}

TEST(TextLayout, PlacesEachLineByItsAlignment) {
    const int width = textWidth(kFont, "ＯＫ");
    // The box is 101 wide, so centring truncates: a line w wide starts at (101 − w) / 2, and with
    // Right at 101 − w.
    const std::vector<std::pair<Alignment, int>> cases = {{Alignment::Left, 0},
                                                          {Alignment::Center, (101 - width) / 2},
                                                          {Alignment::Right, 101 - width}};
    for (const auto& [align, x] : cases) {
        const std::vector<TextLine> lines = layoutText(kFont, "ＯＫ\r\nＯＫ", 101, align, false);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].x, x);
        EXPECT_EQ(lines[1].x, x);
    }
}

TEST(TextLayout, WrapsALongJapaneseLineGreedilyWithinTheWidth) {
    const std::string text = "いまのステージを　もう１かい　やりなおすことが　できます";
    const int boxWidth = 60;
    // Greedy wrap: each line must fit in 60 pixels, and joining the lines must give back the text
    // exactly, full-width spaces included.
    const std::vector<TextLine> lines = layoutText(kFont, text, boxWidth, Alignment::Left, true);
    ASSERT_GT(lines.size(), 3u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i].text;
        EXPECT_LE(lines[i].width, boxWidth) << lines[i].text;
        EXPECT_EQ(lines[i].y, static_cast<int>(i) * lineHeight(kFont));
        if (i + 1 < lines.size()) {
            // Every line took as much as fits: one more character would overflow.
            const std::string nextCharacter = lines[i + 1].text.substr(0, 3);
            EXPECT_GT(textWidth(kFont, lines[i].text + nextCharacter), boxWidth) << lines[i].text;
        }
    }
    EXPECT_EQ(joined, text);
}

TEST(TextLayout, KeepsARunOfLettersAndDigitsTogetherWhenItFitsALine) {
    const std::string kana = "あいうえおかきくけこ";
    // The box fits the kana plus ABC but not ABC123, so the run moves to the second line whole
    // instead of breaking after ABC.
    const int boxWidth = textWidth(kFont, kana + "ABC");
    const std::vector<TextLine> lines =
        layoutText(kFont, kana + "ABC123", boxWidth, Alignment::Left, true);
    EXPECT_EQ(textsOf(lines), (std::vector<std::string>{kana, "ABC123"}));
}

TEST(TextLayout, BreaksARunTooLongForAnyLineAtCharacters) {
    const std::string run = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The 36-character run is far wider than the five-letter box, so it must split between
    // characters; no line may exceed the box and nothing may be lost.
    const int boxWidth = textWidth(kFont, "ABCDE");
    const std::vector<TextLine> lines =
        layoutText(kFont, "あ" + run, boxWidth, Alignment::Left, true);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0].text.substr(0, 3), "あ");
    std::string joined;
    for (const TextLine& line : lines) {
        EXPECT_LE(line.width, boxWidth) << line.text;
        joined += line.text;
    }
    EXPECT_EQ(joined, "あ" + run);
}

TEST(TextLayout, GivesEachCharacterItsOwnLineWhenNoneFits) {
    // A 3-pixel box is narrower than any character, yet each character still gets a line of its
    // own rather than being dropped.
    const std::vector<TextLine> lines = layoutText(kFont, "あいう", 3, Alignment::Left, true);
    EXPECT_EQ(textsOf(lines), (std::vector<std::string>{"あ", "い", "う"}));
}

TEST(TextLayout, WithoutWrapALongLineStaysWhole) {
    const std::string text = "いまのステージを　もう１かい";
    // With wrap off, the width of 40 is ignored and the line stays wider than it.
    const std::vector<TextLine> lines = layoutText(kFont, text, 40, Alignment::Left, false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GT(lines[0].width, 40);
}

TEST(TextLayout, MeasuresTheLongestLineAndAllLines) {
    const int height = lineHeight(kFont);
    // Width is that of the widest line and height is lines × line height; empty text still counts
    // as one line.
    EXPECT_EQ(measureText(kFont, "あ\r\nあいう", 0, false),
              (Size{textWidth(kFont, "あいう"), 2 * height}));
    EXPECT_EQ(measureText(kFont, "", 0, false), (Size{0, height}));
    // Ten kana in a box three kana wide are expected to take four lines, none wider than the box.
    const Size wrapped =
        measureText(kFont, "あいうえおかきくけこ", textWidth(kFont, "あいう"), true);
    EXPECT_EQ(wrapped.height, 4 * height);
    EXPECT_LE(wrapped.width, textWidth(kFont, "あいう"));
}

} // namespace
} // namespace platform::test

// A label underlines a run of its caption under exactly the pixels of those characters.
#include "platform/FontNames.h"
#include "platform/Label.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/platform/TestForms.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

constexpr Color kBlack = rgb(0, 0, 0);

// The columns of one pixel row that have the colour, as runs from the first to just past the last.
struct Run {
    int from = 0;
    int to = 0;
    friend bool operator==(const Run&, const Run&) = default;
};

std::vector<Run> runsOf(const Canvas& canvas, int y, Color color) {
    std::vector<Run> runs;
    for (int x = 0; x < canvas.width(); ++x) {
        if (canvas.at(x, y) != color) {
            continue;
        }
        if (runs.empty() || runs.back().to != x) {
            runs.push_back({x, x});
        }
        runs.back().to = x + 1;
    }
    return runs;
}

struct UnderlineCase {
    const char* what;
    const char* caption;
    CharacterSpan underlined;
    // The underline's runs on the lowest row of the first and of the second text line.
    std::vector<Run> firstLine;
    std::vector<Run> secondLine;
};

TEST(LabelUnderlineTest, UnderlinesExactlyTheRunsCharactersOnEachLine) {
    // "ＭＳ ゴシック" at 15.75 points: every full-width character is 21 pixels wide.
    const UnderlineCase cases[] = {
        {"nothing underlined", "あいう", {}, {}, {}},
        {"the last two characters", "あいう", {1, 2}, {{21, 63}}, {}},
        {"a run past the end stops at the end", "あい", {1, 5}, {{21, 42}}, {}},
        {"a run across a line end", "あい\r\nうえ", {1, 4}, {{21, 42}}, {{0, 21}}},
        {"a run on the second line only", "あ\nいう", {3, 1}, {}, {{21, 42}}},
    };
    HeadlessBackend backend;
    App app(backend);
    std::vector<std::string> journal;
    FirstForm form(app, journal);
    const FontSpec font = msGothic(15.75, true);
    const int line = lineHeight(font);
    for (const UnderlineCase& c : cases) {
        Label label(form, {0, 0, 240 * 15, 2.0 * line * 15}, "",
                    {.font = font, .foreColor = kBlack, .backColor = rgb(255, 255, 255)});
        label.setCaption(c.caption, c.underlined);
        EXPECT_EQ(label.underlined(), c.underlined) << c.what;
        Canvas canvas(label.bounds().width, label.bounds().height, rgb(255, 255, 255));
        label.render(canvas, 0, 0);
        EXPECT_EQ(runsOf(canvas, line - 1, kBlack), c.firstLine) << c.what;
        EXPECT_EQ(runsOf(canvas, 2 * line - 1, kBlack), c.secondLine) << c.what;
    }
}

TEST(LabelUnderlineTest, ANewCaptionWithoutARunTakesTheUnderlineAway) {
    HeadlessBackend backend;
    App app(backend);
    std::vector<std::string> journal;
    FirstForm form(app, journal);
    Label label(form, {0, 0, 240 * 15, 30 * 15}, "", {.font = msGothic(15.75, true)});
    label.setCaption("あい", {0, 2});
    label.setCaption("あい");
    EXPECT_EQ(label.underlined(), CharacterSpan{});
}

} // namespace

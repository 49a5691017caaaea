// Splits captions at line ends, wraps long lines to a width and aligns each line.
#include "platform/draw/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

// Always returns at least one line, and a trailing line end gives a final empty one: "a\r\nb\n"
// gives "a", "b" and "".
std::vector<std::string_view> splitAtLineEnds(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // Skipping the LF of a CR LF keeps the pair from producing an extra empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The characters of UTF-8 text, each as its own bytes; a stray byte counts as one character.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Length comes from the lead byte alone, e.g. 0xE3 gives 3; continuation bytes 0x80 to
        // 0xBF fall through to 1.
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text is clipped to the bytes left.
        const size_t taken = std::min(length, text.size() - at);
        result.push_back(text.substr(at, taken));
        at += taken;
    }
    return result;
}

bool isAsciiLetterOrDigit(std::string_view character) {
    if (character.size() != 1) {
        return false;
    }
    const char c = character[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The pieces wrapping keeps together: a run of ASCII letters and digits, or one other character.
std::vector<std::string_view> unbreakablePieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    const char* runStart = nullptr;
    size_t runLength = 0;
    for (std::string_view character : characters(text)) {
        if (isAsciiLetterOrDigit(character)) {
            if (runLength == 0) {
                // Every run character is one byte, so a start pointer and a character count give
                // the run's bytes directly.
                runStart = character.data();
            }
            ++runLength;
            continue;
        }
        if (runLength > 0) {
            pieces.emplace_back(runStart, runLength);
            runLength = 0;
        }
        pieces.push_back(character);
    }
    if (runLength > 0) {
        pieces.emplace_back(runStart, runLength);
    }
    return pieces;
}

// Greedy wrapping: each line takes as much as fits, and at least one character.
std::vector<std::string> wrapLine(const FontSpec& font, std::string_view text, int boxWidth) {
    std::vector<std::string> lines;
    std::string line;
    // Measures the whole candidate line rather than adding piece widths.
    const auto fits = [&](std::string_view more) {
        return textWidth(font, line + std::string(more)) <= boxWidth;
    };
    for (std::string_view piece : unbreakablePieces(text)) {
        if (fits(piece)) {
            line += piece;
            continue;
        }
        // A piece whose first byte is an ASCII letter or digit is a run. The current line is never
        // empty here, since an empty line plus a piece that fits alone would already have passed
        // fits.
        if (isAsciiLetterOrDigit(piece.substr(0, 1)) && textWidth(font, piece) <= boxWidth) {
            lines.push_back(std::move(line));
            line = piece;
            continue;
        }
        // A character that overflows, or a run too long for any line, breaks at characters.
        for (std::string_view character : characters(piece)) {
            // Checking for an empty line first puts at least one character on every line, so with
            // boxWidth 0 each character gets a line of its own.
            if (!line.empty() && !fits(character)) {
                lines.push_back(std::move(line));
                line.clear();
            }
            line += character;
        }
    }
    // The last line is kept even when empty, so empty text still gives one line.
    lines.push_back(std::move(line));
    return lines;
}

int alignedX(Alignment align, int boxWidth, int width) {
    switch (align) {
    case Alignment::Left:
        return 0;
    case Alignment::Center:
        // Integer halving: boxWidth 100 and width 35 give 32; a line wider than the box gets a
        // negative x, e.g. -10 for width 120.
        return (boxWidth - width) / 2;
    case Alignment::Right:
        return boxWidth - width;
    }
    return 0;
}

} // namespace

std::vector<TextLine> layoutText(const FontSpec& font, std::string_view utf8, int boxWidth,
                                 Alignment align, bool wrap) {
    std::vector<TextLine> placed;
    const int height = lineHeight(font);
    // Each paragraph is wrapped on its own, so an explicit line end always starts a new line.
    for (std::string_view paragraph : splitAtLineEnds(utf8)) {
        std::vector<std::string> lines =
            wrap ? wrapLine(font, paragraph, boxWidth) : std::vector{std::string(paragraph)};
        for (std::string& text : lines) {
            const int width = textWidth(font, text);
            // y counts every line placed so far, across paragraphs, so the third line overall sits
            // at twice the line height.
            const int y = static_cast<int>(placed.size()) * height;
            placed.push_back(TextLine{std::move(text), alignedX(align, boxWidth, width), y, width});
        }
    }
    return placed;
}

Size measureText(const FontSpec& font, std::string_view utf8, int boxWidth, bool wrap) {
    // Alignment moves lines but not their widths, so Left is enough to measure.
    const std::vector<TextLine> lines = layoutText(font, utf8, boxWidth, Alignment::Left, wrap);
    int widest = 0;
    for (const TextLine& line : lines) {
        widest = std::max(widest, line.width);
    }
    // An empty caption still has one line, giving a width of 0 and one line height.
    return Size{widest, static_cast<int>(lines.size()) * lineHeight(font)};
}

} // namespace platform

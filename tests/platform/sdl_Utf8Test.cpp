// Input-method text split into characters; broken bytes are dropped, not guessed at.
#include "platform/sdl/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Malformed bytes vanish with no replacement character, and decoding picks up at the next
// character. A broken sequence before "a" leaves just "a", and one cut off at the end of the text
// leaves nothing.
struct Utf8Case {
    std::string text;
    std::u32string characters;
};

TEST(SdlUtf8, DecodesWellFormedTextAndDropsTheRest) {
    const Utf8Case cases[] = {
        {"", U""},
        {"5 a", U"5 a"},
        {"ぽこぺん", U"ぽこぺん"},
        {"é～∥", U"é～∥"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\x80"
         "a",
         U"a"},
        {"\xE3\x81"
         "a",
         U"a"},
        {"\xE3\x81", U""},
        {"\xC0\xAF", U""},
        {"\xED\xA0\x80", U""},
        {"\xF4\x90\x80\x80", U""},
        {"\xFF"
         "b",
         U"b"},
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.text), c.characters);
    }
}

} // namespace
} // namespace platform

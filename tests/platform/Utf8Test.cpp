// UTF-8 text: decoding input-method text, encoding typed characters, counting and cutting text.
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct DecodeCase {
    std::string text;
    std::u32string characters;
};

TEST(Utf8Test, DecodesWellFormedTextAndDropsTheRest) {
    // A literal is split where a hex escape is followed by a letter, since otherwise the escape
    // would take in that letter's hex digits. A bad sequence drops only its own bytes, and the
    // letter after it survives.
    const DecodeCase cases[] = {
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
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decodeUtf8(c.text), c.characters);
    }
}

TEST(Utf8Test, EncodesOneToFourByteCharacters) {
    // One character each of one, two, three and four encoded bytes, in that order.
    EXPECT_EQ(utf8Of(U"a\u00D7\u3042\U0001F600"), "a\xC3\x97\xE3\x81\x82\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8Of(U'\u3000'), "\xE3\x80\x80");
    EXPECT_EQ(utf8Of(U""), "");
}

struct CountCase {
    std::string_view text;
    int characters;
};

// "12cm" is four characters and the kana with the full-width mark add six more, for ten characters
// in all, whatever their byte count.
TEST(Utf8Test, CountsCharactersNotBytes) {
    const CountCase cases[] = {
        {"12cmのこうげき！", 10},
        {"インベーダーのかちです。", 12},
        {"", 0},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(characterCount(c.text), c.characters) << c.text;
    }
}

struct CutCase {
    std::string_view text;
    int count;
    std::string_view kept;
};

// firstCharacters keeps whole characters only. A count of 0 keeps nothing, and a count past the
// end keeps the whole text.
TEST(Utf8Test, CutsOnCharacterBoundaries) {
    const CutCase cases[] = {
        {"12cmのこうげき！", 0, ""},
        {"12cmのこうげき！", 4, "12cm"},
        {"12cmのこうげき！", 5, "12cmの"},
        {"12cmのこうげき！", 10, "12cmのこうげき！"},
        {"のこ", 5, "のこ"},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(firstCharacters(c.text, c.count), c.kept) << c.text << " " << c.count;
    }
}

} // namespace
} // namespace platform

// Tests of the conversion between UTF-8 and code page 932.
#include "state/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each case must convert to its bytes, read back to the same text and be reported as holdable. The
// empty case shows that empty text maps to empty bytes.
TEST(Cp932Test, ConvertsBothWaysIncludingTheLookAlikes) {
    const struct {
        const char* utf8;
        std::string cp932;
    } cases[] = {
        {"", ""},
        {"A1 z", "A1 z"},
        {"あ", "\x82\xA0"},
        {"～", "\x81\x60"}, // U+FF5E, not the wave dash U+301C
        {"∥", "\x81\x61"},  // U+2225, not the double bar U+2016
        {"－", "\x81\x7C"}, // U+FF0D, not the minus sign U+2212
        {"￥", "\x81\x8F"}, // U+FFE5
        {"ぽこぺん　ぴぴ", "\x82\xDB\x82\xB1\x82\xD8\x82\xF1\x81\x40\x82\xD2\x82\xD2"},
        {"ｶﾅ", "\xB6\xC5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(fromCp932(c.cp932), c.utf8) << c.utf8;
        EXPECT_TRUE(cp932CanHold(c.utf8)) << c.utf8;
    }
}

// The other forms of the look-alikes encode to the same bytes as the code page forms, so reading
// back gives the code page form. ASSERT_TRUE ends the case before *bytes is read from an empty
// optional.
TEST(Cp932Test, OtherFormsOfTheLookAlikesReadBackInTheirCodePageForm) {
    const struct {
        const char* written;
        const char* readBack;
    } cases[] = {{"〜", "～"}, {"‖", "∥"}, {"−", "－"}};
    for (const auto& c : cases) {
        const auto bytes = toCp932(c.written);
        ASSERT_TRUE(bytes) << c.written;
        EXPECT_EQ(fromCp932(*bytes), c.readBack);
    }
}

// Each pair stands on the same code page 932 bytes, which read back as the code page's own form.
TEST(Cp932Test, EachJisLookAlikeTakesTheCodePageFormOnTheSameBytes) {
    const struct {
        char32_t jis;
        const char* jisUtf8;
        char32_t cp932;
        const char* cp932Utf8;
    } cases[] = {
        {U'\u301C', "〜", U'\uFF5E', "～"}, {U'\u2016', "‖", U'\u2225', "∥"},
        {U'\u2212', "−", U'\uFF0D', "－"},  {U'\u2014', "—", U'\u2015', "―"},
        {U'\u00A2', "¢", U'\uFFE0', "￠"},  {U'\u00A3', "£", U'\uFFE1', "￡"},
        {U'\u00AC', "¬", U'\uFFE2', "￢"},
    };
    // cp932FormOf maps the JIS form to the code page form and leaves the code page form as it is.
    // Both forms must encode to identical bytes.
    for (const auto& c : cases) {
        EXPECT_EQ(cp932FormOf(c.jis), c.cp932) << c.jisUtf8;
        EXPECT_EQ(cp932FormOf(c.cp932), c.cp932) << c.cp932Utf8;
        const auto bytes = toCp932(c.jisUtf8);
        ASSERT_TRUE(bytes) << c.jisUtf8;
        EXPECT_EQ(bytes, toCp932(c.cp932Utf8)) << c.jisUtf8;
        EXPECT_EQ(fromCp932(*bytes), c.cp932Utf8) << c.jisUtf8;
    }
}

// cp932FormOf leaves these code points unchanged: ASCII, a kana, U+00A5, U+203E and a plane-14 tag
// character.
TEST(Cp932Test, OtherCharactersKeepTheirFormEvenWhereTheCodePageWouldChangeThem) {
    for (char32_t character : {U'a', U'\u3042', U'\u00A5', U'\u203E', U'\U000E0041'}) {
        EXPECT_EQ(cp932FormOf(character), character) << static_cast<uint32_t>(character);
    }
}

TEST(Cp932Test, RefusesWhatTheCodePageCannotHold) {
    // Characters with no bytes in the code page, a lone UTF-8 lead byte and a 0xFF byte all make
    // toCp932 give nullopt and cp932CanHold give false.
    for (const char* text : {"😀", "たろう😀", "한", "\xC3", "a\xFF"}) {
        EXPECT_EQ(toCp932(text), std::nullopt) << text;
        EXPECT_FALSE(cp932CanHold(text)) << text;
    }
}

TEST(Cp932Test, HoldsNoTextWithACharacterThatWouldComeBackChangedOrNotAtAll) {
    // toCp932 succeeds for these texts, yet cp932CanHold rejects them because the round trip would
    // not return the same text. For instance, "〜" reads back as "～".
    for (const char* text : {"たろう〜", "¥100", "a\U000E0041", "\U000E0041"}) {
        EXPECT_TRUE(toCp932(text)) << text;
        EXPECT_FALSE(cp932CanHold(text)) << text;
    }
}

// Each byte sequence that does not decode becomes one "？". A decodable pair before it is kept, and
// three bad bytes give three marks.
TEST(Cp932Test, MarksBytesThatDoNotDecode) {
    const struct {
        std::string bytes;
        const char* utf8;
    } cases[] = {
        {"\x82\xA0\xFF", "あ？"},
        {"\x82", "？"},
        {"A\x80"
         "B",
         "A？B"},
        {"\x82\xA0\x82", "あ？"},
        {"\xFD\xFE\xFF", "？？？"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromCp932(c.bytes), c.utf8) << c.utf8;
    }
}

} // namespace

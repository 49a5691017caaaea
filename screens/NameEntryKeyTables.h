// The characters on the name entry's keys: one text per key block and key set, one character
// per key, in key order (index = row × 5 + column).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// How many keys each of the three blocks has.
inline constexpr std::size_t kNameEntryKeyCount = 50;
inline constexpr std::size_t kNameEntryKeyCount1 = 55;
inline constexpr std::size_t kNameEntryKeyCount2 = 30;

// Each table is indexed by the key set, 0 hiragana and 1 katakana. Every character has a code
// page 932 form, so a name typed on the keys can always go into the score file.

// The kana block on the left, with a few marks among them.
inline constexpr std::array<std::u32string_view, 2> kNameEntryKeyTable{
    U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもや，ゆ。よらりるれろわ"
    U"・（）を",
    U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤ＄ユ％ヨラリルレロワ"
    U"＃「」ヲ"};

// The voiced kana, small kana, digits and signs in the middle block.
inline constexpr std::array<std::u32string_view, 2> kNameEntryKeyTable1{
    U"んっゃゅょがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉ０１２３４５６７８９＋"
    U"－×÷＝　￥★♪＠",
    U"ンッャュョガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォ、：；〇～∥｜…‥［］｛｝"
    U"【】ー＜＞≦≧"};

// The full-width letters and the arrows on the right.
inline constexpr std::array<std::u32string_view, 2> kNameEntryKeyTable2{
    U"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ＆／！？",
    U"ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ→←↑↓"};

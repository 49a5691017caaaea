// UTF-8 text: decoding it into characters, encoding characters, and counting and cutting it by
// characters rather than bytes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The code points of the text, as an input method hands it over. A byte sequence that is not
// valid UTF-8 (a stray continuation byte, a sequence cut short, an overlong form, a surrogate)
// is dropped, not guessed at.
std::u32string decodeUtf8(std::string_view text);

// The UTF-8 form of the characters. A code point that UTF-8 cannot carry (a lone surrogate, or
// one above U+10FFFF) is still written out byte by byte, and code page 932 then refuses it.
std::string utf8Of(std::u32string_view text);
std::string utf8Of(char32_t character);

// How many characters the text holds: every byte but a continuation byte starts one.
int characterCount(std::string_view utf8);

// The first count characters of the text, or all of it when it is shorter.
std::string firstCharacters(std::string_view utf8, int count);

} // namespace platform

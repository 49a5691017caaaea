// Turns the name entry's characters, kept one code point each, into the UTF-8 the rest uses.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 form of the text. A code point that UTF-8 cannot carry (a lone surrogate, or one
// above U+10FFFF) is still written out byte by byte, and code page 932 then refuses it.
std::string utf8Of(std::u32string_view text);
std::string utf8Of(char32_t character);

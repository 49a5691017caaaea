// Splits UTF-8 text, as an input method hands it over, into its characters.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The code points of the text. A byte sequence that is not valid UTF-8 (a stray continuation
// byte, a sequence cut short, an overlong form, a surrogate) is dropped, not guessed at.
std::u32string decodeUtf8(std::string_view text);

} // namespace platform

// Conversion between UTF-8 and code page 932, the Japanese code page the score file is kept in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code page 932 bytes of the text, or nothing when a character (or a broken UTF-8
// sequence) has no place in it. Look-alikes take their code page 932 forms: U+FF5E, U+2225,
// U+FF0D and U+FFE5 are the ones that read back unchanged. Throws std::system_error when the
// C library offers no code page 932 converter.
std::optional<std::string> toCp932(std::string_view utf8);

// The UTF-8 text of code page 932 bytes. A byte that does not decode becomes "？" (U+FF1F), so
// a name read from a damaged file can still be shown and written back. Throws
// std::system_error when the C library offers no code page 932 converter.
std::string fromCp932(std::string_view bytes);

// Whether code page 932 holds the UTF-8 text: it has a code page 932 form that reads back as
// exactly the same text. Some characters have a code that reads back as another character (the
// wave dash 〜 comes back as ～, ¥ as a backslash), and the tag characters U+E0000 to U+E007F
// are written as nothing at all; none of these is held.
bool cp932CanHold(std::string_view utf8);

// The character as code page 932 has it where JIS X 0208, which Linux input methods follow,
// places another character on the same bytes: the wave dash 〜 U+301C becomes ～ U+FF5E, ‖
// U+2016 becomes ∥ U+2225, − U+2212 becomes － U+FF0D, — U+2014 becomes ― U+2015, and ¢ £ ¬
// become ￠ ￡ ￢. Every other character is given back as it is.
char32_t cp932FormOf(char32_t character);

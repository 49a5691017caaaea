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

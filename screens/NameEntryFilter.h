// Which typed characters the name entry lets into the holder's name.
#pragma once

#include <optional>

// Every typed character goes into the name as it comes, control characters included, except
// that an input method's JIS X 0208 form of a look-alike (the wave dash 〜, say) goes in as its
// code page 932 form (～), as it would have been typed on a Japanese Windows, and two kinds are
// kept out without a sound:
// - Return (13): the name is line 2 of the score file, and a carriage return inside it would end
//   that line early, so the name would come back cut short at the next start.
// - Characters that code page 932 cannot hold: the score file is kept in that code page, and a
//   name it cannot encode could not be written at all. Any other character whose code reads back
//   as another one (¥ as a backslash, ‾ as a tilde) would come back changed at the next start,
//   and one written as nothing (a tag character) would vanish while it still counted toward the
//   ten.
//
// Gives the character that goes into the name, or nothing when the typed one stays out.
std::optional<char32_t> nameEntryCharacterFor(char32_t typed);

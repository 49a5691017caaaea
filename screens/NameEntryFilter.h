// Which typed characters the name entry lets into the holder's name.
#pragma once

// Every typed character goes into the name as it comes, control characters included, except
// two kinds that are kept out without a sound:
// - Return (13): the name is line 2 of the score file, and a carriage return inside it would end
//   that line early, so the name would come back cut short at the next start.
// - Characters that code page 932 cannot hold: the score file is kept in that code page, and a
//   name it cannot encode could not be written at all. A character whose code reads back as
//   another one (〜 as ～, ¥ as a backslash) would come back changed at the next start, and one
//   written as nothing (a tag character) would vanish while it still counted toward the ten.
bool nameEntryTakes(char32_t typed);

// Counting and cutting UTF-8 text by characters rather than bytes, for text typed out letter by
// letter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

int16_t characterCount(std::string_view utf8);

// The first count characters of the text, or all of it when it is shorter.
std::string firstCharacters(std::string_view utf8, int count);

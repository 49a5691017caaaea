// Character boundaries of UTF-8 text.
#include "playfield/Utf8Characters.h"

namespace {

// Continuation bytes look like 10xxxxxx; every other byte starts a character.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

int16_t characterCount(std::string_view utf8) {
    int16_t count = 0;
    for (const char byte : utf8) {
        if (startsCharacter(byte)) {
            ++count;
        }
    }
    return count;
}

std::string firstCharacters(std::string_view utf8, int count) {
    int started = 0;
    for (size_t at = 0; at < utf8.size(); ++at) {
        if (startsCharacter(utf8[at]) && started++ == count) {
            return std::string(utf8.substr(0, at));
        }
    }
    return std::string(utf8);
}

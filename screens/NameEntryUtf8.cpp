// Encodes code points as UTF-8.
#include "screens/NameEntryUtf8.h"

// Picks the byte count by the code point's range: under 0x80 one byte, under 0x800 two, under
// 0x10000 three, else four. For example, あ (0x3042) gives 0xE0|0x03, 0x80|0x01 and 0x80|0x02, that
// is E3 81 82.
std::string utf8Of(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // The 0x07 mask keeps only the low three bits for the lead byte.
            bytes += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::string utf8Of(char32_t character) {
    // The view points at the parameter and is read only during this call; the returned string owns
    // its bytes.
    return utf8Of(std::u32string_view(&character, 1));
}

// A strict UTF-8 decoder, a plain encoder, and character boundaries of UTF-8 text.
#include "platform/Utf8.h"

namespace platform {

namespace {

// Length 0 marks a byte that cannot start a sequence.
struct Lead {
    int length = 0;
    char32_t bits = 0;
};

// For example, 0xE2 matches 1110xxxx and gives length 3 with bits 0x2. Continuation bytes
// 0x80–0xBF and bytes 0xF8–0xFF give length 0.
Lead leadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {1, byte};
    }
    if ((byte & 0xE0) == 0xC0) {
        return {2, byte & 0x1Fu};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {3, byte & 0x0Fu};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {4, byte & 0x07u};
    }
    return {};
}

// The smallest code point that needs a sequence of each length; anything below is overlong.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

// kSmallest is indexed by the sequence length 1 to 4. For example, C0 80 decodes to 0, which is
// below 0x80, so it is overlong and rejected.
bool isValid(char32_t c, int length) {
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return c >= kSmallest[length] && c <= 0x10FFFF && !surrogate;
}

// Continuation bytes look like 10xxxxxx; every other byte starts a character.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    size_t at = 0;
    while (at < text.size()) {
        const Lead lead = leadOf(static_cast<unsigned char>(text[at]));
        if (lead.length == 0) {
            // A byte that cannot start a sequence is skipped on its own.
            ++at;
            continue;
        }
        char32_t c = lead.bits;
        int taken = 1;
        // The loop stops at the end of the text or at a byte that is not a continuation. That byte
        // is not consumed, so it is read again as the start of the next character.
        while (taken < lead.length && at + static_cast<size_t>(taken) < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(taken)]);
            if ((next & 0xC0) != 0x80) {
                break;
            }
            c = (c << 6) | (next & 0x3Fu);
            ++taken;
        }
        // A sequence that is cut short or invalid is dropped, and decoding resumes right after the
        // bytes it took.
        if (taken == lead.length && isValid(c, lead.length)) {
            result.push_back(c);
        }
        at += static_cast<size_t>(taken);
    }
    return result;
}

std::string utf8Of(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            // For example, U+00E9: 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29, giving
            // 0xA9.
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::string utf8Of(char32_t character) {
    return utf8Of(std::u32string_view(&character, 1));
}

int characterCount(std::string_view utf8) {
    int count = 0;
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
        // The cut falls at the count-th character start, counting from 0. For "aéb" (61 C3 A9 62)
        // with count 2, the starts are at bytes 0, 1 and 3, so the result is the first 3 bytes,
        // "aé". A count of 0 gives an empty string; a negative count never matches, so the whole
        // text is returned.
        if (startsCharacter(utf8[at]) && started++ == count) {
            return std::string(utf8.substr(0, at));
        }
    }
    return std::string(utf8);
}

} // namespace platform

// A strict UTF-8 decoder: only well-formed sequences yield characters.
#include "platform/sdl/Utf8.h"

namespace platform {

namespace {

struct Lead {
    int length = 0;
    char32_t bits = 0;
};

// The high bits pick the length: 0xE4 masked with 0xF0 is 0xE0, so length 3 with bits 0x4;
// continuation bytes 0x80 to 0xBF and 0xF8 upward give length 0.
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

// Rejects overlong forms, values past U+10FFFF and surrogates: C0 80 decodes to 0, below
// kSmallest[2], so it yields nothing.
bool isValid(char32_t c, int length) {
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return c >= kSmallest[length] && c <= 0x10FFFF && !surrogate;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    size_t at = 0;
    while (at < text.size()) {
        const Lead lead = leadOf(static_cast<unsigned char>(text[at]));
        if (lead.length == 0) {
            ++at;
            continue;
        }
        char32_t c = lead.bits;
        int taken = 1;
        while (taken < lead.length && at + static_cast<size_t>(taken) < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(taken)]);
            if ((next & 0xC0) != 0x80) {
                break;
            }
            c = (c << 6) | (next & 0x3Fu);
            ++taken;
        }
        if (taken == lead.length && isValid(c, lead.length)) {
            result.push_back(c);
        }
        // Only the bytes consumed are skipped, so a byte that cut a sequence short is read again
        // as a lead: E4 41 yields just 'A'.
        at += static_cast<size_t>(taken);
    }
    return result;
}

} // namespace platform

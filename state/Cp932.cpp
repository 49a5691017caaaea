// Conversion between UTF-8 and code page 932, the Japanese code page the score file is kept in.
#include "state/Cp932.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <system_error>
#include <type_traits>

namespace {

constexpr std::string_view kUndecodable = "？";

struct LookAlike {
    char32_t jis;
    char32_t cp932;
};

// The characters that JIS X 0208 and code page 932 keep on the same bytes under different code
// points. The dash is listed as JIS X 0208's own table has it, the em dash, though some
// converters give the horizontal bar there as well.
constexpr std::array<LookAlike, 7> kLookAlikes{{
    {U'\u2014', U'\u2015'},
    {U'\u301C', U'\uFF5E'},
    {U'\u2016', U'\u2225'},
    {U'\u2212', U'\uFF0D'},
    {U'\u00A2', U'\uFFE0'},
    {U'\u00A3', U'\uFFE1'},
    {U'\u00AC', U'\uFFE2'},
}};

struct IconvCloser {
    void operator()(iconv_t converter) const { iconv_close(converter); }
};

using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

Converter openConverter(const char* to, const char* from) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::system_error(errno, std::generic_category(), "no code page 932 converter");
    }
    return Converter(converter);
}

// Converts one piece of the input into the output. Returns 0 when everything was converted,
// otherwise the errno that stopped it with the input left at the offending byte.
int convertSome(iconv_t converter, std::string_view& input, std::string& output) {
    while (!input.empty()) {
        std::array<char, 256> buffer;
        // iconv wants a non-const input pointer but never writes through it.
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        const int error = result == static_cast<size_t>(-1) ? errno : 0;
        output.append(buffer.data(), static_cast<size_t>(out - buffer.data()));
        input.remove_prefix(input.size() - inLeft);
        if (error != 0 && error != E2BIG) {
            return error;
        }
    }
    return 0;
}

} // namespace

std::optional<std::string> toCp932(std::string_view utf8) {
    const Converter converter = openConverter("CP932", "UTF-8");
    std::string bytes;
    if (convertSome(converter.get(), utf8, bytes) != 0) {
        return std::nullopt;
    }
    return bytes;
}

std::string fromCp932(std::string_view bytes) {
    const Converter converter = openConverter("UTF-8", "CP932");
    std::string utf8;
    while (convertSome(converter.get(), bytes, utf8) != 0) {
        // Skipping one byte lets a stray lead byte give back the character that follows it.
        utf8 += kUndecodable;
        bytes.remove_prefix(1);
    }
    return utf8;
}

bool cp932CanHold(std::string_view utf8) {
    const std::optional<std::string> bytes = toCp932(utf8);
    return bytes && fromCp932(*bytes) == utf8;
}

char32_t cp932FormOf(char32_t character) {
    for (const LookAlike& pair : kLookAlikes) {
        if (pair.jis == character) {
            return pair.cp932;
        }
    }
    return character;
}

// Reads the number at the start of a line of the score file, the way the game always has.
#include "state/LeadingNumber.h"

#include "state/Numbers.h"

#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace {

bool isSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}
bool isExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

std::string withoutSkipped(std::string_view line) {
    std::string kept;
    for (const char c : line) {
        if (!isSkipped(c)) {
            kept += c;
        }
    }
    return kept;
}

// The longest number at the start of the text, written with "e" as its exponent letter so that
// the stream can read it, or an empty text when the text does not begin with a number.
std::string numberAtStart(std::string_view text) {
    size_t end = 0;
    const auto takeSign = [&] {
        if (end < text.size() && isSign(text[end])) {
            ++end;
        }
    };
    const auto takeDigits = [&] {
        const size_t start = end;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
        }
        return end - start;
    };
    takeSign();
    size_t mantissaDigits = takeDigits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0) {
        return {};
    }
    std::string number(text.substr(0, end));
    if (end < text.size() && isExponentLetter(text[end])) {
        const size_t exponentStart = ++end;
        takeSign();
        if (takeDigits() > 0) {
            number += 'e';
            number += text.substr(exponentStart, end - exponentStart);
        }
    }
    return number;
}

// Reads the number in the classic locale so that a locale with a decimal comma cannot change
// it. A value too large for a double reads as the largest double, which is out of range below.
double valueOf(const std::string& number) {
    std::istringstream stream(number);
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> value;
    return value;
}

} // namespace

std::optional<int32_t> leadingNumber(std::string_view line) {
    const std::string number = numberAtStart(withoutSkipped(line));
    const double whole = roundHalfEven(number.empty() ? 0.0 : valueOf(number));
    if (!(whole >= std::numeric_limits<int32_t>::min() &&
          whole <= std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<int32_t>(whole);
}

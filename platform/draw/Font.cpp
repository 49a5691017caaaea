// The program's one shared set of fonts behind the free text functions.
#include "platform/draw/Font.h"

#include "platform/draw/Fonts.h"

namespace platform {

namespace {

// Opened on first use and kept until the program ends, so every caption reuses the same fonts.
Fonts& sharedFonts() {
    static Fonts fonts;
    return fonts;
}

} // namespace

int lineHeight(const FontSpec& font) {
    return sharedFonts().lineHeight(font);
}

int textWidth(const FontSpec& font, std::string_view utf8) {
    return sharedFonts().textWidth(font, utf8);
}

Picture renderText(const FontSpec& font, std::string_view utf8, Color color) {
    return sharedFonts().renderText(font, utf8, color);
}

} // namespace platform

// A set of open fonts, each opened once per face, pixel size and style.
#pragma once

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/draw/Font.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// Opens the IPA Gothic fonts, which match the metrics of the fonts the screens were designed
// with. Needs no window: text renders the same in tests without a display.
class Fonts {
public:
    static constexpr std::string_view kSystemFolder = "/usr/share/fonts/opentype/ipafont-gothic";

    // Throws std::runtime_error naming the file when one of the two fonts is missing.
    explicit Fonts(const std::filesystem::path& folder = kSystemFolder);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    int lineHeight(const FontSpec& font);
    int textWidth(const FontSpec& font, std::string_view utf8);
    Picture renderText(const FontSpec& font, std::string_view utf8, Color color);

private:
    struct OpenFonts;
    std::unique_ptr<OpenFonts> open_;
};

} // namespace platform

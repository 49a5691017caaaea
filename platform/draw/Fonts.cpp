// Opens and caches SDL_ttf fonts and turns rendered text into pictures.
#include "platform/draw/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// SDL_ttf counts its users, so several sets of fonts may be open at the same time.
class TtfLibrary {
public:
    TtfLibrary() {
        if (TTF_Init() != 0) {
            throw std::runtime_error(std::string("cannot start the font library: ") +
                                     TTF_GetError());
        }
    }
    ~TtfLibrary() { TTF_Quit(); }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
};

std::filesystem::path fontFile(const std::filesystem::path& folder, FontFace face) {
    return folder / (face == FontFace::Gothic ? "ipag.ttf" : "ipagp.ttf");
}

void requireFontFile(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("font file " + file.string() +
                                 " is missing: install the Debian package fonts-ipafont-gothic");
    }
}

// Copies SDL_ttf's output into a picture, whatever pixel layout the surface came in.
Picture toPicture(const SDL_Surface& rendered) {
    const SurfaceHandle rgba(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&rendered), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw std::runtime_error(std::string("cannot convert rendered text: ") + SDL_GetError());
    }
    Picture picture(rgba->w, rgba->h);
    const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* pixel = row + 4 * x;
            picture.set(x, y, Color{pixel[0], pixel[1], pixel[2], pixel[3]});
        }
    }
    return picture;
}

} // namespace

struct Fonts::OpenFonts {
    struct StyleKey {
        FontFace face;
        int pixelSize;
        bool bold;
        bool italic;
        auto operator<=>(const StyleKey&) const = default;
    };

    explicit OpenFonts(std::filesystem::path fontFolder) : folder(std::move(fontFolder)) {}

    TTF_Font& get(const FontSpec& spec) {
        const StyleKey key{spec.face, spec.pixelSize(), spec.bold, spec.italic};
        auto found = fonts.find(key);
        if (found != fonts.end()) {
            return *found->second;
        }
        const std::filesystem::path file = fontFile(folder, spec.face);
        // SDL_ttf reads sizes at 72 dots per inch, so the point size it takes is our pixel size.
        FontHandle font(TTF_OpenFont(file.c_str(), key.pixelSize));
        if (!font) {
            throw std::runtime_error("cannot open font file " + file.string() + ": " +
                                     TTF_GetError());
        }
        // Normal hinting snaps the strokes to whole pixels, which keeps small Japanese text crisp.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NORMAL);
        TTF_SetFontStyle(font.get(),
                         (spec.bold ? TTF_STYLE_BOLD : 0) | (spec.italic ? TTF_STYLE_ITALIC : 0));
        return *fonts.emplace(key, std::move(font)).first->second;
    }

    std::filesystem::path folder;
    // The library must outlive the fonts, so it comes first and is destroyed last.
    TtfLibrary library;
    std::map<StyleKey, FontHandle> fonts;
};

Fonts::Fonts(const std::filesystem::path& folder) {
    requireFontFile(fontFile(folder, FontFace::Gothic));
    requireFontFile(fontFile(folder, FontFace::PGothic));
    open_ = std::make_unique<OpenFonts>(folder);
}

Fonts::~Fonts() = default;

int Fonts::lineHeight(const FontSpec& font) {
    return TTF_FontHeight(&open_->get(font));
}

int Fonts::textWidth(const FontSpec& font, std::string_view utf8) {
    const std::string text(utf8);
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(&open_->get(font), text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

Picture Fonts::renderText(const FontSpec& font, std::string_view utf8, Color color) {
    TTF_Font& open = open_->get(font);
    const std::string text(utf8);
    // SDL_ttf gives no surface for text of no width; that is an empty line, not an error.
    const SurfaceHandle rendered(
        text.empty() ? nullptr
                     : TTF_RenderUTF8_Blended(&open, text.c_str(),
                                              SDL_Color{color.r, color.g, color.b, color.a}));
    if (!rendered) {
        return Picture(0, TTF_FontHeight(&open));
    }
    return toPicture(*rendered);
}

} // namespace platform

// Paints a night sky: a gentle colour gradient scattered with stars.
#include "resources/StarrySky.h"

#include "resources/Drawing.h"

#include <random>

namespace resources {

namespace {

// std::minstd_rand is defined exactly by the standard, so the stars fall in the same places on
// every machine; the distributions are not, hence the plain modulo below.
class StarScatter {
public:
    explicit StarScatter(uint32_t seed) : engine_(seed) {}

    int below(int limit) { return static_cast<int>(engine_() % static_cast<uint32_t>(limit)); }

private:
    std::minstd_rand engine_;
};

void drawStar(platform::Picture& target, int x, int y, int height, StarScatter& scatter) {
    const int kind = scatter.below(20);
    const auto brightness = static_cast<uint8_t>(110 + scatter.below(146));
    // Most stars are faint single points; a few are brighter, slightly tinted, or sparkle.
    const platform::Color faint{brightness, brightness, 255, 255};
    const platform::Color warm{255, 240, static_cast<uint8_t>(brightness / 2 + 100), 255};
    const platform::Color color = kind < 14 ? faint : warm;
    target.set(x, y, color);
    if (kind >= 18 && x > 0 && x + 1 < target.width() && y > 0 && y + 1 < height) {
        const platform::Color glow = mix(target.at(x - 1, y), color, 0.5);
        target.set(x - 1, y, glow);
        target.set(x + 1, y, glow);
        target.set(x, y - 1, glow);
        target.set(x, y + 1, glow);
    }
}

} // namespace

void drawStarrySky(platform::Picture& target, int height, const SkyLook& look) {
    for (int y = 0; y < height; ++y) {
        const double depth = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
        fillRect(target, 0, y, target.width(), 1, mix(look.zenith, look.horizon, depth));
    }
    StarScatter scatter(look.seed);
    for (int star = 0; star < look.starCount; ++star) {
        const int x = scatter.below(target.width());
        const int y = scatter.below(height);
        drawStar(target, x, y, height, scatter);
    }
}

} // namespace resources

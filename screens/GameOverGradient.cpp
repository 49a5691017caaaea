// Draws a result screen's gradient row by row.
#include "screens/GameOverGradient.h"

#include "platform/Surface.h"

void drawGradient(platform::Surface& surface, platform::Color (*colourOf)(int shade)) {
    const int width = surface.clientWidth();
    const int height = surface.clientHeight();
    surface.setAutoRedraw(true);
    for (int y = 0; y <= height; ++y) {
        // Integer division rounds down: with a height of 100, row 50 gets shade 127 and row 99
        // gets 252.
        surface.drawLine(0, y, width, y, colourOf(y * 255 / height));
    }
    surface.setAutoRedraw(false);
}

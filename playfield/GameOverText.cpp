// Wording the distance of the invader that won.
#include "playfield/GameOverText.h"

#include "state/Numbers.h"

std::string gameOverFirstLine(int16_t level, int16_t distanceMm) {
    std::string distance;
    switch (level) {
    case 1:
        // Integer division drops the leftover millimetres, so 127 mm reads 12cm.
        distance = decimal(distanceMm / 10) + "cm";
        break;
    case 3:
        distance = decimal(distanceMm) + "mm";
        break;
    default:
        // Any other level splits the distance, so 123 mm gives 12cm then 3mm.
        distance = decimal(distanceMm / 10) + "cm" + decimal(distanceMm % 10) + "mm";
        break;
    }
    return distance + "のこうげき！";
}

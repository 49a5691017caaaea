// The order in which stages are played.
#include "playfield/NextStage.h"

LevelStage stageAfter(LevelStage cleared) {
    if (cleared.stage >= 3) {
        return {static_cast<int16_t>(cleared.level + 1), 1};
    }
    return {cleared.level, static_cast<int16_t>(cleared.stage + 1)};
}

// The blink of the stage-clear message, tick by tick.
#include "playfield/ClearMessageStep.h"

ClearMessageStep clearMessageStep(int16_t tick) {
    switch (tick) {
    case 1:
        return ClearMessageStep::FirstShow;
    case 5:
    case 10:
    case 15:
        return ClearMessageStep::Hide;
    case 6:
    case 11:
        return ClearMessageStep::Show;
    case 16:
        return ClearMessageStep::HandOver;
    default:
        return ClearMessageStep::Nothing;
    }
}

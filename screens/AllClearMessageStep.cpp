// The message phase's steps: shown for three ticks, hidden for one, three times over.
#include "screens/AllClearMessageStep.h"

AllClearMessageStep allClearMessageStep(int16_t step) {
    return {.messagesShown = step % 4 != 3, .playsJingle = step == 0, .endsPhase = step == 12};
}

// The all-clear screen's message phase: what each of its 13 ticks does.
#pragma once

#include <cstdint>

struct AllClearMessageStep {
    // The three messages show at this step; they blink off at steps 3, 7 and 11.
    bool messagesShown = true;
    // The jingle starts with the phase, at step 0.
    bool playsJingle = false;
    // Step 12 ends the phase and hands over to the painting.
    bool endsPhase = false;
};

AllClearMessageStep allClearMessageStep(int16_t step);

// The steps of the title animation: both walk, the cyan one bursts, then the green one.
#include "title/TitleAnimation.h"

TitleFrame titleFrame(int16_t step) {
    const InvaderShown walking{true, step % 2};
    const InvaderShown burst{true, 2};
    const InvaderShown hidden{};
    if (step <= 5 || step >= 28) {
        return {hidden, hidden};
    }
    if (step <= 15) {
        return {walking, walking};
    }
    if (step <= 18) {
        return {burst, walking};
    }
    if (step <= 24) {
        return {hidden, walking};
    }
    return {hidden, burst};
}

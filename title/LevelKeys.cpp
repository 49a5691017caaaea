// The function keys of the title screen.
#include "title/LevelKeys.h"

#include "platform/InputEvent.h"

std::optional<LevelChoice> levelForKey(int keyCode) {
    using platform::keys::F1;
    using platform::keys::F10;
    if (keyCode == F10) {
        return LevelChoice{4, 1};
    }
    // F10 is tested first because the range check below excludes it; any code below F1 or at or
    // above F10 chooses nothing.
    if (keyCode < F1 || keyCode >= F10) {
        return std::nullopt;
    }
    const int index = keyCode - F1;
    // Three stages per level: F5 gives index 4, so level 4 / 3 + 1 = 2 and stage 4 % 3 + 1 = 2.
    return LevelChoice{static_cast<int16_t>(index / 3 + 1), static_cast<int16_t>(index % 3 + 1)};
}

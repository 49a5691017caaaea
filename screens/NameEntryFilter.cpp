// Keeps out of the name what the score file could not give back unchanged.
#include "screens/NameEntryFilter.h"

#include "platform/Utf8.h"
#include "state/Cp932.h"

bool nameEntryTakes(char32_t typed) {
    return typed != U'\r' && cp932CanHold(platform::utf8Of(typed));
}

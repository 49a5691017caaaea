// Keeps out of the name what the score file could not give back unchanged, and lets an input
// method's look-alikes in as code page 932 has them.
#include "screens/NameEntryFilter.h"

#include "platform/Utf8.h"
#include "state/Cp932.h"

std::optional<char32_t> nameEntryCharacterFor(char32_t typed) {
    const char32_t entered = cp932FormOf(typed);
    if (entered == U'\r' || !cp932CanHold(platform::utf8Of(entered))) {
        return std::nullopt;
    }
    return entered;
}

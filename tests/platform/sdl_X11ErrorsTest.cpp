// X errors about windows that have gone pass quietly; any other is reported on one line.
#include "platform/sdl/X11Errors.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Error and request numbers as the X protocol gives them; requests from 128 up belong to
// extensions. (X's own header is left out: its macros, such as None, break the test framework's.)
constexpr int kBadWindow = 3;
constexpr int kBadMatch = 8;
constexpr int kBadDrawable = 9;
constexpr int kBadAccess = 10;
constexpr int kChangeProperty = 18;
constexpr int kSendEvent = 25;
constexpr int kSetInputFocus = 42;
constexpr int kPutImage = 72;
constexpr int kShmExtension = 130;

TEST(SdlX11Errors, ErrorsAboutWindowsThatHaveGonePassQuietly) {
    const X11Error cases[] = {
        {kBadWindow, "BadWindow (invalid Window parameter)", kSendEvent, 0, "X_SendEvent",
         0x600002},
        {kBadWindow, "BadWindow (invalid Window parameter)", kChangeProperty, 0, "X_ChangeProperty",
         0x600006},
        {kBadDrawable, "BadDrawable (invalid Pixmap or Window parameter)", kPutImage, 0,
         "X_PutImage", 0x60000a},
        {kBadDrawable, "BadDrawable (invalid Pixmap or Window parameter)", kShmExtension, 3, "",
         0x60000a},
    };
    for (const X11Error& error : cases) {
        EXPECT_EQ(x11ErrorReport(error), std::nullopt) << error.text << " on " << error.request;
    }
}

struct ReportCase {
    X11Error error;
    std::string line;
};

TEST(SdlX11Errors, OtherErrorsAreReportedOnOneLine) {
    const ReportCase cases[] = {
        {{kBadMatch, "BadMatch (invalid parameter attributes)", kSetInputFocus, 0,
          "X_SetInputFocus", 0x600002},
         "X error BadMatch (invalid parameter attributes) on request 42 (X_SetInputFocus) about "
         "0x600002; the game goes on"},
        {{kBadAccess, "BadAccess (attempt to access private resource denied)", kShmExtension, 1, "",
          0},
         "X error BadAccess (attempt to access private resource denied) on request 130.1 about "
         "0x0; the game goes on"},
    };
    for (const ReportCase& c : cases) {
        EXPECT_EQ(x11ErrorReport(c.error), c.line);
    }
}

} // namespace
} // namespace platform

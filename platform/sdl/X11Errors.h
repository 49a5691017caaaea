// What the game does about errors from the X server: which pass quietly, which are reported on
// one line, and the end of the game when the connection to the server is lost.
#pragma once

#include <optional>
#include <string>

namespace platform {

// One protocol error as the X server reported it, with Xlib's words for its code and request.
struct X11Error {
    int code = 0;
    std::string text;
    int request = 0;
    int minorRequest = 0;
    // Empty for a request of an extension, which Xlib has no name for.
    std::string requestName;
    unsigned long resource = 0;
};

// The one line that reports the error, or nothing for an error that passes quietly.
std::optional<std::string> x11ErrorReport(const X11Error& error);

// Installs the game's handlers for protocol errors and for a lost connection, in place of Xlib's,
// which end the program on any error. Call it before SDL starts its video: SDL then puts its own
// handler in front of ours, hands on to ours every error it does not expect, and puts ours back
// when it closes its connections.
void handleX11Errors();

} // namespace platform

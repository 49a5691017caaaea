// Keeps the game running through X errors about windows that have gone, reports other errors on
// one line, and ends the game with one line when the connection to the X server is lost.
#include "platform/sdl/X11Errors.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::optional<std::string> x11ErrorReport(const X11Error& error) {
    // A window can go while a request about it is on its way: SDL wakes its own wait for events
    // with a message to one of the game's windows on a second connection, which a busy server
    // may take after the game has closed that window on the main one. Such an error says nothing
    // about the game, which has no use for the window any more.
    if (error.code == BadWindow || error.code == BadDrawable) {
        return std::nullopt;
    }
    std::string line = "X error " + error.text + " on request " + std::to_string(error.request);
    // The requests of extensions are told apart by their minor number only.
    if (error.requestName.empty()) {
        line += '.';
        line += std::to_string(error.minorRequest);
    } else {
        line += " (";
        line += error.requestName;
        line += ')';
    }
    char resource[24];
    std::snprintf(resource, sizeof resource, "0x%lx", error.resource);
    line += " about ";
    line += resource;
    line += "; the game goes on";
    return line;
}

namespace {

std::string errorText(Display* display, int code) {
    char text[256] = "";
    XGetErrorText(display, code, text, sizeof text);
    return text;
}

// Xlib's error database names the core requests by their number.
std::string requestName(Display* display, int request) {
    char name[128] = "";
    XGetErrorDatabaseText(display, "XRequest", std::to_string(request).c_str(), "", name,
                          sizeof name);
    return name;
}

int onProtocolError(Display* display, XErrorEvent* event) {
    const X11Error error{
        event->error_code, errorText(display, event->error_code),     event->request_code,
        event->minor_code, requestName(display, event->request_code), event->resourceid};
    if (const std::optional<std::string> line = x11ErrorReport(error)) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line->c_str());
    }
    return 0;
}

// Xlib cannot go on without its connection and calls this with the connection's lock held, so
// the game ends at once: anything it ran on its way out would only meet the dead connection.
int onLostConnection(Display* display) {
    std::fprintf(stderr, "%s: lost the connection to the X server %s\n",
                 program_invocation_short_name, DisplayString(display));
    std::_Exit(1);
}

} // namespace

void handleX11Errors() {
    XSetErrorHandler(onProtocolError);
    XSetIOErrorHandler(onLostConnection);
}

} // namespace platform

// Holds back each window the game creates while a file exists, as a busy machine may delay it.
//
// Loaded into the game with LD_PRELOAD by a check, which names the file in
// PIKO_HOLD_WINDOWS_WHILE. A window held back first leaves a file of the same name with ".held"
// added, so that the check knows the game waits and can meanwhile do what a child might do in
// that moment; the window is made once the check removes the first file.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern "C" Window XCreateWindow(Display* display, Window parent, int x, int y, unsigned int width,
                                unsigned int height, unsigned int borderWidth, int depth,
                                unsigned int windowClass, Visual* visual, unsigned long valueMask,
                                XSetWindowAttributes* attributes) {
    static auto* const create =
        reinterpret_cast<decltype(XCreateWindow)*>(dlsym(RTLD_NEXT, "XCreateWindow"));
    if (const char* hold = std::getenv("PIKO_HOLD_WINDOWS_WHILE");
        hold && std::filesystem::exists(hold)) {
        std::ofstream(std::string(hold) + ".held");
        while (std::filesystem::exists(hold)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return create(display, parent, x, y, width, height, borderWidth, depth, windowClass, visual,
                  valueMask, attributes);
}

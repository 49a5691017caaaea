// SDL started with its video on a real display, for as long as the back end lives.
#pragma once

#include <memory>
#include <string>

namespace platform {

class SdlSession {
public:
    // Starts SDL's video; nullptr with a one-line reason when there is no real display (SDL
    // would otherwise fall back without a word to a driver that shows nothing).
    static std::unique_ptr<SdlSession> start(std::string& error);

    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    SdlSession() = default;
};

} // namespace platform

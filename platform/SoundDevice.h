// What a back end offers the media controls: one channel per control, playing WAV files.
#pragma once

#include <string>

namespace platform {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // A channel for one media control; sounds on different channels mix.
    virtual int openChannel(const std::string& controlName) = 0;
    // The control is gone; a sound it started plays on, as only "close" stops one.
    virtual void releaseChannel(int channel) = 0;

    // The media commands: "open", "sound", "prev", "play", "close". A file that is missing or
    // unreadable, or a missing sound device, only means silence.
    virtual void command(int channel, const std::string& file, const std::string& verb) = 0;
};

} // namespace platform

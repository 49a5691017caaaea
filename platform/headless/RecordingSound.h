// A sound device that plays nothing and writes down every command with its time.
#pragma once

#include "platform/Clock.h"
#include "platform/SoundDevice.h"

#include <string>
#include <vector>

namespace platform {

struct SoundCommand {
    Micros time = 0;
    std::string control;
    std::string file;
    std::string verb;
};

class RecordingSound : public SoundDevice {
public:
    explicit RecordingSound(const Clock& clock) : clock_(clock) {}

    int openChannel(const std::string& controlName) override;
    void releaseChannel(int /*channel*/) override {}
    void command(int channel, const std::string& file, const std::string& verb) override;

    const std::vector<SoundCommand>& log() const { return log_; }
    void clear() { log_.clear(); }

private:
    const Clock& clock_;
    std::vector<std::string> channelNames_;
    std::vector<SoundCommand> log_;
};

} // namespace platform

// Records media commands for tests that check which sound came when.
#include "platform/headless/RecordingSound.h"

namespace platform {

int RecordingSound::openChannel(const std::string& controlName) {
    channelNames_.push_back(controlName);
    return static_cast<int>(channelNames_.size()) - 1;
}

void RecordingSound::command(int channel, const std::string& file, const std::string& verb) {
    log_.push_back(
        SoundCommand{clock_.now(), channelNames_.at(static_cast<size_t>(channel)), file, verb});
}

} // namespace platform

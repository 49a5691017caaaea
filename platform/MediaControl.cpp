// Hands a media control's commands to the sound device on the control's own channel.
#include "platform/MediaControl.h"

#include "platform/App.h"
#include "platform/Form.h"
#include "platform/SoundDevice.h"

namespace platform {

MediaControl::MediaControl(Form& form, std::string name)
    : device_(form.app().backend().sound()), name_(std::move(name)),
      channel_(device_.openChannel(name_)) {}

MediaControl::~MediaControl() {
    device_.releaseChannel(channel_);
}

void MediaControl::command(const std::string& verb) {
    device_.command(channel_, fileName_, verb);
}

} // namespace platform

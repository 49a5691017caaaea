// Media commands on SDL_mixer channels; a missing file or device only means silence.
#include "platform/sdl/SdlSound.h"

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// Small enough that the gun's step sound, given every 50 ms, is heard at once.
constexpr int kBufferSamples = 1024;

} // namespace

SdlSound::SdlSound() {
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    audioOpen_ = subsystemStarted_ &&
                 Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

SdlSound::~SdlSound() {
    if (audioOpen_) {
        Mix_HaltChannel(-1);
    }
    chunks_.clear();
    if (audioOpen_) {
        Mix_CloseAudio();
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int SdlSound::openChannel(const std::string& /*controlName*/) {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (!channels_[i].inUse && !playing(static_cast<int>(i))) {
            channels_[i] = Channel{true, {}};
            return static_cast<int>(i);
        }
    }
    channels_.push_back(Channel{true, {}});
    const int count = static_cast<int>(channels_.size());
    if (audioOpen_ && Mix_AllocateChannels(-1) < count) {
        Mix_AllocateChannels(count);
    }
    return count - 1;
}

void SdlSound::releaseChannel(int channel) {
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        return;
    }
    // Only "close" stops a sound: a button that plays its click and then closes its screen
    // must still be heard, so the channel plays on and is taken again once it falls silent.
    channels_[static_cast<size_t>(channel)] = Channel{};
}

void SdlSound::command(int channel, const std::string& file, const std::string& verb) {
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        return;
    }
    Channel& state = channels_[static_cast<size_t>(channel)];
    if (verb == "sound") {
        play(channel, file);
    } else if (verb == "open") {
        state.opened = file;
        chunk(file);
    } else if (verb == "prev") {
        halt(channel);
    } else if (verb == "play") {
        if (!state.opened.empty() && !playing(channel)) {
            play(channel, state.opened);
        }
    } else if (verb == "close") {
        halt(channel);
        state.opened.clear();
    }
}

bool SdlSound::playing(int channel) const {
    return audioOpen_ && channel >= 0 && channel < static_cast<int>(channels_.size()) &&
           Mix_Playing(channel) != 0;
}

Mix_Chunk* SdlSound::chunk(const std::string& path) {
    if (!audioOpen_ || path.empty()) {
        return nullptr;
    }
    auto cached = chunks_.find(path);
    if (cached != chunks_.end()) {
        return cached->second.get();
    }
    // A file that cannot be read is tried again next time: it may have been put back.
    ChunkHandle loaded(Mix_LoadWAV(path.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return chunks_.emplace(path, std::move(loaded)).first->second.get();
}

void SdlSound::play(int channel, const std::string& path) {
    if (Mix_Chunk* sound = chunk(path)) {
        // Playing on a channel replaces whatever it played, so a new sound starts afresh.
        Mix_PlayChannel(channel, sound, 0);
    }
}

void SdlSound::halt(int channel) {
    if (audioOpen_) {
        Mix_HaltChannel(channel);
    }
}

} // namespace platform

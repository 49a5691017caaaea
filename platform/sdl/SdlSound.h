// The sound device of the real game: SDL_mixer, one mixer channel per media control.
#pragma once

#include "platform/SoundDevice.h"
#include "platform/sdl/SdlHandles.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class SdlSound : public SoundDevice {
public:
    // Opens the audio device; without one every command is silently dropped.
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // A released channel plays its last sound to the end; a new control never takes a channel
    // that still sounds.
    int openChannel(const std::string& controlName) override;
    void releaseChannel(int channel) override;

    // "sound" plays the file from its start, cutting off what the channel played before;
    // "open" takes the file for the "prev" and "play" that follow: "prev" goes back to the
    // start (stopping the sound), "play" plays the opened file unless it plays already;
    // "close" stops the channel and forgets the opened file.
    void command(int channel, const std::string& file, const std::string& verb) override;

    bool hasDevice() const { return audioOpen_; }
    bool playing(int channel) const;

private:
    struct Channel {
        bool inUse = false;
        std::string opened;
    };

    Mix_Chunk* chunk(const std::string& path);
    void play(int channel, const std::string& path);
    void halt(int channel);

    bool subsystemStarted_ = false;
    bool audioOpen_ = false;
    std::vector<Channel> channels_;
    // Declared after the device flags and cleared before the device closes: a chunk must not
    // be freed while the mixer might still read it.
    std::map<std::string, ChunkHandle> chunks_;
};

} // namespace platform

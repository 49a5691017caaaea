// A hidden media control that plays one sound effect, driven by its file name and commands.
#pragma once

#include <string>

namespace platform {

class Form;
class SoundDevice;

class MediaControl {
public:
    MediaControl(Form& form, std::string name);
    ~MediaControl();
    MediaControl(const MediaControl&) = delete;
    MediaControl& operator=(const MediaControl&) = delete;

    void setFileName(std::string path) { fileName_ = std::move(path); }
    const std::string& fileName() const { return fileName_; }

    // Our sounds always play on while the caller goes on; the setting is kept as callers set it.
    void setWait(bool wait) { wait_ = wait; }
    bool wait() const { return wait_; }

    // "open", "sound", "prev", "play" or "close". A command that cannot be carried out (a
    // missing file, no sound device) is dropped without a word.
    void command(const std::string& verb);

    const std::string& name() const { return name_; }

private:
    SoundDevice& device_;
    std::string name_;
    int channel_;
    std::string fileName_;
    bool wait_ = true;
};

} // namespace platform

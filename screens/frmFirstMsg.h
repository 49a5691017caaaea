// The how-to-play screen shown before the first game of a run, with a red invader walking by.
#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MediaControl.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"

#include <array>
#include <cstdint>

struct Game;

class frmFirstMsg : public platform::Form {
public:
    explicit frmFirstMsg(Game& game);

    void onLoad() override;

    platform::PictureBox picMsg;
    std::array<platform::Label, 3> lblMsg;
    platform::Image imgInv;
    platform::Label lblReadMe;
    platform::Timer tmrInv;
    platform::Button cmdOk;
    platform::Button cmdEnd;
    platform::MediaControl mmcPopi;

private:
    void ShowHowToPlay();
    void tmrInv_Timer();
    void cmdOk_Click();
    void cmdEnd_Click();

    Game& game_;
    // How far the invader and its tag have walked left, in pixels.
    int16_t sScrollX = 0;
    // The ticks since the walk last started over; their parity picks the invader's pose.
    int16_t sScrollTick = 0;
};

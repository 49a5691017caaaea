// The game-over screen: a walking invader, two blinking lines, and the choice of how to go on.
#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MediaControl.h"
#include "platform/Timer.h"

#include <array>
#include <cstdint>

struct Game;

class frmGameOver : public platform::Form {
public:
    explicit frmGameOver(Game& game);

    void onLoad() override;
    void onUnload() override;

    platform::Label lblGameOver;
    platform::Image imgInv;
    std::array<platform::Label, 2> lblMsg;
    platform::Button cmdContinue;
    platform::Button cmdCancel;
    platform::Button cmdEnd;
    platform::Timer tmrDemo;
    platform::MediaControl mmcPopi;
    platform::MediaControl mmcGameOver;

private:
    void tmrDemo_Timer();
    void cmdContinue_Click();
    void cmdCancel_Click();
    void cmdEnd_Click();
    void goOn(int16_t continueFlag);

    Game& game_;
    // The demo's step from 0 to 3: the invader's pose and whether the messages show.
    int16_t sDemoStep = 0;
};

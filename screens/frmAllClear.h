// The all-clear screen: the whole game cleared, celebrated with a jingle and a shower of invaders.
#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/MediaControl.h"
#include "platform/Timer.h"

#include <array>
#include <cstdint>

struct Game;

class frmAllClear : public platform::Form {
public:
    explicit frmAllClear(Game& game);

    void onLoad() override;
    void onUnload() override;

    std::array<platform::Label, 3> lblMsg;
    platform::Button cmdOk;
    platform::Button cmdEnd;
    platform::Timer tmrMsg;
    platform::Timer tmrPaint;
    platform::MediaControl mmcPopi;
    platform::MediaControl mmcAllClear;
    std::array<platform::MediaControl, 6> mmcD;

private:
    void PlayEffect(int16_t index);
    void tmrMsg_Timer();
    void tmrPaint_Timer();
    void cmdOk_Click();
    void cmdEnd_Click();

    Game& game_;
    // The step of the message phase, 0 to 12.
    int16_t sMsgStep = 0;
    // The invaders of this painting phase whose effect has played, 0 to 150.
    int16_t sPaintCount = 0;
};

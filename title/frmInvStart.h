// The title screen: best score, a little invader show, and the choice of level and stage.
#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MediaControl.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"

#include <array>

struct Game;

class frmInvStart : public platform::Form {
public:
    explicit frmInvStart(Game& game);

    void onLoad() override;
    void onKeyDown(int keyCode, int shift) override;

    // Declaration order sets construction order: each picture box comes before the labels, images
    // and buttons placed on it.
    platform::Button cmdVer;
    platform::PictureBox picHiScore;
    platform::Label lblD4;
    platform::Label lblHiScore;
    platform::Label lblHiName;
    platform::Button cmdEnd;
    platform::PictureBox picDemo;
    // Index 0 is the cyan invader and index 1 the green one, matching the colour table in
    // tmrInv_Timer.
    std::array<platform::Image, 2> imgInv;
    platform::Timer tmrInv;
    platform::MediaControl mmcPopi;
    platform::PictureBox picD;
    platform::Label lblD1;
    platform::Label lblD2;
    platform::Button cmdLo;
    platform::Button cmdMid;
    platform::Button comHigh;

private:
    void chooseLevel(int16_t level, int16_t stage);
    void StartGame();
    void tmrInv_Timer();
    void cmdEnd_Click();
    void cmdVer_Click();

    // The form keeps a reference to the game, so the Game must outlive it.
    Game& game_;
    // The last animation step drawn: 0 before the first tick and after step 28, otherwise 1 to 28.
    int16_t sTitleStep = 0;
};

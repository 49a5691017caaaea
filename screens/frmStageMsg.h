// The stage briefing shown before every stage: level, stage, points table and two short texts.
#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MediaControl.h"
#include "platform/PictureBox.h"
#include "platform/Shape.h"

#include <array>

struct Game;

class frmStageMsg : public platform::Form {
public:
    explicit frmStageMsg(Game& game);

    void onLoad() override;

    // The points table: a row per height band from the top one down, then the miss row.
    platform::PictureBox picD;
    std::array<platform::Image, 4> imgD;
    std::array<platform::Label, 5> lblD2;
    std::array<platform::Label, 5> lblPoint;
    platform::Label lblD5;
    // The level line (0) and the stage line (1).
    std::array<platform::PictureBox, 2> picM;
    platform::Label lblD0;
    platform::Label lblLevel;
    platform::Label lblD1;
    platform::Label lblStage;
    // The two texts; the shadows come first so that they lie beneath the texts.
    std::array<platform::Shape, 2> Shape1;
    platform::Label lblMsg1;
    platform::Label lblMsg2;
    platform::Button cmdStart;
    platform::Button cmdEnd;
    platform::MediaControl mmcPopi;

private:
    void ShowStageInfo();
    void cmdStart_Click();
    void cmdEnd_Click();

    Game& game_;
};

// The help dialog: the keys a child uses on the play field.
#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"

struct Game;

class frmHelp : public platform::Form {
public:
    explicit frmHelp(Game& game);

    void onLoad() override;

    platform::Image imgD0;
    platform::Label lblD6;
    platform::Label lblD5;
    platform::Label lblD0;
    platform::Label lblD1;
    platform::Label lblD2;
    platform::Label lblD3;
    platform::Button comOk;

private:
    void comOk_Click();

    Game& game_;
};

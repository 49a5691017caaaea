// The version dialog: the program's name and version.
#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <array>

struct Game;

class frmVer : public platform::Form {
public:
    explicit frmVer(Game& game);

    void onLoad() override;

    // Slot 0 shows the icon and slot 1 the logo, as the constructor fills them.
    std::array<platform::Image, 2> imgD;
    platform::Label lblD0;
    platform::Button comOk;

private:
    void comOk_Click();

    // Held by reference, so the Game must outlive the dialog.
    Game& game_;
};

// The hidden form that holds the twelve invader pictures until start-up copies them out.
#pragma once

#include "platform/Form.h"
#include "platform/Image.h"

#include <array>

class frmImgBox : public platform::Form {
public:
    explicit frmImgBox(platform::App& app);

    void onLoad() override;

    // One array per colour; the index within an array is the frame (0, 1 walking, 2 burst).
    std::array<platform::Image, 3> imgInvR;
    std::array<platform::Image, 3> imgInvY;
    std::array<platform::Image, 3> imgInvG;
    std::array<platform::Image, 3> imgInvB;
};

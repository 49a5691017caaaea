// Fills the hidden picture form with our invader art.
#include "title/frmImgBox.h"

#include "resources/Sprites.h"

namespace {

using platform::Image;
using platform::Twips;

// Gives one colour's array its three frames, with the array index equal to the frame, so images[2]
// holds the burst picture.
void fill(std::array<Image, 3>& images, int colour) {
    for (int frame = 0; frame < 3; ++frame) {
        images[static_cast<size_t>(frame)].setPicture(resources::invaderPicture(frame, colour));
    }
}

} // namespace

// The images take an empty Twips position because the form is never shown. The four arrays get
// colours 0 to 3 in the order they are declared.
frmImgBox::frmImgBox(platform::App& app)
    : Form(app, "frmImgBox"), imgInvR{Image{*this, Twips{}}, Image{*this, Twips{}},
                                      Image{*this, Twips{}}},
      imgInvY{Image{*this, Twips{}}, Image{*this, Twips{}}, Image{*this, Twips{}}},
      imgInvG{Image{*this, Twips{}}, Image{*this, Twips{}}, Image{*this, Twips{}}},
      imgInvB{Image{*this, Twips{}}, Image{*this, Twips{}}, Image{*this, Twips{}}} {
    fill(imgInvR, 0);
    fill(imgInvY, 1);
    fill(imgInvG, 2);
    fill(imgInvB, 3);
}

// Hiding on load keeps the pictures in memory without the form appearing.
void frmImgBox::onLoad() {
    hide();
}

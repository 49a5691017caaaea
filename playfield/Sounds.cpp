// The play field's sound effects: one media control per effect, played without waiting.
#include "playfield/frmInv.h"

#include "game/Game.h"

namespace {

void playAtOnce(platform::MediaControl& control) {
    control.setWait(false);
    control.command("sound");
}

} // namespace

void frmInv::setUpSounds() {
    const std::string& folder = g().gPath;
    mmcShoot.setFileName(folder + "shoot.wav");
    mmcPyu.setFileName(folder + "pyu.wav");
    mmcDen.setFileName(folder + "den.wav");
    mmcBu[0].setFileName(folder + "bu0.wav");
    mmcBu[1].setFileName(folder + "bu1.wav");
    mmcPo.setFileName(folder + "po.wav");
    mmcPu.setFileName(folder + "pu.wav");
    mmcSClear.setFileName(folder + "st_clear.wav");
    mmcClick.setFileName(folder + "click.wav");
    mmcGun.setFileName(folder + "gun.wav");
    mmcUfo1.setFileName(folder + "ufo1.wav");
    mmcUfo2.setFileName(folder + "ufo2.wav");
    // The explosion is opened once per stage so that each one can start from its beginning.
    mmcDen.command("open");
}

void frmInv::closeSounds() {
    // Every effect but the gun step is closed.
    for (platform::MediaControl* control :
         {&mmcShoot, &mmcPyu, &mmcDen, &mmcBu[0], &mmcBu[1], &mmcPo, &mmcSClear, &mmcClick, &mmcGun,
          &mmcUfo1, &mmcUfo2}) {
        control->command("close");
    }
}

void frmInv::PlayShoot() {
    playAtOnce(mmcShoot);
}

void frmInv::PlayPyu() {
    playAtOnce(mmcPyu);
}

void frmInv::PlayDen() {
    mmcDen.setWait(false);
    mmcDen.command("prev");
    mmcDen.command("play");
}

void frmInv::PlayBu(int16_t pose) {
    if (pose == 0 || pose == 1) {
        playAtOnce(mmcBu[static_cast<size_t>(pose)]);
    }
}

void frmInv::PlayPo() {
    playAtOnce(mmcPo);
}

void frmInv::PlayPu() {
    playAtOnce(mmcPu);
}

void frmInv::PlaySClear() {
    playAtOnce(mmcSClear);
}

void frmInv::PlayClick() {
    playAtOnce(mmcClick);
}

void frmInv::PlayGun() {
    playAtOnce(mmcGun);
}

void frmInv::PlayUfo(int16_t which) {
    if (which == 1) {
        playAtOnce(mmcUfo1);
    } else if (which == 0) {
        playAtOnce(mmcUfo2);
    }
}

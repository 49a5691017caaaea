// The play field's sound effects: files, the explosion's own commands and the closing at unload.
#include "tests/playfield/PlayFieldFixture.h"

using namespace platform;

namespace {

class SoundTest : public PlayFieldFixture {
protected:
    // Returns, in log order, every recorded sound command with the given verb, whichever control
    // sent it.
    std::vector<SoundCommand> commands(const std::string& verb) {
        std::vector<SoundCommand> found;
        for (const SoundCommand& command : harness().backend().recorder().log()) {
            if (command.verb == verb) {
                found.push_back(command);
            }
        }
        return found;
    }
};

TEST_F(SoundTest, SetUpOpensTheExplosionFromTheProgramFolderAndPlaysNothing) {
    startPlayField(1, 1);
    const auto& log = harness().backend().recorder().log();
    // Setting up opens only the explosion. The other effects only get their file names, each built
    // on gPath.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].control, "mmcDen");
    EXPECT_EQ(log[0].verb, "open");
    EXPECT_EQ(log[0].file, state().gPath + "den.wav");
    EXPECT_EQ(field().mmcPu.fileName(), state().gPath + "pu.wav");
    EXPECT_EQ(field().mmcUfo2.fileName(), state().gPath + "ufo2.wav");
    EXPECT_EQ(field().mmcSClear.fileName(), state().gPath + "st_clear.wav");
}

TEST_F(SoundTest, ThreeCentimetreShotSoundsKeysStepsBeamAndHit) {
    startPlayField(1, 1);
    moveInvaderTo(30);
    // Typing 3 and 0 gives the two po.wav key sounds, followed by three pu.wav, then shoot.wav and
    // pyu.wav.
    fireAt(30);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"po.wav", "po.wav", "pu.wav", "pu.wav", "pu.wav",
                                                  "shoot.wav", "pyu.wav"}));
}

TEST_F(SoundTest, MissPlaysTheOpenedExplosionFromItsStart) {
    startPlayField(1, 1);
    moveInvaderTo(30);
    fireAt(40);
    const auto& log = harness().backend().recorder().log();
    ASSERT_GE(log.size(), 2u);
    // A miss rewinds the already opened explosion and plays it from that same position, so den.wav
    // never appears as a played file.
    EXPECT_EQ(log[log.size() - 2].verb, "prev");
    EXPECT_EQ(log.back().verb, "play");
    EXPECT_EQ(log.back().control, "mmcDen");
    EXPECT_EQ(log.back().time, log[log.size() - 2].time);
    EXPECT_EQ(countSounds("den.wav"), 0);
}

TEST_F(SoundTest, EveryEffectSoundsWithoutWaiting) {
    startPlayField(1, 1);
    typeDigits("1");
    // Neither the key sound nor the explosion is played with wait set.
    EXPECT_FALSE(field().mmcPo.wait());
    field().PlayDen();
    EXPECT_FALSE(field().mmcDen.wait());
}

TEST_F(SoundTest, OnlyTheTwoUfoSoundsAndTheTwoPosesPlay) {
    startPlayField(1, 1);
    // Sounds from setting up are dropped so that only the five calls below count. Three of them
    // give a sound, listed in call order.
    h.forgetSounds();
    field().PlayUfo(1);
    field().PlayUfo(0);
    field().PlayUfo(2);
    field().PlayBu(1);
    field().PlayBu(2);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"ufo1.wav", "ufo2.wav", "bu1.wav"}));
}

TEST_F(SoundTest, UnloadClosesEveryEffectButTheGunStepInOrder) {
    startPlayField(1, 1);
    h.forgetSounds();
    // Clicking cmdChange unloads the play field. The eleven closes must come in exactly this
    // order, and mmcPu is not among them.
    harness().click(field().cmdChange);
    std::vector<std::string> closed;
    for (const SoundCommand& command : commands("close")) {
        closed.push_back(command.control);
    }
    EXPECT_EQ(closed,
              (std::vector<std::string>{"mmcShoot", "mmcPyu", "mmcDen", "mmcBu0", "mmcBu1", "mmcPo",
                                        "mmcSClear", "mmcClick", "mmcGun", "mmcUfo1", "mmcUfo2"}));
    EXPECT_EQ(h.find<frmInv>(), nullptr);
}

TEST_F(SoundTest, EndingAtOnceClosesNothing) {
    startPlayField(1, 1);
    harness().keyDown(keys::F4, keys::AltMask);
    // Alt+F4 ends the program without logging any close command.
    EXPECT_TRUE(commands("close").empty());
}

} // namespace

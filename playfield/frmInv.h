// The play field: the ruler, the invaders, the gun and everything that happens in a stage.
//
// One form, one class; its methods live in several files, one file per concern:
//   Window.cpp        the window, its controls, the stage set-up and the small field operations
//   Ruler.cpp         the ruler's scale and drawing
//   Placement.cpp     bringing on the next invader (stages 1 and 2)
//   PlacementMid.cpp  the red line somewhere along the ruler (stage 3)
//   PlacementUltra.cpp three invaders at once (the last level)
//   Input.cpp         typing a length, the digit boxes and the prompt
//   Gun.cpp           the gun's travel, the beam and the hit test
//   Outcome.cpp       what a hit or a miss does to the score and what follows
//   March.cpp         the invaders' march down to the ruler
//   Ufo.cpp           the UFO's flight and the bonus for shooting it
//   Sounds.cpp        the sound effects
//   StageEnd.cpp      stage clear, all clear and the three buttons
//   GameOver.cpp      the game-over sequence
#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/MediaControl.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"

#include <array>
#include <cstdint>
#include <string>

struct Game;
struct GameState;

class frmInv : public platform::Form {
public:
    explicit frmInv(Game& game);

    void onLoad() override;
    void onUnload() override;
    void onKeyDown(int keyCode, int shift) override;
    void onKeyPress(char32_t character) override;

    // Controls, in the order they lie on the window (later ones on top).
    platform::PictureBox picMain;
    platform::Label lblD5;
    platform::Label lblRest;
    platform::Label lblD8;
    platform::Label lblD6;
    platform::Label lblScore;
    std::array<platform::Line, 3> lineInv;
    platform::Line lineBase;
    std::array<platform::Image, 3> imgInv;
    platform::Image imgShooter;
    platform::Line lineShoot;
    platform::Image imgUfo;
    platform::Image imgR;
    std::array<platform::Label, 2> lblR;
    platform::Image imgL;
    std::array<platform::Label, 2> lblL;
    platform::Label lbl1cm;
    platform::Label lblHitMsg;
    platform::Label lblHitX;
    platform::Label lblHitPoint;
    std::array<platform::Label, 2> lblClearMsg;
    std::array<platform::Label, 2> lblOverMsg;
    platform::PictureBox picInp;
    platform::Label lblD0;
    std::array<platform::Label, 2> lblCmMm;
    platform::Label lblCm;
    platform::Label lblMm;
    platform::PictureBox picMsg;
    std::array<platform::Label, 2> lblMsg;
    platform::Button cmdHelp;
    platform::Button cmdChange;
    platform::Button cmdEnd;

    std::array<platform::Timer, 3> tmrInv;
    platform::Timer tmrShooter;
    platform::Timer tmrS;
    platform::Timer tmrAfterHit;
    platform::Timer tmrAfterMiss;
    platform::Timer tmrUfo;
    platform::Timer tmrAfterUfo;
    platform::Timer tmrCm;
    platform::Timer tmrMm;
    platform::Timer tmrMsgSClear;
    platform::Timer tmrGameOver1;
    platform::Timer tmrGameOver2;

    platform::MediaControl mmcShoot;
    platform::MediaControl mmcPyu;
    platform::MediaControl mmcDen;
    std::array<platform::MediaControl, 2> mmcBu;
    platform::MediaControl mmcPo;
    platform::MediaControl mmcPu;
    platform::MediaControl mmcSClear;
    platform::MediaControl mmcClick;
    platform::MediaControl mmcGun;
    platform::MediaControl mmcUfo1;
    platform::MediaControl mmcUfo2;

    // The play field's own state, shared by all its parts.
    int16_t mLocked = 0;              // 1 while typing is locked out
    int16_t mPxPerMm = 0;             // screen pixels per ruler millimetre: 3, 4 or 5
    float mImgOffset = 0;             // added to an x to centre a 32-pixel picture on it
    std::array<int16_t, 4> mPoints{}; // points of a hit by colour band
    int16_t mBaseX = 0;               // the red line's x
    int16_t mDir = 1;                 // +1 or -1: the measuring direction from the red line
    int16_t mLeadInv = 0;             // the invader whose march plays the step sounds
    float mTwipsX = 0;
    float mTwipsY = 0;
    int16_t mUfoX = -20;     // the UFO's x; -20 is parked out of sight
    int16_t mUfoY = 200;     // height of the UFO picture's top edge
    int16_t mUfoTargetX = 0; // where the UFO hovers; 0 while no flight is under way
    int16_t mMaxX = 0;       // the largest x the current placement may draw

    // Window.cpp
    void InitField();
    void InitStage();
    void ClearField();
    void ShowRestScore();
    void HideField();
    void ShowField();

    // Ruler.cpp
    void SetRulerScale();
    void DrawRuler();

    // Placement.cpp, PlacementMid.cpp, PlacementUltra.cpp
    void NextInvader();
    void PlaceInvaderCm();
    void PlaceInvaderCmMm();
    void PlaceInvaderMm();
    void PlaceInvaderCmMid();
    void PlaceInvaderCmMmMid();
    void PlaceInvaderMmMid();
    void PlaceInvadersUltra();

    // Input.cpp
    void CommitLength();
    void ResetInput();
    void ShowDigits();
    void ShowPrompt(int16_t mode);

    // Gun.cpp
    void ResetGun();
    void DrawExplosion(double x, double y);

    // Outcome.cpp
    void ShowShotResult();
    void HandleMiss();
    void ScoreHit();

    // Ufo.cpp
    void HitUfo();

    // Sounds.cpp
    void PlayShoot();
    void PlayPyu();
    void PlayDen();
    void PlayBu(int16_t pose);
    void PlayPo();
    void PlayPu();
    void PlaySClear();
    void PlayClick();
    void PlayGun();
    void PlayUfo(int16_t which);

    // StageEnd.cpp
    void StageClear();
    void AllClear();

    // GameOver.cpp
    void StartGameOver();

private:
    GameState& g();

    // Placement.cpp: the steps every placement of levels 1 to 3 ends with.
    void placeMarker(size_t slot);
    void openInputForInvader();

    // Input.cpp
    void tmrCm_Timer();
    void tmrMm_Timer();
    void blink(platform::Timer& timer, platform::Label& box, int16_t& counter);

    // Gun.cpp
    void tmrShooter_Timer();
    void tmrS_Timer();

    // Outcome.cpp
    void tmrAfterHit_Timer();
    void tmrAfterMiss_Timer();

    // March.cpp
    void tmrInv_Timer(size_t slot);

    // Ufo.cpp
    void tmrUfo_Timer();
    void tmrAfterUfo_Timer();

    // Sounds.cpp
    void setUpSounds();
    void closeSounds();

    // StageEnd.cpp
    void tmrMsgSClear_Timer();
    void cmdHelp_Click();
    void cmdChange_Click();
    void cmdEnd_Click();

    // GameOver.cpp
    void tmrGameOver1_Timer();
    void tmrGameOver2_Timer();

    // Further private helpers of the stage, placement, input, gun, outcome, march and sounds:
    void showStageArrow();
    std::array<platform::Control*, 6> fieldParts();
    void drawRulerDot(double x, double y);
    void clearDigitBox(size_t box);
    void resolveShot();

    // Further private helpers of stage 3, the last level, the UFO, stage end and game over:
    int16_t drawingWidth() const;
    void placeInvaderAcrossRedLine(int16_t level);
    void moveRedLine();
    void pointArrowAtInvader(int16_t x);
    bool chooseUfoTarget();
    void placeUfo(int16_t x, int16_t sideways);
    void showClearMessage(bool shown);
    void handOverToBriefing();
    void handOverToGameOver();
    std::string attackLine();
    // True from a game over's start until its game-over screen has closed.
    bool gameOverUnderWay_ = false;

    Game& game_;

    // Each handler's own counters, 0 whenever the play field is loaded.
    int16_t sCmBlink = 0;
    int16_t sMmBlink = 0;
    int16_t sGunDist = 0;
    int16_t sGunX = 0;
    int16_t sBeamStep = 0;
    int16_t sHitTick = 0;
    int16_t sMissTick = 0;
    std::array<int16_t, 3> sFrame{};
    std::array<int16_t, 3> sBand{};
    int16_t sUfoWobble = 0;
    int16_t sUfoSound = 0;
    int16_t sClearTick = 0;
    int16_t sOverTick1 = 0;
    platform::PictureRef sSavedPic;
    platform::PictureRef sBlankPic;
    int16_t sOverTick2 = 0;
    std::string sOverText;
    int16_t sOverLen = 0;
    std::array<std::string, 2> sOverLines;
};

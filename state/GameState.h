// The game state that every screen shares, kept for the whole run of the program.
#pragma once

#include "platform/Picture.h"

#include <array>
#include <cstdint>
#include <string>

// Screens hand data to one another only through these fields: a screen that opens another
// sets them first, and the opened screen reads them when it loads.
struct GameState {
    // The invader pictures by [frame][colour]: frames 0 and 1 walk, frame 2 is the burst;
    // colours 0 red, 1 yellow, 2 green, 3 cyan.
    std::array<std::array<platform::PictureRef, 4>, 3> gInvPic{};
    // Each invader slot's x in ruler millimetres; 999 is an empty slot, 1000 one out of play.
    std::array<int16_t, 3> gInvX{};
    // Each invader's height above the ruler's top edge; 999 is an empty slot.
    std::array<int16_t, 3> gInvY{};
    // The x of the latest hit, set back to 100 at every stage set-up.
    int16_t gLastHit1 = 0;
    // The x of the hit before the latest one; it carries over between stages and games.
    int16_t gLastHit2 = 0;
    // The x of the hit before that one; it also carries over.
    int16_t gLastHit3 = 0;
    // The invaders still to hit in the stage, from 10 down to 0.
    int16_t gRest = 0;
    // The level from 1 to 4, or 0 before the first choice.
    int16_t gLevel = 0;
    // The stage within the level from 1 to 3, or 0 before the first choice.
    int16_t gStage = 0;
    // The typed length in millimetres: the centimetre box times 10 plus the millimetre box.
    int16_t gTyped = 0;
    // The numbers in the two input boxes: 0 centimetres, 1 millimetres.
    std::array<int16_t, 2> gDigits{};
    // The input box that digits go into: 0 centimetres, 1 millimetres.
    int16_t gInputBox = 0;
    // The score, which is also the player's life; never below 0.
    int32_t gScore = 0;
    // The best score, as kept in the score file.
    int32_t gHiScore = 0;
    // The holder of the best score, in UTF-8.
    std::string gHiName;
    // The program's folder in UTF-8, ending with "/"; the score and sound files live there.
    std::string gPath;
    // 0 until the first game of the run starts, then 1 for the rest of the run.
    int16_t gStarted = 0;
    // The outcome of the shot under way: 0 to 2 the invader slot hit, 77 the UFO, 999 a miss.
    int16_t gHitIndex = 0;
    // The game-over screen's answer: 1 plays the same stage again, 0 goes back to the title.
    int16_t gContinue = 0;
    // Twips per screen pixel across.
    float gTwipsX = 0.0f;
    // Twips per screen pixel down.
    float gTwipsY = 0.0f;
};

// The name entry opened for a new record, as the record check opens it, in a folder of its own.
#pragma once

#include "platform/Button.h"
#include "platform/Units.h"
#include "screens/frmHighScore.h"
#include "state/ScoreFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class NameEntryTest : public ::testing::Test {
protected:
    // Opens the name entry for a score of 850 over a best of 700, as the record check does.
    void start() {
        h.startWith([this](Game& game) {
            GameState& g = game.state;
            g.gPath = pathOverride.empty() ? game.host.programFolder.string() + "/" : pathOverride;
            g.gTwipsX = platform::kTwipsPerPixel;
            g.gTwipsY = platform::kTwipsPerPixel;
            g.gScore = 850;
            g.gHiScore = 700;
            g.gHiName = "ぽこぺん　ぴぴ";
            game.app.load<frmHighScore>(game).showModal();
            closed = true;
        });
        entry = h.find<frmHighScore>();
        ASSERT_NE(entry, nullptr);
    }

    // Opens it and forgets its opening jingle, so that a test hears only the key clicks.
    void open() {
        start();
        h.forgetSounds();
    }

    void clickKeys(std::initializer_list<const platform::Button*> keys) {
        for (const platform::Button* key : keys) {
            h.harness().click(*key);
        }
    }

    void fillTheName() {
        for (int i = 0; i < 10; ++i) {
            h.harness().click(entry->cmdKey2[static_cast<std::size_t>(i)]);
        }
        ASSERT_EQ(entry->lblName.caption(), "ＡＢＣＤＥＦＧＨＩＪ");
        h.forgetSounds();
    }

    std::string fileBytes() const { return readWholeFile(h.folder() / kScoreFileName); }

    std::vector<std::string> clicks(std::size_t count) const {
        return std::vector<std::string>(count, "pyu.wav");
    }

    GameHarness h;
    std::string pathOverride;
    frmHighScore* entry = nullptr;
    bool closed = false;
};

// The name entry: a new best score, and an on-screen kana keyboard to enter its holder's name.
#pragma once

#include "screens/NameEntryKeyTables.h"

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MediaControl.h"
#include "platform/PictureBox.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Game;

class frmHighScore : public platform::Form {
public:
    explicit frmHighScore(Game& game);

    void onLoad() override;
    void onKeyDown(int keyCode, int shift) override;
    void onKeyPress(char32_t character) override;
    void onComposition(std::u32string_view text) override;

    // The greeting. Each grey shadow is declared before its blue text so that it lies behind it.
    platform::PictureBox picT;
    platform::Label lblT1;
    platform::Label lblT0;
    platform::Label lblT3;
    platform::Label lblT2;
    platform::PictureBox picD1;
    platform::Label lblD2;
    platform::Label lblPoint;
    platform::PictureBox picD;
    platform::Label lblD3;
    platform::Label lblName;
    std::array<platform::Image, 2> imgIcon;
    // The keyboard panel and everything on it.
    platform::PictureBox picKey;
    platform::Label lblD0;
    platform::Button cmdKana;
    std::array<platform::Button, kNameEntryKeyCount> cmdKey;
    std::array<platform::Button, kNameEntryKeyCount1> cmdKey1;
    std::array<platform::Button, kNameEntryKeyCount2> cmdKey2;
    platform::Button cmdBS;
    platform::Button cmdDel;
    platform::Button cmdOk;
    platform::MediaControl mmcOpening;
    platform::MediaControl mmcSound;

private:
    void SetKeyCaptions();
    void cmdKey_Click(int16_t index);
    void cmdKey1_Click(int16_t index);
    void cmdKey2_Click(int16_t index);
    void cmdKana_Click();
    void cmdDel_Click();
    void cmdBS_Click();
    void cmdOk_Click();
    void enterCharacter(char32_t character);
    void takeComposedText();
    void showName();

    Game& game_;
    // The name entered so far, one code point per character, 10 at most.
    std::u32string mName;
    // What an input method is composing: shown after the name, but not yet part of it.
    std::u32string mComposing;
    // The key set the keys show: 0 hiragana, 1 katakana.
    int16_t mKeySet = 0;
    std::array<std::u32string_view, 2> mKeyTable{};
    std::array<std::u32string_view, 2> mKeyTable1{};
    std::array<std::u32string_view, 2> mKeyTable2{};
};

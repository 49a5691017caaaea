// The name entry's layout, its load, the on-screen keyboard, typing, and storing the record.
#include "screens/frmHighScore.h"

#include "game/Game.h"
#include "platform/FontNames.h"
#include "platform/Utf8.h"
#include "platform/WindowPlacement.h"
#include "resources/Sprites.h"
#include "screens/NameEntryFilter.h"
#include "state/Numbers.h"
#include "state/ScoreFile.h"

#include <filesystem>
#include <utility>

using namespace platform;

namespace {

constexpr std::size_t kNameLimit = 10;

constexpr Color kBlue = rgb(0, 0, 255);
constexpr Color kShadow = rgb(192, 192, 192);

constexpr const char* kCongratulations = "おめでとうございます";
constexpr const char* kHighScore = "ハイスコアです！";

LabelStyle greetingStyle(Color color, double points) {
    return {.font = msPGothic(points, true),
            .foreColor = color,
            .transparent = true,
            .alignment = Alignment::Center,
            .autoSize = true};
}

LabelStyle captionStyle(FontSpec font, Color color) {
    return {.font = font, .foreColor = color, .transparent = true, .autoSize = true};
}

// Keys stand in five columns on a pitch of 360 twips; at 375 twips wide, neighbours overlap
// by one pixel.
Twips keyPlace(double firstLeft, double firstTop, std::size_t index) {
    return {firstLeft + 360.0 * static_cast<double>(index % 5),
            firstTop + 360.0 * static_cast<double>(index / 5), 375, 375};
}

template <std::size_t... I>
std::array<Button, sizeof...(I)> keyBlock(Surface& panel, double firstLeft, double firstTop,
                                          std::u32string_view designCaptions,
                                          std::index_sequence<I...>) {
    return {Button(panel, keyPlace(firstLeft, firstTop, I), utf8Of(designCaptions[I]))...};
}

template <std::size_t N>
std::array<Button, N> keyBlock(Surface& panel, double firstLeft, double firstTop,
                               std::u32string_view designCaptions) {
    return keyBlock(panel, firstLeft, firstTop, designCaptions, std::make_index_sequence<N>());
}

template <std::size_t N> void showKeys(std::array<Button, N>& keys, std::u32string_view table) {
    for (std::size_t i = 0; i < N; ++i) {
        keys[i].setCaption(utf8Of(table[i]));
    }
}

template <std::size_t N, class Handler>
void wireKeys(std::array<Button, N>& keys, const Handler& handler) {
    for (std::size_t i = 0; i < N; ++i) {
        keys[i].setFont(msGothic(11.25));
        keys[i].on_click = [handler, i] {
            handler(static_cast<int16_t>(i));
        };
    }
}

} // namespace

frmHighScore::frmHighScore(Game& game)
    : Form(game.app, "frmHighScore"), picT(*this, {120, 0, 3345, 975}, 0),
      lblT1(picT, {120, 120, 0, 0}, kCongratulations, greetingStyle(kShadow, 14.25)),
      lblT0(picT, {75, 75, 0, 0}, kCongratulations, greetingStyle(kBlue, 14.25)),
      lblT3(picT, {105, 495, 0, 0}, kHighScore, greetingStyle(kShadow, 21.75)),
      lblT2(picT, {60, 420, 0, 0}, kHighScore, greetingStyle(kBlue, 21.75)),
      picD1(*this, {3510, 120, 2535, 735}),
      lblD2(picD1, {45, 255, 0, 0}, "とくてん", captionStyle(msPGothic(9, true), rgb(0, 0, 0))),
      lblPoint(picD1, {840, 165, 1560, 360}, "",
               {.font = msPGothic(15.75),
                .foreColor = rgb(255, 0, 255),
                .backColor = rgb(0, 0, 0),
                .alignment = Alignment::Center}),
      picD(*this, {600, 1080, 4935, 975}),
      lblD3(picD, {645, 30, 0, 0}, "あなたの名前を記ろくします。 （10文字まで）",
            captionStyle(msPGothic(9.75), rgb(255, 255, 255))),
      // The name shows in the system's window colours: black text on white.
      lblName(picD, {720, 360, 3480, 375}, "",
              {.font = msGothic(15.75, true),
               .foreColor = rgb(0, 0, 0),
               .backColor = rgb(255, 255, 255)}),
      imgIcon{Image(*this, {0, 1320, 480, 480}), Image(*this, {5640, 1320, 480, 480})},
      picKey(*this, {0, 2160, 6135, 4455}, 0),
      lblD0(picKey, {150, 90, 0, 0}, "マウスで文字をえらんでね",
            captionStyle(msPGothic(9, true), rgb(0, 0, 0))),
      cmdKana(picKey, {120, 360, 1815, 375}, "ひらがな／カタカナ"),
      cmdKey(keyBlock<kNameEntryKeyCount>(picKey, 120, 720, kNameEntryKeyTable[0])),
      cmdKey1(keyBlock<kNameEntryKeyCount1>(picKey, 2160, 360, kNameEntryKeyTable1[0])),
      cmdKey2(keyBlock<kNameEntryKeyCount2>(picKey, 4200, 360, kNameEntryKeyTable2[0])),
      cmdBS(picKey, {4200, 2880, 1815, 375}, "ひとつもどる"),
      cmdDel(picKey, {4200, 3240, 1815, 375}, "全部消す"),
      cmdOk(picKey, {4200, 3960, 1815, 375}, "OK（おわり）"), mmcOpening(*this, "mmcOpening"),
      mmcSound(*this, "mmcSound"), game_(game) {
    setBackColor(rgb(255, 255, 255));
    setBorderStyle(BorderStyle::Thin);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setTakesComposedText(true);
    picT.setBackColor(rgb(255, 255, 255));
    picD1.setBackColor(rgb(128, 255, 255));
    picD.setBackColor(rgb(0, 0, 128));
    picKey.setBackColor(rgb(255, 255, 0));
    for (std::size_t i = 0; i < imgIcon.size(); ++i) {
        imgIcon[i].setPicture(resources::nameEntryIcon(static_cast<int>(i)));
    }
    cmdKana.setFont(msGothic(9));
    for (Button* button : {&cmdBS, &cmdDel, &cmdOk}) {
        button->setFont(msGothic(11.25, true));
    }

    // Every button first takes in what an input method is composing, so that nothing typed is
    // lost or lands after the clicked key's character.
    const auto composedTextFirst = [this](auto action) {
        return [this, action](auto... keyIndex) {
            takeComposedText();
            action(keyIndex...);
        };
    };
    wireKeys(cmdKey, composedTextFirst([this](int16_t index) { cmdKey_Click(index); }));
    wireKeys(cmdKey1, composedTextFirst([this](int16_t index) { cmdKey1_Click(index); }));
    wireKeys(cmdKey2, composedTextFirst([this](int16_t index) { cmdKey2_Click(index); }));
    cmdKana.on_click = composedTextFirst([this] { cmdKana_Click(); });
    cmdDel.on_click = composedTextFirst([this] { cmdDel_Click(); });
    cmdBS.on_click = composedTextFirst([this] { cmdBS_Click(); });
    cmdOk.on_click = composedTextFirst([this] { cmdOk_Click(); });
    // An input method opens its conversion list just below the name.
    setTextInputArea(lblName.boundsInForm());
}

void frmHighScore::onLoad() {
    GameState& g = game_.state;
    const Rect& panel = picKey.bounds();
    sizeAndCentreOnScreen(*this, (panel.width + 2) * g.gTwipsX,
                          (panel.y + panel.height + 1) * g.gTwipsY);
    g.gHiScore = g.gScore;
    lblPoint.setCaption(decimalWithBlank(g.gHiScore));
    g.gScore = 300;
    mKeyTable = kNameEntryKeyTable;
    mKeyTable1 = kNameEntryKeyTable1;
    mKeyTable2 = kNameEntryKeyTable2;
    mName.clear();
    mKeySet = 0;
    SetKeyCaptions();
    mmcSound.setFileName(g.gPath + "pyu.wav");
    mmcOpening.setFileName(g.gPath + "st_clear.wav");
    mmcOpening.command("sound");
}

void frmHighScore::SetKeyCaptions() {
    const auto set = static_cast<std::size_t>(mKeySet);
    showKeys(cmdKey, mKeyTable[set]);
    showKeys(cmdKey1, mKeyTable1[set]);
    showKeys(cmdKey2, mKeyTable2[set]);
}

void frmHighScore::cmdKey_Click(int16_t index) {
    enterCharacter(mKeyTable[static_cast<std::size_t>(mKeySet)][static_cast<std::size_t>(index)]);
}

void frmHighScore::cmdKey1_Click(int16_t index) {
    enterCharacter(mKeyTable1[static_cast<std::size_t>(mKeySet)][static_cast<std::size_t>(index)]);
}

void frmHighScore::cmdKey2_Click(int16_t index) {
    enterCharacter(mKeyTable2[static_cast<std::size_t>(mKeySet)][static_cast<std::size_t>(index)]);
}

void frmHighScore::cmdKana_Click() {
    mmcSound.command("sound");
    mKeySet = mKeySet == 0 ? 1 : 0;
    SetKeyCaptions();
}

void frmHighScore::cmdDel_Click() {
    mmcSound.command("sound");
    mName.clear();
    showName();
}

void frmHighScore::cmdBS_Click() {
    if (mName.empty()) {
        return;
    }
    mmcSound.command("sound");
    mName.pop_back();
    showName();
}

void frmHighScore::cmdOk_Click() {
    GameState& g = game_.state;
    mmcSound.command("sound");
    g.gHiName = utf8Of(mName);
    // A file that cannot be written still lets the screen close, so that the button which
    // opened it goes on; the new record then holds for the rest of this run only.
    writeScoreFile(std::filesystem::path(g.gPath) / kScoreFileName, g.gHiScore, g.gHiName);
    unload();
}

void frmHighScore::onKeyDown(int /*keyCode*/, int /*shift*/) {
    // With the focus on the panel, Return or Space never presses the key last clicked.
    setFocus(picKey);
}

void frmHighScore::onKeyPress(char32_t character) {
    if (character == U'\b') {
        cmdBS_Click();
        return;
    }
    const char32_t typed = character == U' ' ? U'\u3000' : character;
    if (const std::optional<char32_t> entered = nameEntryCharacterFor(typed)) {
        enterCharacter(*entered);
    }
}

void frmHighScore::onComposition(std::u32string_view text) {
    mComposing = text;
    showName();
}

// The text being composed goes in as if it had been typed, so the limit and the filter hold for
// it too; then the input method drops its own copy, so the text cannot come a second time.
void frmHighScore::takeComposedText() {
    if (mComposing.empty()) {
        return;
    }
    const std::u32string composed = std::exchange(mComposing, {});
    for (char32_t character : composed) {
        onKeyPress(character);
    }
    app().backend().discardComposition();
    showName();
}

// A full name takes no more characters, and then makes no sound either.
void frmHighScore::enterCharacter(char32_t character) {
    if (mName.size() >= kNameLimit) {
        return;
    }
    mmcSound.command("sound");
    mName += character;
    showName();
}

// The text being composed shows where it will go, underlined as not yet entered.
void frmHighScore::showName() {
    lblName.setCaption(utf8Of(mName + mComposing),
                       {static_cast<int>(mName.size()), static_cast<int>(mComposing.size())});
}

// The stage briefing's layout, its load and its "スタート" and "おわり" buttons.
#include "screens/frmStageMsg.h"

#include "game/Game.h"
#include "platform/FontNames.h"
#include "platform/WindowPlacement.h"
#include "playfield/frmInv.h"
#include "resources/Sprites.h"
#include "screens/BriefingTables.h"
#include "screens/RecordCheck.h"

using namespace platform;

namespace {

// The rows of the points table from the top: bands 3, 2, 1 and 0, then the miss row.
constexpr std::array<Color, 5> kRowColours{rgb(0, 255, 255), rgb(0, 255, 0), rgb(255, 255, 0),
                                           rgb(255, 0, 0), rgb(255, 0, 255)};
constexpr std::array<double, 5> kRowTops{240, 960, 1680, 2400, 3240};
constexpr size_t kMissRow = 4;

Image bandIcon(PictureBox& table, size_t row, double left) {
    return Image(table, {left, kRowTops[row], 330, 240});
}

// The colour band that a row of the points table stands for: the top row is the top band.
int bandOfRow(size_t row) {
    return static_cast<int>(3 - row);
}

Label equalsSign(PictureBox& table, size_t row) {
    return Label(table, {600, kRowTops[row], 165, 285}, "=",
                 {.font = msGothic(14.25),
                  .foreColor = kRowColours[row],
                  .transparent = true,
                  .alignment = Alignment::Center,
                  .autoSize = true});
}

Label points(PictureBox& table, size_t row, double left) {
    return Label(table, {left, kRowTops[row], 495, 255}, "",
                 {.font = msGothic(14.25), .foreColor = kRowColours[row], .transparent = true});
}

Label lineHeading(PictureBox& line, double left, std::string caption) {
    return Label(line, {left, 105, 0, 0}, std::move(caption),
                 {.font = msGothic(11.25, true),
                  .foreColor = rgb(255, 0, 0),
                  .transparent = true,
                  .autoSize = true});
}

// The texts are boxes in the window colours, black on white, wrapped within the box.
Label textBox(Form& form, double top) {
    return Label(form, {1710, top, 5055, 1335}, "",
                 {.font = msGothic(15.75),
                  .foreColor = rgb(0, 0, 0),
                  .backColor = rgb(255, 255, 255),
                  .wordWrap = true,
                  .border = true});
}

// A shadow showing 75 twips right of and below its text box.
Shape shadow(Form& form, double top) {
    return Shape(form, {1800, top, 5040, 1350}, rgb(128, 128, 128));
}

} // namespace

frmStageMsg::frmStageMsg(Game& game)
    : Form(game.app, "frmStageMsg"),
      picD(*this, {90, 120, 1485, 3975}), imgD{bandIcon(picD, 0, 105), bandIcon(picD, 1, 120),
                                               bandIcon(picD, 2, 120), bandIcon(picD, 3, 120)},
      lblD2{equalsSign(picD, 0), equalsSign(picD, 1), equalsSign(picD, 2), equalsSign(picD, 3),
            equalsSign(picD, kMissRow)},
      lblPoint{points(picD, 0, 960), points(picD, 1, 960), points(picD, 2, 960),
               points(picD, 3, 960), points(picD, kMissRow, 840)},
      lblD5(picD, {60, 3240, 465, 255}, "ミス",
            {.font = msGothic(11.25),
             .foreColor = rgb(0, 0, 0),
             .backColor = rgb(255, 0, 255),
             .alignment = Alignment::Center}),
      picM{PictureBox(*this, {1800, 120, 3075, 495}, 0),
           PictureBox(*this, {1800, 2220, 3075, 495}, 0)},
      lblD0(lineHeading(picM[0], 135, "レベル")), lblLevel(picM[0], {840, 30, 2280, 450}, "",
                                                           {.font = msGothic(18, true),
                                                            .foreColor = rgb(0, 0, 0),
                                                            .transparent = true,
                                                            .alignment = Alignment::Center}),
      lblD1(lineHeading(picM[1], 240, "ステージ")), lblStage(picM[1], {1515, 0, 1575, 525}, "",
                                                             {.font = msGothic(20.25, true),
                                                              .foreColor = rgb(0, 0, 0),
                                                              .transparent = true,
                                                              .alignment = Alignment::Center}),
      Shape1{shadow(*this, 720), shadow(*this, 2820)}, lblMsg1(textBox(*this, 660)),
      lblMsg2(textBox(*this, 2760)), cmdStart(*this, {2055, 4500, 2775, 615}, "スタート"),
      cmdEnd(*this, {5985, 4800, 840, 300}, "おわり"), mmcPopi(*this, "mmcPopi"), game_(game) {
    setCaption("ピコメトロン 　[よんでね]");
    setControlBox(true);
    setIcon(resources::programIcon());
    setBackColor(rgb(192, 192, 192));
    picD.setBackColor(rgb(0, 0, 0));
    for (size_t row = 0; row < imgD.size(); ++row) {
        imgD[row].setPicture(resources::bandIconPicture(bandOfRow(row)));
    }
    for (PictureBox& line : picM) {
        line.setBackColor(rgb(192, 192, 192));
    }
    cmdStart.setFont(msGothic(14.25, true));
    cmdStart.setMousePointer(MousePointer{
        resources::levelCursorPicture(), resources::kLevelCursorHotX, resources::kLevelCursorHotY});
    setTabOrder({&cmdStart, &cmdEnd});

    cmdStart.on_click = [this] {
        cmdStart_Click();
    };
    cmdEnd.on_click = [this] {
        cmdEnd_Click();
    };
}

void frmStageMsg::onLoad() {
    const GameState& g = game_.state;
    sizeAndCentreOnScreen(*this, 467 * g.gTwipsX, 377 * g.gTwipsY);
    mmcPopi.setFileName(g.gPath + "popi.wav");
    ShowStageInfo();
}

void frmStageMsg::ShowStageInfo() {
    const GameState& g = game_.state;
    lblStage.setCaption(briefingStageCaption(g.gLevel, g.gStage));
    lblLevel.setCaption(briefingLevelName(g.gLevel));
    const std::array<std::string, 5> column = briefingPoints(g.gLevel);
    for (size_t row = 0; row < column.size(); ++row) {
        lblPoint[row].setCaption(column[row]);
    }
    lblMsg1.setCaption(briefingLevelText(g.gLevel));
    lblMsg2.setCaption(briefingStageText(g.gLevel, g.gStage));
}

void frmStageMsg::cmdStart_Click() {
    mmcPopi.command("sound");
    frmInv& field = app().load<frmInv>(game_);
    unload();
    field.show();
}

void frmStageMsg::cmdEnd_Click() {
    // A child who presses "おわり" wants to stop, so the program ends here with or without a
    // new record. After a new record's name entry this also holds between stages, where the
    // play field would otherwise come back with the next stage; the game-over and all-clear
    // screens' "おわり" end the program after their name entry in the same way.
    RecordCheck(game_, *this);
    app().end();
}

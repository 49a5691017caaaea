// Runs once per run, from the title's first load.
#include "title/InitGame.h"

#include "game/Game.h"
#include "state/ScoreFile.h"
#include "state/TemporaryCopy.h"
#include "title/frmImgBox.h"

namespace {

// The folder with a trailing separator, as every file name is appended to it.
std::string folderWithSeparator(const std::filesystem::path& folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != '/') {
        text += '/';
    }
    return text;
}

void copyInvaderPictures(Game& game) {
    frmImgBox& box = game.app.load<frmImgBox>(game.app);
    box.hide();
    const std::array<const std::array<platform::Image, 3>*, 4> colours{&box.imgInvR, &box.imgInvY,
                                                                       &box.imgInvG, &box.imgInvB};
    for (size_t colour = 0; colour < colours.size(); ++colour) {
        for (size_t frame = 0; frame < 3; ++frame) {
            game.state.gInvPic[frame][colour] = (*colours[colour])[frame].picture();
        }
    }
    box.unload();
}

} // namespace

void InitGame(Game& game) {
    GameState& g = game.state;
    g.gPath = folderWithSeparator(game.host.programFolder);
    copyInvaderPictures(game);
    const std::filesystem::path scoreFile = std::filesystem::path(g.gPath) / kScoreFileName;
    // A write killed half-way leaves its temporary file behind; the start clears it away.
    removeLeftoverTemporary(scoreFile);
    const ScoreRecord record = readScoreFile(scoreFile);
    g.gHiScore = record.hiScore;
    g.gHiName = record.hiName;
}

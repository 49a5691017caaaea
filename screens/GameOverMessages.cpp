// Picks the game-over screen's two messages.
#include "screens/GameOverMessages.h"

GameOverMessages gameOverMessages(int16_t level, int16_t stage) {
    if (level == 3 && stage >= 2) {
        return {"よくがんばったが　もういっぽだ。", "つぎは　がんばってくれたまえ。"};
    }
    return {"インベーダーを たおせるのは きみしかいない。", "がんばってくれたまえ。"};
}

#!/usr/bin/env bash
# SDL wakes its wait for events with a message to one of the game's windows. On a busy machine
# the X server may take that message after the window has closed, and answer with an error. Here
# every message comes late, held back by a library loaded into the game, and the game plays on
# through each screen: the title, how-to-play, the briefing, the play field, shots until the
# game is over, the game-over screen and the title again; it ends on Alt+F4 with status 0 and
# prints no X error.
# Usage: plays_on_after_late_wake_ups.sh BUILD_FOLDER HELD_WAKE_UPS_LIBRARY
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/playing.sh"
need xdotool xwininfo import convert

HELD_WAKE_UPS=$2
start_x_server
make_program_folder
start_game_with_library "$HELD_WAKE_UPS"

await_window 30 'ｽﾀｰﾄ' || fail "no title appeared"
grep -qF "$HELD_WAKE_UPS" "/proc/$GAME_PID/maps" ||
    fail "the library that holds wake-up messages back is not loaded into the game"

open_play_field_by_keyboard F1 'ステージ］ *1$'
lose_game "$FIELD"
await_keyboard_screen "the game-over screen" 'rgb(0,0,0)' "$FIELD"
# "ゲームのレベルを　かえる" leads back to the title.
xdotool key Tab Return
await_keyboard "the title after the game" 'ｽﾀｰﾄ' "$TITLE"
ends_on_alt_f4 "the title"

! grep -i 'X error' "$WORK/game.err" || fail "the game printed an X error"
echo "the game played on with every wake-up message late and ended with status 0"

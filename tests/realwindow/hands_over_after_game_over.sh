#!/usr/bin/env bash
# After a game over a child goes on with the keyboard alone: each window takes the keyboard as
# it opens, with no click. F1, Return and Return lead to the play field; ten empty shots end the
# game; Return on the game-over screen ("いまのステージを　もう１かい") gives the same field back;
# ten more misses, then Tab and Return ("ゲームのレベルを　かえる") bring back the title, where
# Alt+F4 ends the game.
# Usage: hands_over_after_game_over.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/playing.sh"
need xdotool xwininfo import convert

start_x_server
make_program_folder
start_game

open_play_field_by_keyboard F1 'ステージ］ *1$'
lose_game "$FIELD"
await_keyboard_screen "the game-over screen" 'rgb(0,0,0)' "$FIELD"
xdotool key Return
await_keyboard "the play field played again" 'ステージ］ *1$'
[ "$WINDOW" = "$FIELD" ] || fail "the stage was played again in window $WINDOW, not in the play field $FIELD"
lose_game "$FIELD"
await_keyboard_screen "the second game-over screen" 'rgb(0,0,0)' "$FIELD"
xdotool key Tab Return
await_keyboard "the title after a change of level" 'ｽﾀｰﾄ' "$TITLE"
ends_on_alt_f4 "the title"
echo "the play field, both game-over screens and the title took the keyboard"

#!/usr/bin/env bash
# A child gets from the title through a whole stage into the next with the keyboard alone: each
# window takes the keyboard as it opens, with no click. F1 on the title, Return on how-to-play
# and on the briefing, the ten invaders of stage 1 shot down at the distances read off the
# screen, Return on the next briefing, and a hit in the mirrored stage 2. The game then ends as
# the play field is left (under a window manager, which keeps Alt+F4, with a click on "おわり");
# the stored best score is out of reach, so that no name is asked for.
# Usage: hands_over_by_keyboard.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/playing.sh"
need xdotool xwininfo import convert

start_x_server
make_program_folder
store_best_score 99999
start_game

open_play_field_by_keyboard F1 'ステージ］ *1$'
# Should an invader land first, the machine was too slow for the check, and the stage is played
# again from the game-over screen: three games at most.
shoot_invaders "$FIELD" 1 10 3
await_keyboard "the briefing of stage 2" 'よんでね' "$HOW_TO_PLAY" "$BRIEFING"
xdotool key Return
await_keyboard "the play field of stage 2" 'ステージ］ *2$'
shoot_invaders "$WINDOW" 1 1 3
leave_play_field "$WINDOW"
echo "title, how-to-play, briefing, a cleared stage, the next briefing and stage 2 took the keyboard"

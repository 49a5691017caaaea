#!/usr/bin/env bash
# A second copy started while the first runs ends at once with status 0 and shows no window;
# the first copy runs on unharmed.
# Usage: second_copy_exits.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
need xdotool

start_x_server
make_program_folder
start_game
first=$GAME_PID

await_window 30 'ピコメトロン' || fail "the first copy showed no window"
window=$WINDOW
until_true 15 has_focus "$window" || fail "the first copy's window did not get the keyboard"

start_game
second=$GAME_PID
wait_for_exit "$second" 15
[ "$STATUS" = 0 ] || fail "the second copy ended with status $STATUS"
[ "$(game_windows | wc -l)" = 1 ] || fail "a second window appeared"

is_running "$first" || fail "the first copy ended too"
xdotool key alt+F4
wait_for_exit "$first" 15
[ "$STATUS" = 0 ] || fail "the first copy no longer answered Alt+F4 (status $STATUS)"
echo "the second copy ended at once; the first ran on"

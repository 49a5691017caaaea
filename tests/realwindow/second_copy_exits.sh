#!/usr/bin/env bash
# A second copy started while the first runs ends at once with status 0 and shows no window;
# the first copy runs on unharmed. The same holds for a copy of the binary under another name in
# the same folder, which would share the first one's score file.
# Usage: second_copy_exits.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
need xdotool

start_x_server
make_program_folder
cp "$PROGRAM/pikometron" "$PROGRAM/pikometron-renamed"
start_game
first=$GAME_PID

await_window 30 'ピコメトロン' || fail "the first copy showed no window"
window=$WINDOW
until_true 15 has_focus "$window" || fail "the first copy's window did not get the keyboard"

# Starts a second copy by the binary's name and checks that it ends at once and shows nothing:
# second_copy_ends NAME
second_copy_ends() {
    start_game "$1"
    local second=$GAME_PID
    wait_for_exit "$second" 15
    [ "$STATUS" = 0 ] || fail "the second copy as $1 ended with status $STATUS"
    [ "$(game_windows | wc -l)" = 1 ] || fail "the second copy as $1 showed a window"
    is_running "$first" || fail "the first copy ended when $1 started"
}
second_copy_ends pikometron
second_copy_ends pikometron-renamed

xdotool key alt+F4
wait_for_exit "$first" 15
[ "$STATUS" = 0 ] || fail "the first copy no longer answered Alt+F4 (status $STATUS)"
echo "second copies, also under another name, ended at once; the first ran on"

#!/usr/bin/env bash
# A child's first shot in the real game: F1 on the title, "ＯＫ" and "スタート" with Return, a
# length typed on the keyboard and Return; the gun travels and the magenta beam stands on the
# play field. The screenshot of the play field is kept in the build folder. Given
# "with-input-method", IBus runs Anthy in hiragana mode all the while, and the play field still
# takes its digits from the keys.
# Usage: plays_one_shot.sh BUILD_FOLDER [with-input-method]
source "$(dirname "$0")/lib.sh"
need xdotool import convert

start_x_server
if [ "${2:-}" = with-input-method ]; then
    source "$(dirname "$0")/input_method.sh"
    start_input_method
fi
make_program_folder
start_game

until_true 30 has_game_window || fail "no title window appeared"
until_true 15 has_focus "$(game_windows | head -n 1)" || fail "the title did not get the keyboard"
xdotool key F1
until_true 15 has_window_named 'よんでね' || fail "the how-to-play screen did not open"
howto=$(windows_named 'よんでね' | head -n 1)
until_true 15 has_focus "$howto" || fail "how-to-play has no keyboard"
xdotool key Return
# The briefing has the same caption as the how-to-play screen, in a window of its own.
briefing_has_keyboard() {
    local focused
    focused=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$focused" != "$howto" ] && windows_named 'よんでね' | grep -qx "$focused"
}
until_true 15 briefing_has_keyboard || fail "the briefing did not take the keyboard"
xdotool key Return
until_true 30 has_window_named 'レベル' || fail "the play field did not open"
field=$(windows_named 'レベル' | head -n 1)
until_true 15 has_focus "$field" || fail "the play field did not get the keyboard"

# The magenta pixels before the shot are the direction arrow's.
before=$(count_colour "$field" 'rgb(255,0,255)' "$WORK/before.png")
xdotool key 5 Return
# Five 10-mm steps and four beam steps take 0.45 s; the beam then stands until the next
# placement or the end of the miss's shake, at least 0.9 s.
beam_stands() {
    after=$(count_colour "$field" 'rgb(255,0,255)' "$BUILD/realwindow-playfield.png")
    [ $((after - before)) -gt 200 ]
}
until_true 10 beam_stands || fail "no beam on the play field ($before magenta pixels before, $after after)"

xdotool key alt+F4
wait_for_exit "$GAME_PID" 15
[ "$STATUS" = 0 ] || fail "Alt+F4 on the play field ended the game with status $STATUS"
echo "the shot was fired and the beam stood on the play field"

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

open_play_field_by_keyboard
field=$FIELD

fire_and_see_beam "$field" "$BUILD/realwindow-playfield.png"

# On a bare X server Alt+F4 reaches the play field, which ends the game at once. A window
# manager keeps Alt+F4 for itself and closes with it only windows that have a close button,
# which the play field has not; there the way out is "おわり", at 542,434, 90 × 18, in the play
# field's inner area (300 points are no new record).
if [ -n "${PIKO_WINDOW_MANAGER:-}" ]; then
    click_at "$field" 587 443
else
    xdotool key alt+F4
fi
wait_for_exit "$GAME_PID" 15
[ "$STATUS" = 0 ] || fail "leaving the play field ended the game with status $STATUS"
echo "the shot was fired and the beam stood on the play field"

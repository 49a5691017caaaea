#!/usr/bin/env bash
# A child's first shot in the real game: F1 on the title, "ＯＫ" and "スタート" with Return, a
# length typed on the keyboard and Return; the gun travels and the magenta beam stands on the
# play field. The screenshot of the play field is kept in the build folder. Given
# "with-input-method", an input method (IBus with Anthy unless told otherwise) runs in hiragana
# mode all the while, and the play field still takes its digits from the keys.
# Usage: plays_one_shot.sh BUILD_FOLDER [with-input-method [ibus|ibus-mozc|fcitx5]]
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/playing.sh"
need xdotool xwininfo convert

start_x_server
if [ "${2:-}" = with-input-method ]; then
    source "$(dirname "$0")/input_method.sh"
    start_input_method "${3:-ibus}"
fi
make_program_folder
# The shot may hit: a best score out of reach keeps "おわり" from asking for a name.
store_best_score 99999
start_game

open_play_field_by_keyboard
field=$FIELD

fire_and_see_beam "$field" "$BUILD/realwindow-playfield.png"

leave_play_field "$field"
echo "the shot was fired and the beam stood on the play field"

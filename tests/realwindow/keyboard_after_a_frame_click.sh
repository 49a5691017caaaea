#!/usr/bin/env bash
# Under a window manager, the child's last input before a new screen opens can be one that only
# the window manager sees: here a click on the play field's title bar, then a drag of it. Nothing
# is typed after that; the first invader of ウルトラ lands about 27 s after it is placed, and
# the game-over screen that opens then must still take the keyboard, as it does without the
# click. Alt+F4 then closes it and the title takes the keyboard.
# With "held", the button goes down on the title bar instead and comes up only once the
# game-over screen has opened. While it is down, the window manager ignores the game's request
# for the keyboard; the game must ask again once it comes up.
# Usage: keyboard_after_a_frame_click.sh BUILD_FOLDER [held]
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/playing.sh"
need xdotool xwininfo import convert identify
[ -n "${PIKO_WINDOW_MANAGER:-}" ] || fail "this check needs a window manager's frames"

start_x_server
make_program_folder
start_game

open_play_field_by_keyboard F10 'ウルトラ'
# The title bar lies just above the inner area, inside the window manager's frame.
inner_geometry "$FIELD"
title_x=$((X + WIDTH / 2))
title_y=$((Y - 10))
placed_x=$X

# The play field's inner area has left the place where it opened.
field_moved() {
    inner_geometry "$FIELD"
    [ "$X" != "$placed_x" ]
}

if [ "${2:-}" = held ]; then
    frame_input="a press on the play field's title bar held until the game-over screen opened"
    xdotool mousemove --sync "$title_x" "$title_y" mousedown 1
    until_true 40 window_shown '^$' "$FIELD" ||
        fail "no screen opened while the button was held on the play field's title bar"
    echo "the game-over screen opened with the button held; $(keyboard_holder) had the keyboard"
    xdotool mouseup 1
else
    frame_input="a click and a drag on the play field's title bar"
    xdotool mousemove --sync "$title_x" "$title_y" click 1
    # The drag starts a little aside: a second press at the same point so soon after the click
    # would be a double click, which a window manager takes to maximise or shade the window.
    # A hand drags in small steps; a window manager starts a move only once the pointer has gone
    # a few pixels with the button held.
    drag_x=$((title_x - 40))
    xdotool mousemove --sync "$drag_x" "$title_y" mousedown 1
    for step in 10 20 30 40; do
        xdotool mousemove --sync $((drag_x + step)) $((title_y + step / 2))
    done
    xdotool mouseup 1
    has_focus "$FIELD" || fail "the play field lost the keyboard to a click on its own title bar"
    # The window manager may move the window a moment after the last step.
    until_true 5 field_moved || fail "the drag on the title bar did not move the play field"
fi

await_keyboard_screen "the game-over screen after the invader landed" 'rgb(0,0,0)' "$FIELD"
# Alt+F4 closes the game-over screen without a record check, and the title comes back.
xdotool key alt+F4
await_keyboard "the title after the game-over screen" 'ｽﾀｰﾄ' "$TITLE"
ends_on_alt_f4 "the title"
echo "after $frame_input the game-over screen and the title took the keyboard"

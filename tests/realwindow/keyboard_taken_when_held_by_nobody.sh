#!/usr/bin/env bash
# Under a window manager, a screen that opens while no window holds the keyboard takes it: the
# child has not gone to another program, and keys typed then would otherwise land nowhere. Here
# another program, the tool given, sets the keyboard focus to None while the first invader of
# ウルトラ marches. The window manager must leave it there (metacity and openbox give it back to a
# window at once, xfwm4 does not). The game-over screen that opens at the landing must then take
# the keyboard without any click, and Alt+F4 closes it.
# Usage: keyboard_taken_when_held_by_nobody.sh BUILD_FOLDER KEYBOARD_TO_NOBODY_TOOL
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/playing.sh"
need xdotool xprop import convert
[ -n "${PIKO_WINDOW_MANAGER:-}" ] || fail "this check needs a window manager to tell where the keyboard is"
TO_NOBODY=$2

start_x_server
make_program_folder
start_game
open_play_field_by_keyboard F10 'ウルトラ'
# The keyboard is taken away once the stage runs, not in the instant its window opens, while the
# game's own request for the keyboard may still be on its way to the window manager.
sleep 1

# No window holds the keyboard: the X server's focus is None, and the window manager names no
# active window.
keyboard_held_by_nobody() {
    [ "$(xdotool getwindowfocus -f 2>/dev/null)" = 0 ] &&
        xprop -root _NET_ACTIVE_WINDOW | grep -Eq 'window id # 0x0(,|$)'
}
"$TO_NOBODY" || fail "$TO_NOBODY could not set the keyboard focus"
until_true 5 keyboard_held_by_nobody ||
    fail "the keyboard focus set to None did not stay there: $(keyboard_holder) has it"

# Until the invader lands nothing takes the keyboard; a screen that opens may take it at once.
landing_awaited() {
    if keyboard_held_by_nobody; then
        window_shown '^$' "$FIELD"
        return
    fi
    window_shown '^$' "$FIELD" || fail "before the landing the keyboard went to $(keyboard_holder)"
}
until_true 70 landing_awaited || fail "no screen opened after the invader's landing"
await_keyboard_screen "the game-over screen, while nobody held the keyboard" 'rgb(0,0,0)' "$FIELD"
xdotool key alt+F4
await_keyboard "the title after the game-over screen" 'ｽﾀｰﾄ' "$TITLE"
ends_on_alt_f4 "the title"
echo "the game-over screen took the keyboard that nobody held"

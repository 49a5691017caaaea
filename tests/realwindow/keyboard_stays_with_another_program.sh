#!/usr/bin/env bash
# Under a window manager, once the child has gone to another program, a screen that opens must
# leave the keyboard there: keys typed for that program must not land in the game, where Return
# on the game-over screen would start the stage again. Here xlogo takes the keyboard while the
# first invader of ウルトラ marches, by a click on it, or with "switch" by a task switch to it
# (wmctrl -a). With "held", the task switch comes while the game makes the game-over screen's
# window at the landing, held back by the library given, so that the game learns of the switch
# only as it decides whether that screen takes the keyboard. The game-over screen must leave the
# keyboard with xlogo for 5 s, stand above the play field, and call for attention. A click on the
# play field then brings the child back: the game-over screen takes the keyboard, and Alt+F4
# closes it.
# Usage: keyboard_stays_with_another_program.sh BUILD_FOLDER [switch | held HELD_WINDOWS_LIBRARY]
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/playing.sh"
need xdotool xwininfo xprop xlogo wmctrl import convert
[ -n "${PIKO_WINDOW_MANAGER:-}" ] || fail "this check needs a window manager to switch programs"

start_x_server
# xlogo, open before the game, lies partly under the play field, where the game-over screen will
# open, as a program a child goes to covers part of the game; its lower part stays in view, above
# where a window manager may put a task bar, and the play field's top left corner stays clear.
xlogo -geometry 400x360+300+400 >"$WORK/xlogo.log" 2>&1 &
STARTED_PIDS+=("$!")
xlogo_shown() {
    XLOGO=$(xdotool search --onlyvisible --classname xlogo 2>/dev/null | head -n 1)
    [ -n "$XLOGO" ]
}
until_true 15 xlogo_shown || fail "xlogo did not open"
make_program_folder
HOLD="$WORK/hold-windows"
if [ "${2:-}" = held ]; then
    PIKO_HOLD_WINDOWS_WHILE=$HOLD start_game_with_library "$3"
else
    start_game
fi

open_play_field_by_keyboard F10 'ウルトラ'
# The child goes to xlogo once the stage runs, not in the instant its window opens, while the
# game's own request for the keyboard may still be on its way to the window manager.
sleep 1

if [ "${2:-}" = switch ]; then
    going_there="a task switch to xlogo"
    wmctrl -i -a "$XLOGO"
elif [ "${2:-}" = held ]; then
    going_there="a task switch to xlogo while the game made a window"
    touch "$HOLD"
    until_true 60 test -e "$HOLD.held" || fail "the game made no window until a minute later"
    wmctrl -i -a "$XLOGO"
else
    going_there="a click on xlogo"
    click_at "$XLOGO" 200 280
fi
until_true 10 has_focus "$XLOGO" || fail "xlogo did not take the keyboard after $going_there"
rm -f "$HOLD"

# Until the invader lands nothing of the game takes the keyboard back.
game_over_shown() {
    has_focus "$XLOGO" ||
        fail "after $going_there the game took the keyboard back: $(keyboard_holder) has it"
    window_shown '^$' "$FIELD"
}
until_true 40 game_over_shown || fail "no screen opened after the invader's landing"
GAME_OVER=$WINDOW

# Keeps the keyboard with xlogo for the seconds given, looking ten times a second.
keyboard_stays_with_xlogo() {
    local deadline=$(($(now_ms) + $1 * 1000))
    while [ "$(now_ms)" -lt "$deadline" ]; do
        has_focus "$XLOGO" ||
            fail "after $going_there the screen that opened took the keyboard: $(keyboard_holder) has it"
        sleep 0.1
    done
}
# The window is stacked above the other: stacked_above WINDOW OTHER
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | tr ',' '\n' | grep -o '0x[0-9a-f]*')
    [ "$(grep -n "^$(printf '0x%x' "$1")\$" <<<"$order" | cut -d: -f1)" -gt \
        "$(grep -n "^$(printf '0x%x' "$2")\$" <<<"$order" | cut -d: -f1)" ]
}

keyboard_stays_with_xlogo 5
stacked_above "$GAME_OVER" "$FIELD" || fail "the screen that opened is not above the play field"
xprop -id "$GAME_OVER" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION ||
    fail "the screen that opened without the keyboard did not call for attention"

# The game-over screen lies over the play field's middle; its top left corner is clear.
click_at "$FIELD" 5 5
await_keyboard_screen "the game-over screen after the click on the play field" 'rgb(0,0,0)' "$FIELD"
[ "$WINDOW" = "$GAME_OVER" ] || fail "window $WINDOW took the keyboard, not the game-over screen $GAME_OVER"
xdotool key alt+F4
await_keyboard "the title after the game-over screen" 'ｽﾀｰﾄ' "$TITLE"
ends_on_alt_f4 "the title"
echo "after $going_there the game-over screen left the keyboard with xlogo until the child came back"

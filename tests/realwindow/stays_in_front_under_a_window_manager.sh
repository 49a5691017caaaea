#!/usr/bin/env bash
# Under a window manager: each window offers only the title-bar actions the game gives it, a
# modal dialog stays in front of the window it covers and keeps the keyboard when that window is
# clicked or brought forward, a request to close the play field changes nothing, and after the
# help dialog closes the play field takes digits again.
# Usage: stays_in_front_under_a_window_manager.sh BUILD_FOLDER (with PIKO_WINDOW_MANAGER set)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/playing.sh"
need xdotool xprop wmctrl xwininfo convert
[ -n "${PIKO_WINDOW_MANAGER:-}" ] || fail "this check needs PIKO_WINDOW_MANAGER (metacity, say)"

start_x_server
make_program_folder
# The shot may hit: a best score out of reach keeps "おわり" from asking for a name.
store_best_score 99999
start_game

allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null
}

# expect_actions WINDOW WHAT ACTION... : each ACTION given as +NAME must be allowed, as -NAME not.
expect_actions() {
    local window=$1 what=$2 actions
    shift 2
    actions=$(allowed_actions "$window")
    local wanted name
    for wanted in "$@"; do
        name="_NET_WM_ACTION_${wanted#?}"
        case "$wanted" in
        +*) grep -qw "$name" <<<"$actions" || fail "$what does not allow ${wanted#?}: $actions" ;;
        -*) ! grep -qw "$name" <<<"$actions" || fail "$what allows ${wanted#?}: $actions" ;;
        esac
    done
}

# The window the window manager stacks highest among the game's windows.
topmost_window() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr ',' '\n' | grep -o '0x[0-9a-f]*' | tail -n 1
}

is_on_top() {
    [ "$(topmost_window)" = "$(printf '0x%x' "$1")" ]
}

# dialog_in_front DIALOG: the dialog is stacked above every other window and has the keyboard.
dialog_in_front() {
    is_on_top "$1" && has_focus "$1"
}

await_window 30 'ピコメトロン' || fail "no title window appeared"
title=$WINDOW
until_true 15 has_focus "$title" || fail "the title did not get the keyboard"
until_true 5 eval 'allowed_actions "$title" | grep -q CLOSE' || fail "no allowed actions on the title"
expect_actions "$title" "the title" +MOVE +CLOSE -MINIMIZE -MAXIMIZE_HORZ -MAXIMIZE_VERT -RESIZE

# "ﾊﾞｰｼﾞｮﾝ情報" lies at 3,6, 80 × 27, in the title's inner area.
click_at "$title" 43 19
await_window 15 'バージョン情報' || fail "the version dialog did not open"
version=$WINDOW
until_true 15 dialog_in_front "$version" || fail "the version dialog did not come to the front"
xprop -id "$version" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$title")" ||
    fail "the version dialog is not transient for the title"
expect_actions "$version" "the version dialog" -CLOSE -MINIMIZE -MAXIMIZE_HORZ

# A click on the title beside the dialog, then the title brought forward as a task switch does.
click_at "$title" 20 300
until_true 15 dialog_in_front "$version" || fail "a click on the title put the version dialog behind it"
xdotool windowactivate "$title" 2>/dev/null || true
until_true 15 dialog_in_front "$version" ||
    fail "bringing the title forward put the version dialog behind it"
xdotool key Return
until_true 15 eval '! has_window_named "バージョン情報"' || fail "OK did not close the version dialog"
until_true 15 has_focus "$title" || fail "the title did not get the keyboard back"

open_play_field_by_keyboard
field=$FIELD
expect_actions "$field" "the play field" +MOVE -CLOSE -MINIMIZE -MAXIMIZE_HORZ -MAXIMIZE_VERT

# Asked by the window manager to close, the play field, which has no close button, plays on.
wmctrl -i -c "$field"
sleep 1
is_running "$GAME_PID" || fail "a close request on the play field ended the game"
has_window_named 'レベル' || fail "a close request on the play field closed it"

xdotool key F1
until_true 15 eval '[ "$(windows_named "^ピコメトロン$" | wc -l)" = 1 ]' || fail "F1 did not open help"
help=$(windows_named '^ピコメトロン$')
until_true 15 dialog_in_front "$help" || fail "the help dialog did not come to the front"
click_at "$field" 100 100
until_true 15 dialog_in_front "$help" || fail "a click on the play field put the help dialog behind it"
xdotool key Return
until_true 15 eval '! has_window_named "^ピコメトロン$"' || fail "OK did not close the help dialog"
until_true 15 has_focus "$field" || fail "the play field did not get the keyboard back after help"

# A digit and Return now reach the play field and fire the gun.
fire_and_see_beam "$field" "$BUILD/realwindow-help-closed.png"

# "おわり" lies at 542,434, 90 × 18, in the play field's inner area; no score here is a record.
click_at "$field" 587 443
wait_for_exit "$GAME_PID" 15
[ "$STATUS" = 0 ] || fail "おわり ended the game with status $STATUS"
echo "dialogs stayed in front and the play field took the keyboard back"

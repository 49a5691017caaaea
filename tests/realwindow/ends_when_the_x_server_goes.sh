#!/usr/bin/env bash
# When the X server goes away under the running game, the game says so on one line of its error
# output and ends with a non-zero status.
# Usage: ends_when_the_x_server_goes.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
need xdotool

start_x_server
make_program_folder
start_game
await_window 30 'ｽﾀｰﾄ' || fail "no title appeared"

# What the game prints from here on is about the lost server only.
printed_before=$(wc -l <"$WORK/game.err")
kill "$XVFB_PID"
wait "$XVFB_PID" || true
XVFB_PID=""
wait_for_exit "$GAME_PID" 15
[ "$STATUS" != 0 ] || fail "the game ended with status 0 when the X server went away"
tail -n +"$((printed_before + 1))" "$WORK/game.err" >"$WORK/last-words"
[ "$(wc -l <"$WORK/last-words")" = 1 ] ||
    fail "expected one line about the lost X server, got: $(cat "$WORK/last-words")"
grep -qF "$DISPLAY" "$WORK/last-words" || fail "the line does not name the display $DISPLAY: $(cat "$WORK/last-words")"
echo "the game ended with status $STATUS: $(cat "$WORK/last-words")"

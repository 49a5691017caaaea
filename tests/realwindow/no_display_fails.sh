#!/usr/bin/env bash
# Without a real display the game says so on one line and ends with a non-zero status, also
# when SDL would quietly fall back to a driver that shows nothing.
# Usage: no_display_fails.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"

make_program_folder

check_refuses() {
    local what=$1
    shift
    local status=0
    (cd "$PROGRAM" && env -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout 10 ./pikometron) \
        >"$WORK/out" 2>"$WORK/err" || status=$?
    [ "$status" != 0 ] || fail "$what: the game ended with status 0"
    [ "$status" != 124 ] || fail "$what: the game kept running"
    [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$what: expected one line, got: $(cat "$WORK/err")"
    grep -q "display" "$WORK/err" || fail "$what: the line does not mention the display"
    [ ! -e "$PROGRAM/Z_Pik.dat" ] || fail "$what: the game went on to write its score file"
    echo "$what: $(cat "$WORK/err")"
}

check_refuses "no DISPLAY" -u SDL_VIDEODRIVER
for number in $(seq 190 240); do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] || break
done
check_refuses "DISPLAY without an X server" -u SDL_VIDEODRIVER DISPLAY=":$number"
check_refuses "offscreen driver" DISPLAY=":$number" SDL_VIDEODRIVER=offscreen
check_refuses "dummy driver" DISPLAY=":$number" SDL_VIDEODRIVER=dummy

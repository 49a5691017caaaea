#!/usr/bin/env bash
# The real game opens its title window where the design puts it, draws it, ends on Alt+F4 with
# status 0 and leaves the default score file beside the binary.
# Usage: game_starts_and_ends.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
need xdotool import convert iconv cmp

start_x_server
make_program_folder
start_game

await_window 30 'ピコメトロン' || fail "no window named ピコメトロン appeared"
window=$WINDOW
until_true 15 has_focus "$window" || fail "the title window did not get the keyboard"

# The title's outer window is 467 × 377 centred on the 1024 × 768 screen; its inner area lies
# inside a 3-pixel border and an 18-pixel title bar. A window manager draws its own frame around
# the inner area, which stays where the design puts it.
inner_geometry "$window"
[ "$X,$Y,$WIDTH,$HEIGHT" = "282,217,461,353" ] ||
    fail "title window at $X,$Y size ${WIDTH}x$HEIGHT, expected 282,217 size 461x353"

# The level-choice band is dark red: the window really shows the drawn screen. The first
# picture may come a moment after the window, so look again for a while.
screenshot="$BUILD/realwindow-title.png"
red_band_on_screen() {
    import -window root "$screenshot"
    red_pixels=$(convert "$screenshot" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage \
        -fill black +opaque 'rgb(192,0,0)' -fill white -opaque 'rgb(192,0,0)' \
        -format '%[fx:round(mean*w*h)]' info:)
    [ "$red_pixels" -gt 5000 ]
}
until_true 15 red_band_on_screen || fail "only $red_pixels pixels of the red level band on screen"

xdotool key alt+F4
wait_for_exit "$GAME_PID" 15
[ "$STATUS" = 0 ] || fail "Alt+F4 ended the game with status $STATUS"

printf '300\r\nぽこぺん　ぴぴ\r\n' | iconv -f UTF-8 -t CP932 >"$WORK/expected.dat"
[ -f "$PROGRAM/Z_Pik.dat" ] || fail "no Z_Pik.dat beside the binary"
cmp "$WORK/expected.dat" "$PROGRAM/Z_Pik.dat" || fail "Z_Pik.dat is not the 21 default bytes"
echo "the game started, showed its title and ended on Alt+F4"

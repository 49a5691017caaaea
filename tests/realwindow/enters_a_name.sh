#!/usr/bin/env bash
# A new best score entered with the mouse on the name entry's kana keyboard lands in Z_Pik.dat.
# The stored best score 0 makes the title's "おわり" a new record for the 300 points.
# Usage: enters_a_name.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
need xdotool iconv cmp

start_x_server
open_name_entry

# Its keyboard panel starts 144 pixels down. In the panel: "あ" is the first key at 8,48 and
# "い" the next at 32,48, each 25 pixels square; "ひらがな／カタカナ" is at 8,24; in the
# katakana set "カ" is the key at 8,72; "OK（おわり）" is at 280,264, 121 × 25.
click_at "$ENTRY" 20 204
click_at "$ENTRY" 44 204
click_at "$ENTRY" 68 180
click_at "$ENTRY" 20 228
click_at "$ENTRY" 340 420
wait_for_exit "$GAME_PID" 15
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS after the name entry"

printf ' 300\r\nあいカ\r\n' | iconv -f UTF-8 -t CP932 >"$WORK/expected.dat"
cmp "$WORK/expected.dat" "$PROGRAM/Z_Pik.dat" || fail "Z_Pik.dat is not the new record: $(od -c "$PROGRAM/Z_Pik.dat")"
echo "the name entered with the mouse was written to Z_Pik.dat"

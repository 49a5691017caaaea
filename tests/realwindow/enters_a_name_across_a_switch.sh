#!/usr/bin/env bash
# A name composed through fcitx5 with Anthy, in which the child presses Zenkaku_Hankaku, fcitx5's
# key to switch input methods, while the text is still being composed: fcitx5 commits the
# composed text as it switches to the US keyboard, and says nothing more about the composition
# until the next key. "OK（おわり）" then writes the name once: Z_Pik.dat holds あい, not あいあい.
# Usage: enters_a_name_across_a_switch.sh BUILD_FOLDER fcitx5
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/input_method.sh"
need xdotool xwininfo import convert iconv cmp

[ "${2:-}" = fcitx5 ] || fail "Zenkaku_Hankaku is a switch key of fcitx5 only; usage: $0 BUILD_FOLDER fcitx5"
start_x_server
start_input_method fcitx5
open_name_entry
until_true 15 has_focus "$ENTRY" || fail "the name entry did not get the keyboard"
find_name_label "$ENTRY"

# "a i" composes あい, underlined over both kana, about 42 pixels from the label's left.
xdotool key a i
until_true 15 underlined_at_least 38 || fail "the text being composed is not shown underlined ($(underline_pixels) pixels)"

add_zenkaku_hankaku_key
xdotool key Zenkaku_Hankaku
until_true 15 fcitx5_uses keyboard-us ||
    fail "Zenkaku_Hankaku did not switch fcitx5 to the US keyboard; it uses $(fcitx5-remote -n)"
# fcitx5 sent the commit as it switched; once the game has it, あい shows as typed, and nothing
# shows as composed any more.
until_true 15 underlined_at_most 5 ||
    fail "the committed text still shows as composed after the switch ($(underline_pixels) pixels underlined)"

# "OK（おわり）" at 280,264 in the keyboard panel, which starts 144 pixels down, 121 × 25.
click_at "$ENTRY" 340 420
wait_for_exit "$GAME_PID" 15
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS after the name entry"

printf ' 300\r\nあい\r\n' | iconv -f UTF-8 -t CP932 >"$WORK/expected.dat"
cmp -s "$WORK/expected.dat" "$PROGRAM/Z_Pik.dat" ||
    fail "Z_Pik.dat does not hold the name あい once, but the name $(iconv -f CP932 -t UTF-8 "$PROGRAM/Z_Pik.dat" | tr -d '\r' | sed -n 2p)"
echo "the name committed as fcitx5 switched input methods was written to Z_Pik.dat once"

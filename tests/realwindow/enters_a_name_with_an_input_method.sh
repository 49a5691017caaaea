#!/usr/bin/env bash
# A name typed in romaji through an input method in hiragana mode (IBus with Anthy unless told
# otherwise) on the name entry: the text being composed shows underlined in the name, the
# conversion list is asked for just below the name, and a click on an on-screen key or on
# "OK（おわり）" while composing takes the composed text in first, so Z_Pik.dat holds it before
# the clicked key's character, once: also under IBus with Mozc, which commits the composition
# when the game resets it. Under fcitx5, which shows the conversion list in a window over the
# on-screen keyboard, a click on a key while the list is open also closes the list, so that the
# next click reaches the key that the list covered.
# Usage: enters_a_name_with_an_input_method.sh BUILD_FOLDER [ibus|ibus-mozc|fcitx5]
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/input_method.sh"
need xdotool xwininfo import convert iconv cmp

start_x_server
start_input_method "${2:-ibus}"
record_text_places
open_name_entry
until_true 15 has_focus "$ENTRY" || fail "the name entry did not get the keyboard"

find_name_label "$ENTRY"

# "a i" composes あい, underlined over both kana.
xdotool key a i
until_true 15 underlined_at_least 38 || fail "the text being composed is not shown underlined ($(underline_pixels) pixels)"

# IBus opens its conversion list just below the place it is given: the name label's.
expected_place="$NAME_X $NAME_Y 232 25"
text_goes_to_the_name() {
    [ "$(last_text_place)" = "$expected_place" ]
}
until_true 15 text_goes_to_the_name ||
    fail "the conversion list is asked for at '$(last_text_place)', not just below the name at '$expected_place'"

# fcitx5 shows its conversion list in a window of its own: Space converts あい, and a second
# Space opens the list below the name, over the on-screen keyboard, with Anthy's second
# candidate, 相, chosen. The list's window is on screen only while there is a list.
expected_name=あいかう
if [ -n "$LIST_WINDOW_NAME" ]; then
    expected_name=相かおう
    xdotool key space space
    until_true 15 conversion_list_shown ||
        fail "the second Space did not open the conversion list in a window of its own"
    # The list lies over "お", the key at 104,48 in the panel.
    covered_x=$((ENTRY_X + 116))
    covered_y=$((ENTRY_Y + 204))
    inner_geometry "$LIST"
    [ "$covered_x" -ge "$X" ] && [ "$covered_x" -lt $((X + WIDTH)) ] &&
        [ "$covered_y" -ge "$Y" ] && [ "$covered_y" -lt $((Y + HEIGHT)) ] ||
        fail "the conversion list, ${WIDTH}x$HEIGHT at $X,$Y, does not cover お at $covered_x,$covered_y"
    list_is_gone() {
        ! is_viewable "$LIST"
    }
fi

# The keyboard panel starts 144 pixels down; "か" is the key at 8,72 in it, 25 pixels square.
click_at "$ENTRY" 20 228
# The composed text went in before か, and nothing is underlined any more.
until_true 15 underlined_at_most 5 || fail "the composed text still shows as composed after a click ($(underline_pixels) pixels)"

if [ -n "$LIST_WINDOW_NAME" ]; then
    until_true 15 list_is_gone || fail "the conversion list stays on screen after a click on a key"
    # "お", the key at 104,48 in the panel, lay under the list: its click reaches the game now.
    click_at "$ENTRY" 116 204
fi

# "u" composes う; "OK（おわり）" at 280,264 in the panel, 121 × 25, takes it in and closes.
xdotool key u
until_true 15 underlined_at_least 18 || fail "the second composition is not shown underlined"
click_at "$ENTRY" 340 420
wait_for_exit "$GAME_PID" 15
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS after the name entry"

printf ' 300\r\n%s\r\n' "$expected_name" | iconv -f UTF-8 -t CP932 >"$WORK/expected.dat"
cmp "$WORK/expected.dat" "$PROGRAM/Z_Pik.dat" ||
    fail "Z_Pik.dat is not the name typed through the input method: $(iconv -f CP932 -t UTF-8 "$PROGRAM/Z_Pik.dat" | od -c)"
echo "the name composed through $INPUT_METHOD was written to Z_Pik.dat, in the order typed"

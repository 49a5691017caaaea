#!/usr/bin/env bash
# From the last level to a new best score with the keyboard: each window takes the keyboard as
# it opens. F10 chooses ウルトラ; Return on how-to-play and on the briefing; its ten invaders,
# three at a time, are shot down at the distances read off the screen; Return on the all-clear
# screen's "ＯＫ" opens the name entry, which takes a name typed on the keyboard. The name entry
# closes only with the mouse ("OK（おわり）"; Return and Space never press its keys), so that is
# the one click; the title then takes the keyboard and Alt+F4 ends the game. The stored best
# score 0 makes the score a record, and Z_Pik.dat must hold the typed name.
# Usage: hands_over_after_all_clear.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/playing.sh"
need xdotool xwininfo import convert iconv

start_x_server

# One game of ウルトラ from a fresh start, cleared or lost: with the stored best score 0, the
# game-over screen of a landing would ask for a name first, so a lost game is not played again.
clear_ultra_from_the_start() {
    make_program_folder
    store_best_score 0
    start_game
    open_play_field_by_keyboard F10 'ウルトラ'
    clear_stage "$FIELD" 4 10
}

# An invader that lands before the check could shoot it shows a machine too slow for the check:
# the game is ended and started afresh, up to three times.
for attempt in 1 2 3; do
    clear_ultra_from_the_start && break
    [ "$attempt" != 3 ] ||
        lost_race "an invader landed before the check could shoot it down (games played: 3)"
    echo "an invader landed before the check could shoot it down; the game starts afresh"
    kill "$GAME_PID"
    wait_for_exit "$GAME_PID" 15
done
await_keyboard_screen "the all-clear screen" 'rgb(0,255,255)' "$FIELD"
all_clear=$WINDOW
xdotool key Return
await_keyboard_screen "the name entry" 'rgb(255,255,255)' "$FIELD" "$all_clear"
xdotool key p i c o
# "OK（おわり）" lies at 280,408 to 401,433 in the name entry's inner area.
click_at "$WINDOW" 340 420
await_keyboard "the title after the name entry" 'ｽﾀｰﾄ' "$TITLE"
ends_on_alt_f4 "the title"

score=$(iconv -f CP932 -t UTF-8 "$PROGRAM/Z_Pik.dat" | sed -n '1s/\r$//p')
name=$(iconv -f CP932 -t UTF-8 "$PROGRAM/Z_Pik.dat" | sed -n '2s/\r$//p')
[ "$name" = pico ] || fail "Z_Pik.dat holds the name \"$name\", expected the typed \"pico\""
[ "${score// /}" -gt 300 ] || fail "Z_Pik.dat holds the score \"$score\", expected more than the 300 to start with"
echo "ウルトラ cleared; the all-clear screen, the name entry and the title took the keyboard"

#!/usr/bin/env bash
# A Z_Pik.dat that is no plain file does not hold up the start: with a FIFO, and with a link to
# /dev/zero, the title shows within a few seconds, and the odd file is left as it was.
# Usage: odd_score_file_starts.sh BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
need xdotool

start_x_server
make_program_folder
score_file="$PROGRAM/Z_Pik.dat"

# Starts the game, waits a few seconds for its title and ends it with Alt+F4.
title_shows_and_game_ends() {
    local what=$1
    start_game
    await_window 10 'ピコメトロン' || fail "$what: no title window within 10 s"
    until_true 15 has_focus "$WINDOW" || fail "$what: the title did not get the keyboard"
    xdotool key alt+F4
    wait_for_exit "$GAME_PID" 15
    [ "$STATUS" = 0 ] || fail "$what: Alt+F4 ended the game with status $STATUS"
}

mkfifo "$score_file"
title_shows_and_game_ends "a FIFO"
[ -p "$score_file" ] || fail "the FIFO is no longer there"
[ ! -e "$score_file.tmp" ] || fail "a temporary file was left beside the FIFO"

rm "$score_file"
ln -s /dev/zero "$score_file"
title_shows_and_game_ends "a link to /dev/zero"
[ "$(readlink "$score_file")" = /dev/zero ] || fail "the link to /dev/zero is no longer there"
echo "the title showed with a FIFO and with a link to /dev/zero as the score file"

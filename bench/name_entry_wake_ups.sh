#!/usr/bin/env bash
# Counts how often the real game wakes while nobody touches it, on a screenless X server: on the
# title screen, whose animation runs, and then on the name entry, where text input runs for an
# input method. A wake-up is a voluntary context switch of any of the game's threads.
# Usage: bench/name_entry_wake_ups.sh BUILD_FOLDER [ibus|ibus-mozc|fcitx5]
# With a second argument that input method runs as well (IBus with Anthy, IBus with Mozc, or
# fcitx5 with Anthy), as the real-window checks start it.
realwindow="$(dirname "$0")/../tests/realwindow"
source "$realwindow/lib.sh" "${1:-build/ci}"
source "$realwindow/input_method.sh"
need xdotool xwininfo

# How long each screen is watched.
seconds=8

# Voluntary context switches of all the game's threads so far. A thread that ends meanwhile
# takes its count with it; the game keeps its threads while these screens show.
voluntary_switches() {
    cat /proc/"$GAME_PID"/task/*/status 2>/dev/null |
        awk '/^voluntary_ctxt_switches:/ { total += $2 } END { print total + 0 }'
}

# Prints the wake-ups per second over the watch: wake_ups_per_second SCREEN
wake_ups_per_second() {
    local first last
    first=$(voluntary_switches)
    sleep "$seconds"
    is_running "$GAME_PID" || fail "the game ended while $1 was watched"
    last=$(voluntary_switches)
    awk -v screen="$1" -v switches=$((last - first)) -v seconds="$seconds" \
        'BEGIN { printf "%-32s %6.1f wake-ups/s\n", screen, switches / seconds }'
}

start_x_server
[ -z "${2:-}" ] || start_input_method "$2"
open_title_before_a_record
wake_ups_per_second "title"
leave_title_for_name_entry
until_true 15 has_focus "$ENTRY" || fail "the name entry did not get the keyboard"
# The click and the start of text input may still be answered by the input method for a while;
# the name entry is watched once that while has passed, as it stands untouched.
sleep 3
wake_ups_per_second "name entry${2:+ with $2}"

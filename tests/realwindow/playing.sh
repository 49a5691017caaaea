# What the checks that play on the play field share: knowing the screens without a caption by
# their look, and shooting at the distances read off the field. Source it after lib.sh.
#
# The game keeps its own clock: invaders march and land, a beam stands only a while. So the
# check looks as quickly as it can (field_look.sh) and shoots the lowest invader first; where it
# still comes too late it says so, and does not blame the game.
source "$(dirname "${BASH_SOURCE[0]}")/field_look.sh"

# The check lost a race against the game's clock: the game did what it should, but the check did
# not see what it set out to see, so it fails, saying why: lost_race WHAT_HAPPENED
lost_race() {
    echo "TOO SLOW: the machine was too slow for this check: $1. The game behaved as it should." >&2
    exit 1
}

# Alt+F4 ends the game with status 0: ends_on_alt_f4 WHERE
ends_on_alt_f4() {
    xdotool key alt+F4
    wait_for_exit "$GAME_PID" 15
    [ "$STATUS" = 0 ] || fail "Alt+F4 on $1 ended the game with status $STATUS"
}

# The window's corner is the colour: a screen without a caption is known by its own background
# (the game-over screen's gradient starts black, the all-clear's cyan, the name entry is white).
corner_is() {
    local file="$WORK/corner.png"
    window_picture "$1" "$file" && corner_of "$file" "$2"
}

corner_of() {
    [ "$(pixels_coloured "$1" "$2" 8 2 0 0)" = 16 ]
}

# Waits for a window of the game without a caption, other than those given, whose corner has
# the colour, and for it to have the keyboard: await_keyboard_screen WHAT COLOUR [OTHER...]
await_keyboard_screen() {
    local what=$1 colour=$2
    shift 2
    await_keyboard "$what" '^$' "$@"
    # The first picture may come a moment after the window.
    until_true 5 corner_is "$WINDOW" "$colour" ||
        fail "the window with the keyboard is not $what: its corner is not $colour"
}

# The screen that came once the play field went away, or took the keyboard from it, is the
# game-over screen, which an invader that landed unseen brings, or the next stage's briefing, or
# the all-clear screen. Sets NEXT_SCREEN to "game-over" or "other". A screen without a caption is
# told by its first picture: the game-over screen's gradient starts black under a red title, the
# all-clear's starts cyan. next_screen_told FIELD
next_screen_told() {
    local file="$WORK/next.png"
    window_shown '' "$1" || return 1
    if [ -n "$(xdotool getwindowname "$WINDOW" 2>/dev/null)" ]; then
        NEXT_SCREEN=other
    elif ! window_picture "$WINDOW" "$file"; then
        return 1
    elif corner_of "$file" 'rgb(0,255,255)'; then
        NEXT_SCREEN=other
    elif corner_of "$file" 'rgb(0,0,0)' &&
        [ "$(pixels_coloured "$file" 'rgb(255,0,0)' 400 90 0 0)" -gt 2000 ]; then
        NEXT_SCREEN="game-over"
    else
        return 1
    fi
}

# The screen that followed the play field is the game-over screen, told within 15 s:
# game_over_followed FIELD
game_over_followed() {
    until_true 15 next_screen_told "$1" || fail "no screen that the check knows followed the play field"
    [ "$NEXT_SCREEN" = "game-over" ]
}

# The play field still has the keyboard, else fails; but when the game-over screen took it, an
# invader landed since the last look, and the keys would press that screen's buttons: then it
# returns 1. field_takes_keys FIELD
field_takes_keys() {
    has_focus "$1" && return 0
    ! game_over_followed "$1" || return 1
    fail "the play field lost the keyboard to $(keyboard_holder)"
}

# The play field waits for a length: its prompt asks for one on blue and an invader's marker
# stands.
waits_for_length() {
    look_at_field "$1" && field_shown && prompt_asks && [ -n "${LOOK[markers]}" ]
}

# The play field is open for the next shot: on screen, without a beam, and not over.
field_open() {
    look_at_field "$1" && field_shown && ! beam_stands && ! game_over_under_way
}

# The invader to shoot next is the lowest, which has the least time left; one whose first step
# has not come yet is not seen and stands at the top. Sets TARGET to its marker's column.
choose_target() {
    local column lowest=-1
    for column in "${MARKERS[@]}"; do
        if [ "${HEIGHT_ROW[column]}" -gt "$lowest" ]; then
            lowest=${HEIGHT_ROW[column]}
            TARGET=$column
        fi
    done
}

# Types a length as the level takes it: whole centimetres in level 1, centimetres, Return and
# millimetres in levels 2 and 4, millimetres alone in level 3; Return fires. type_length LEVEL MM
type_length() {
    local level=$1 mm=$2
    KEYS=()
    case $level in
    1)
        ((mm % 10 == 0)) || fail "level 1 takes whole centimetres, but the invader stands $mm mm away"
        add_digit_keys $((mm / 10))
        ;;
    2 | 4)
        add_digit_keys $((mm / 10))
        KEYS+=(Return)
        add_digit_keys $((mm % 10))
        ;;
    3) add_digit_keys "$mm" ;;
    esac
    xdotool key "${KEYS[@]}" Return
}

# Adds to KEYS one key name for each digit of the number (xdotool takes "12" for key code 12).
add_digit_keys() {
    local digit
    for ((digit = 0; digit < ${#1}; digit++)); do
        KEYS+=("${1:digit:1}")
    done
}

# What has become of the shot just typed at the invader in column TARGET, by one look at the
# field: "taking" while the field has not taken the length (the prompt stands, the invader too),
# "flying" while the typed digits stand, "next" when a new length is asked for (after a hit),
# "missed" when the boxes emptied under a beam up to the top, "intercepted" when the UFO took
# the beam (the boxes emptied, no beam, the same invaders wait), "landed" when an invader landed
# first and the game is over, "away" when the field or its ruler has left the screen.
# shot_outcome WINDOW TARGET
shot_outcome() {
    if ! look_at_field "$1"; then
        OUTCOME=away
    elif game_over_under_way; then
        OUTCOME=landed
    elif ! field_shown; then
        OUTCOME=away
    elif prompt_shown && marker_at "$2"; then
        OUTCOME=taking
    elif digits_typed; then
        OUTCOME=flying
    elif prompt_asks; then
        OUTCOME=next
    elif beam_stands; then
        OUTCOME=missed
    else
        OUTCOME=intercepted
    fi
}

# Waits for the field to take the length typed at the invader in column TARGET, within 5 s, and
# for the shot to end, within 15 s; OUTCOME tells how. After a hit the last look is the field's
# new reading. await_shot WINDOW TARGET MM
await_shot() {
    local window=$1 target=$2 mm=$3 typed=$SECONDS
    while true; do
        shot_outcome "$window" "$target"
        case $OUTCOME in
        taking)
            [ $((SECONDS - typed)) -lt 5 ] ||
                fail "the field did not take the length $mm mm (invader in column $target)"
            ;;
        flying) [ $((SECONDS - typed)) -lt 15 ] || fail "the shot at $mm mm did not end" ;;
        *) return 0 ;;
        esac
        sleep 0.1
    done
}

# Plays a stage until the given number of invaders are shot down, each at the distance read off
# the screen, the lowest first. A stage's last hit takes the field away. The UFO flies once a
# stage and may take one shot for itself; that shot is fired again. Fails on a fault of the game;
# returns 1 when an invader landed first: clear_stage WINDOW LEVEL COUNT
clear_stage() {
    local window=$1 level=$2 count=$3 hits=0 intercepted=0 mm read_at started=$SECONDS
    until_true 15 waits_for_length "$window" || fail "the play field did not ask for a length"
    read_field
    while true; do
        read_at=$(now_ms)
        choose_target
        mm=${DISTANCE[TARGET]}
        field_takes_keys "$window" || return 1
        type_length "$level" "$mm"
        await_shot "$window" "$TARGET" "$mm"
        case $OUTCOME in
        landed) return 1 ;;
        missed) fail_on_picture "$READING_PICTURE" "the shot at $mm mm missed the invader in column $TARGET at $PX_PER_MM px/mm" ;;
        intercepted)
            intercepted=$((intercepted + 1))
            [ "$intercepted" = 1 ] ||
                fail "the shot at $mm mm ended without a hit, a miss or the stage's one UFO"
            echo "the UFO took the shot at $mm mm; it is fired again"
            continue
            ;;
        esac
        hits=$((hits + 1))
        if [ "$OUTCOME" = away ]; then
            # An invader that landed while the check was not looking leaves the field for the
            # game-over screen.
            ! game_over_followed "$window" || return 1
            [ "$hits" = "$count" ] || fail "the field went away after $hits hits"
        fi
        echo "hit $hits at $mm mm ($PX_PER_MM px/mm), seen $(($(now_ms) - read_at)) ms after the reading"
        [ "$hits" = "$count" ] && break
        read_field
    done
    echo "$hits of $count hits in $((SECONDS - started)) s"
}

# Shoots down the given number of invaders in a stage (see clear_stage). An invader that lands
# first ends the game: the machine was too slow for the check. Given more games than one, the
# check then plays the stage again from the game-over screen ("いまのステージを　もう１かい",
# Return); that takes a best score out of reach, or the button asks for a name first.
# shoot_invaders WINDOW LEVEL COUNT GAMES
shoot_invaders() {
    local window=$1 level=$2 count=$3 games=$4 game
    for game in $(seq "$games"); do
        clear_stage "$window" "$level" "$count" && return 0
        [ "$game" = "$games" ] && break
        echo "an invader landed before the check could shoot it down (the machine was too slow);" \
            "the stage is played again"
        await_keyboard_screen "the game-over screen" 'rgb(0,0,0)' "$window"
        xdotool key Return
        until_true 30 has_focus "$window" || fail "the stage was not played again in the play field"
    done
    lost_race "an invader landed before the check could shoot it down (games played: $games)"
}

# The game is over: the last look shows the game-over sequence on the field, or the game-over
# screen has come. game_over_seen FIELD
game_over_seen() {
    game_over_under_way || { next_screen_told "$1" && [ "$NEXT_SCREEN" = "game-over" ]; }
}

# The invader, which lands a minute after it came, landed before the check was done.
landed_first() {
    lost_race "the invader landed, a minute after it came, before the check was done"
}

# Fails with the message, unless the invader landed first: fail_unless_landed FIELD MESSAGE
fail_unless_landed() {
    ! game_over_seen "$1" || landed_first
    fail "$2"
}

# Fires empty shots until the game is over: Return with nothing typed shoots 0 mm, at the red
# line itself, where no invader ever stands, and each miss costs 30 of the 300 points, so ten
# end the game. A shot is seen in the score, which stays, rather than in its beam, which stands
# 0.9 s only. Yet the score's corner also changes without a shot, when an invader that has just
# come in stands over it at the top, and a shot that has not yet risen high shows no beam: the
# check may then fire while the last shot still flies, and the field drops that Return. So the
# check does not count ten shots; it fires until the game-over sequence shows, twenty shots at
# most: lose_game WINDOW
lose_game() {
    local window=$1 shot score fired=0
    until_true 15 waits_for_length "$window" || fail "the play field did not ask for a length"
    for shot in $(seq 21); do
        [ "$shot" -le 20 ] ||
            fail "twenty empty shots, each costing 30 of the 300 points, did not end the game"
        score=${LOOK[score]}
        # The game-over screen has taken the keyboard: the last shot ended the game.
        field_takes_keys "$window" || break
        xdotool key Return
        fired=$shot
        until_true 5 score_changed_from "$window" "$score" || game_over_seen "$window" ||
            fail "Return did not fire (shot $shot)"
        until_true 5 field_open_or_over "$window" ||
            fail "the field did not open again after shot $shot, and the game is not over"
        [ "$GAME_OVER" != yes ] || break
    done
    echo "the game was over after $fired empty shots"
}

# The field is open for the next shot, or the game is over; GAME_OVER says which ("yes" when
# over): field_open_or_over FIELD
field_open_or_over() {
    GAME_OVER=""
    field_open "$1" && return 0
    game_over_seen "$1" || return 1
    GAME_OVER=yes
}

# The score of a look at the field differs from the one given; the field going away with the
# game lost counts as well: score_changed_from WINDOW SCORE
score_changed_from() {
    ! look_at_field "$1" || [ "${LOOK[score]}" != "$2" ]
}

# Types 5 and Return on the play field and waits for the gun to fire: the magenta beam then
# stands up to the play area's top edge, the picture kept in the file. Five 10-mm steps and four
# beam steps take 0.45 s; the beam of this miss then stands for 0.9 s only. A check that looks
# too late sees the miss in the score, waits for the field to open again and fires once more,
# three shots at most. An invader over the score's corner changes it too, so a changed corner is
# taken for the miss only once the beam has not come for two seconds more:
# fire_and_see_beam FIELD PICTURE_FILE
fire_and_see_beam() {
    local field=$1 picture=$2 shot score
    for shot in 1 2 3; do
        until_true 15 field_open "$field" || fail_unless_landed "$field" "the play field is not open for a shot"
        score=${LOOK[score]}
        field_takes_keys "$field" || landed_first
        xdotool key 5 Return
        until_true 10 beam_or_miss_seen "$field" "$score" ||
            fail_unless_landed "$field" "the typed length did not fire: no beam, and the score stayed"
        beam_stands || until_true 2 beam_seen "$field" || true
        if beam_stands; then
            convert "$LOOK_PICTURE" "$picture"
            return 0
        fi
        echo "the check looked for the beam of shot $shot too late: the score shows its miss"
    done
    lost_race "the beam stands 0.9 s only, and the check looked for it too late three times (the score showed each miss)"
}

# A look at the field shows the beam standing.
beam_seen() {
    look_at_field "$1" && beam_stands
}

# A look at the field shows the beam standing, or a score other than the one given.
beam_or_miss_seen() {
    look_at_field "$1" && { beam_stands || [ "${LOOK[score]}" != "$2" ]; }
}

# What the checks that play whole stages by keyboard share: knowing the screens without a caption
# by their look, reading the play field off a picture of it as a child reads the ruler, and
# shooting. Source it after lib.sh.

# Places in the play field's inner area, 634 pixels wide. The play area's drawing starts one pixel
# into the window and the ruler's top edge lies 312 pixels lower, on row 313: an invader's grey
# marker stands on rows 283 to 312, one millimetre tick below another on row 314. The red line
# or band runs the whole height above the ruler. The prompt beside the input boxes is 122 × 41
# at 408,409; the centimetre box is 57 × 36 at 192,410 and the millimetre box the same at 295,410.
readonly FIELD_WIDTH=634
readonly MARKER_ROWS=(284 311)
readonly RED_LINE_ROWS=(40 280)
readonly TICK_ROW=314
readonly PROMPT_AREA=(122 41 408 409)
readonly DIGIT_BOXES=("57 36 192 410" "57 36 295 410")
# The beam rises to the play area's top edge and a miss bursts there; the direction arrow and
# its magenta lie lower, from row 170 down.
readonly BEAM_AREA=("$FIELD_WIDTH" 100 0 1)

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
    window_picture "$1" "$file" && [ "$(pixels_coloured "$file" "$2" 8 2 0 0)" = 16 ]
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

# Prints the columns of the picture where the colour fills at least nine in ten of the rows from
# TOP to BOTTOM: a vertical line or band of that colour, not a star or a letter.
# colour_columns FILE COLOUR TOP BOTTOM
colour_columns() {
    local file=$1 colour=$2 top=$3 bottom=$4 width
    width=$(identify -format '%w' "$file")
    colour_mask "$file" "$colour" "$width" $((bottom - top + 1)) 0 "$top" \
        -scale "${width}x1!" -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 && $3 >= 230 { print $1 }'
}

# Fails with a message and keeps the picture it was about in the build folder, to look at later:
# fail_on_picture FILE MESSAGE
fail_on_picture() {
    cp "$1" "$BUILD/realwindow-field-at-failure.png"
    fail "$2 (picture kept as $BUILD/realwindow-field-at-failure.png)"
}

# Reads the play field in the picture as a child reads it. The ruler's millimetre ticks give the
# pixels per millimetre (their most common spacing) and the zero (the tick at the red line's
# edge that faces the invader); each marker's distance is the number of ticks from there.
# Sets MARKERS (columns, left to right), DISTANCE (millimetres by column) and PX_PER_MM.
read_field() {
    local file=$1 red ticks column edge zero
    mapfile -t MARKERS < <(colour_columns "$file" 'rgb(128,128,128)' "${MARKER_ROWS[@]}")
    mapfile -t red < <(colour_columns "$file" 'rgb(255,0,0)' "${RED_LINE_ROWS[@]}")
    mapfile -t ticks < <(colour_columns "$file" 'rgb(0,0,0)' "$TICK_ROW" "$TICK_ROW")
    [ ${#red[@]} -gt 0 ] || fail_on_picture "$file" "no red line on the play field"
    PX_PER_MM=$(printf '%s\n' "${ticks[@]}" |
        awk 'NR > 1 { gap[$1 - last]++ } { last = $1 } END { for (g in gap) if (gap[g] > gap[best]) best = g; print best }')
    [[ $PX_PER_MM =~ ^[345]$ ]] ||
        fail_on_picture "$file" "the ruler's ticks are $PX_PER_MM pixels apart, not 3, 4 or 5"
    DISTANCE=()
    for column in "${MARKERS[@]}"; do
        if [ "$column" -gt "${red[-1]}" ]; then edge=${red[-1]}; else edge=${red[0]}; fi
        zero=$(printf '%s\n' "${ticks[@]}" |
            awk -v edge="$edge" '($1 - edge) ^ 2 <= 1 { print; exit }')
        [ -n "$zero" ] || fail_on_picture "$file" "no millimetre tick at the red line's edge, column $edge"
        (((column - zero) % PX_PER_MM == 0)) ||
            fail_on_picture "$file" "the marker in column $column is not on a millimetre tick from the zero in column $zero"
        DISTANCE[column]=$(((column > zero ? column - zero : zero - column) / PX_PER_MM))
    done
}

# The play field waits for a length: its prompt asks for one on blue and an invader's marker
# stands; the field is read into FIELD_PNG, MARKERS and DISTANCE.
waits_for_length() {
    FIELD_PNG="$WORK/field.png"
    window_picture "$1" "$FIELD_PNG" && prompt_asks "$FIELD_PNG" || return 1
    read_field "$FIELD_PNG"
    [ ${#MARKERS[@]} -gt 0 ]
}

# Typed digits show white in the input boxes until the field clears them.
digits_typed() {
    local box
    for box in "${DIGIT_BOXES[@]}"; do
        # shellcheck disable=SC2086 # the box is four numbers
        [ "$(pixels_coloured "$1" 'rgb(255,255,255)' $box)" -gt 20 ] && return 0
    done
    return 1
}

# The prompt asks for a length on blue, and once digits are typed, to fire them on purple.
prompt_asks() {
    [ "$(pixels_coloured "$1" 'rgb(0,0,255)' "${PROMPT_AREA[@]}")" -gt 2000 ]
}

# The prompt stands, asking for a length or to fire one.
prompt_shown() {
    prompt_asks "$1" || [ "$(pixels_coloured "$1" 'rgb(127,0,127)' "${PROMPT_AREA[@]}")" -gt 2000 ]
}

# The beam stands in the picture, up to the play area's top edge.
beam_stands_in() {
    [ "$(pixels_coloured "$1" 'rgb(255,0,255)' "${BEAM_AREA[@]}")" -gt 50 ]
}

beam_stands() {
    window_picture "$1" "$WORK/beam.png" && beam_stands_in "$WORK/beam.png"
}

beam_gone() {
    window_picture "$1" "$WORK/beam.png" && ! beam_stands_in "$WORK/beam.png"
}

# Types a length as the level takes it: whole centimetres in level 1, centimetres, Return and
# millimetres in levels 2 and 4, millimetres alone in level 3; Return fires. Each digit is its
# own key name. type_length LEVEL MILLIMETRES
type_length() {
    local level=$1 mm=$2 keys=()
    case $level in
    1)
        ((mm % 10 == 0)) || fail "level 1 takes whole centimetres, but the invader stands $mm mm away"
        keys=($((mm / 10)) Return)
        ;;
    2 | 4) keys=($((mm / 10)) Return $((mm % 10)) Return) ;;
    3) keys=("$mm" Return) ;;
    esac
    # shellcheck disable=SC2046 # one key name per digit
    xdotool key $(printf '%s ' "${keys[@]}" | sed -E 's/([0-9])/\1 /g')
}

# What became of the shot just fired, once the field has taken the length (its prompt gone):
# "flying" while the typed digits stand, "next" when a new invader waits for a length, "missed"
# when the boxes emptied under a standing beam, "intercepted" when the UFO took the beam (the
# boxes emptied, no beam, the same invaders wait), "away" when the field or its ruler has left
# the screen. Without a picture this time it counts as still flying.
shot_outcome() {
    local file="$WORK/outcome.png"
    if ! is_viewable "$1"; then
        OUTCOME=away
    elif ! window_picture "$1" "$file" || digits_typed "$file"; then
        OUTCOME=flying
    elif [ "$(pixels_coloured "$file" 'rgb(255,255,0)' "$FIELD_WIDTH" 1 0 "$TICK_ROW")" -lt 100 ]; then
        OUTCOME=away
    elif prompt_shown "$file"; then
        OUTCOME=next
    elif beam_stands_in "$file"; then
        OUTCOME=missed
    else
        OUTCOME=intercepted
    fi
}

shot_resolved() {
    shot_outcome "$1"
    [ "$OUTCOME" != flying ]
}

prompt_gone() {
    window_picture "$1" "$WORK/taken.png" && ! prompt_shown "$WORK/taken.png"
}

# Shoots down the given number of invaders, each at the distance read off the screen, the oldest
# first (in the last level three stand at once, and the oldest is the lowest). A stage's tenth
# hit takes the field away. The UFO flies once a stage and may take one shot for itself; that
# shot is fired again: shoot_invaders WINDOW LEVEL COUNT
shoot_invaders() {
    local window=$1 level=$2 count=$3 hits=0 intercepted=0 order=() kept=() column target mm
    local started=$SECONDS
    until_true 15 waits_for_length "$window" || fail "the play field did not ask for a length"
    while true; do
        # Invaders still standing keep their turn; new ones queue behind them.
        kept=()
        for column in "${order[@]}"; do
            [[ " ${MARKERS[*]} " == *" $column "* ]] && kept+=("$column")
        done
        order=("${kept[@]}")
        for column in "${MARKERS[@]}"; do
            [[ " ${order[*]} " == *" $column "* ]] || order+=("$column")
        done
        target=${order[0]}
        mm=${DISTANCE[target]}
        type_length "$level" "$mm"
        until_true 5 prompt_gone "$window" ||
            fail "the field did not take the length $mm mm (invader in column $target)"
        until_true 15 shot_resolved "$window" || fail "the shot at $mm mm did not end"
        case $OUTCOME in
        missed) fail_on_picture "$FIELD_PNG" "the shot at $mm mm missed the invader in column $target at $PX_PER_MM px/mm" ;;
        intercepted)
            intercepted=$((intercepted + 1))
            [ "$intercepted" = 1 ] ||
                fail "the shot at $mm mm ended without a hit, a miss or the stage's one UFO"
            echo "the UFO took the shot at $mm mm; it is fired again"
            continue
            ;;
        esac
        hits=$((hits + 1))
        echo "hit $hits at $mm mm ($PX_PER_MM px/mm)"
        if [ "$OUTCOME" = away ]; then
            [ "$hits" = "$count" ] || fail "the field went away after $hits hits"
        fi
        [ "$hits" = "$count" ] && break
        until_true 15 waits_for_length "$window" || fail "no invader came after hit $hits"
    done
    echo "$hits of $count hits in $((SECONDS - started)) s"
}

# Fires empty shots until the score runs out: Return with nothing typed shoots 0 mm, at the red
# line itself, where no invader ever stands, and each of the ten misses costs 30 of the 300
# points. Between misses the field opens again once the beam has gone: lose_game WINDOW
lose_game() {
    local window=$1 miss
    until_true 15 waits_for_length "$window" || fail "the play field did not ask for a length"
    for miss in $(seq 10); do
        xdotool key Return
        until_true 5 beam_stands "$window" || fail "Return did not fire (miss $miss)"
        [ "$miss" = 10 ] && break
        until_true 5 beam_gone "$window" || fail "the field did not open again after miss $miss"
    done
}

# Looking at the play field: one picture, measured by one run of convert, since on a busy
# machine every program started costs a good part of a second and the game's clock does not
# wait; and reading the field off that picture as a child reads the ruler. Sourced by playing.sh.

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
# The beam rises to the play area's top edge, a line through every one of these rows; a miss
# bursts there. The direction arrow and its magenta lie lower, from row 170 down.
readonly BEAM_ROWS=(1 100)
# The score's digits, at the play area's top right. The UFO never flies this high, but an
# invader that has just come in may stand over them, and its steps then change this corner too.
readonly SCORE_AREA=(80 22 545 1)
# Invaders are looked for below the score and the count of those left, in their four colours.
readonly INVADER_ROWS=(24 312)
readonly INVADER_COLOURS=('rgb(255,0,0)' 'rgb(255,255,0)' 'rgb(0,255,0)' 'rgb(0,255,255)')
# An invader that lands stands on the ruler's top rows, where nothing else is red but the red
# line; the play area then flashes plain red, and two lines are typed in magenta on these rows.
readonly RULER_TOP_ROWS=(314 318)
readonly SKY_AREA=(200 100 200 150)
readonly GAME_OVER_LINE_ROWS=(53 139)

# What a look measures, as arguments of convert, built once below: counts of pixels printed as
# "NAME COUNT", and rows of a profile of the field, one value a column, printed as text.
LOOK_COUNTS=()
LOOK_PROFILE=()
LOOK_PROFILE_NAMES=()

# Counts the pixels of exactly the colour in the part W × H at X,Y: measure_count NAME COLOUR W H X Y
measure_count() {
    LOOK_COUNTS+=('(' mpr:field -crop "$3x$4+$5+$6" +repage -transparent "$2" -alpha extract
        -negate -format "$1 %[fx:round(mean*w*h)]\n" -write info:- +delete ')')
}

# For each column, the share of the rows TOP to BOTTOM that have exactly the colour:
# measure_share NAME COLOUR TOP BOTTOM
measure_share() {
    measure_row "$1" "$3" "$4" -transparent "$2" -alpha extract -negate
}

# For each column, the mean of the rows TOP to BOTTOM once the operations given have made them
# black and white: measure_row NAME TOP BOTTOM OPERATION...
measure_row() {
    local name=$1 top=$2 bottom=$3
    shift 3
    LOOK_PROFILE_NAMES+=("$name")
    LOOK_PROFILE+=('(' mpr:field -crop "${FIELD_WIDTH}x$((bottom - top + 1))+0+$top" +repage "$@"
        -scale "${FIELD_WIDTH}x1!" ')')
}

measure_count prompt_asks 'rgb(0,0,255)' "${PROMPT_AREA[@]}"
measure_count prompt_fires 'rgb(127,0,127)' "${PROMPT_AREA[@]}"
# shellcheck disable=SC2086 # a box is four numbers
measure_count digits_cm 'rgb(255,255,255)' ${DIGIT_BOXES[0]}
# shellcheck disable=SC2086
measure_count digits_mm 'rgb(255,255,255)' ${DIGIT_BOXES[1]}
measure_count ruler 'rgb(255,255,0)' "$FIELD_WIDTH" 1 0 "$TICK_ROW"
measure_count red_sky 'rgb(255,0,0)' "${SKY_AREA[@]}"
LOOK_COUNTS+=('(' mpr:field -crop "${SCORE_AREA[0]}x${SCORE_AREA[1]}+${SCORE_AREA[2]}+${SCORE_AREA[3]}"
    +repage -format 'score %#\n' -write info:- +delete ')')
measure_share markers 'rgb(128,128,128)' "${MARKER_ROWS[@]}"
measure_share red 'rgb(255,0,0)' "${RED_LINE_ROWS[@]}"
measure_share ticks 'rgb(0,0,0)' "$TICK_ROW" "$TICK_ROW"
measure_share beam 'rgb(255,0,255)' "${BEAM_ROWS[@]}"
measure_share ruler_top 'rgb(255,0,0)' "${RULER_TOP_ROWS[@]}"
measure_share over_lines 'rgb(255,0,255)' "${GAME_OVER_LINE_ROWS[@]}"
# The invaders' pixels white and all others black (white ones, stars and words, turn black
# first); then the same weighted by the row, from 0 at the top to 1 at the bottom, so that the
# two give each column's middle row of invader.
invader_mask=(-fill black -opaque white -fill white)
for colour in "${INVADER_COLOURS[@]}"; do
    invader_mask+=(-opaque "$colour")
done
invader_mask+=(-fill black +opaque white -colorspace gray)
measure_row invaders "${INVADER_ROWS[@]}" "${invader_mask[@]}"
measure_row invaders_by_row "${INVADER_ROWS[@]}" "${invader_mask[@]}" \
    -size "${FIELD_WIDTH}x$((INVADER_ROWS[1] - INVADER_ROWS[0] + 1))" gradient:black-white \
    -compose multiply -composite
unset invader_mask colour
readonly LOOK_COUNTS LOOK_PROFILE LOOK_PROFILE_NAMES

# Looks at the play field once and measures its picture, kept in LOOK_PICTURE, in one run of
# convert; fails when the field is not on screen (as with import, convert would then wait for a
# click to choose another window, so it has a time limit too). LOOK then holds by name: the counts above; the
# columns of markers, of the red line and of ticks (markers, red, ticks, each filling nine in ten
# of its rows); how many columns hold the beam up to the top (beam), a red invader on the ruler
# away from the red line (on_ruler) and magenta on the rows of the game-over lines (over_lines);
# and for each marker the row of its invader's middle, 0 while none is seen (invader_rows).
look_at_field() {
    local name values
    LOOK_PICTURE="$WORK/look.ppm"
    is_viewable "$1" &&
        timeout 5 convert "x:$1" -alpha off -write "$LOOK_PICTURE" -write mpr:field +delete \
            "${LOOK_COUNTS[@]}" '(' "${LOOK_PROFILE[@]}" -append -depth 16 ')' txt:- \
            >"$WORK/look.txt" 2>/dev/null || return 1
    declare -gA LOOK=()
    while read -r name values; do
        LOOK[$name]=$values
    done < <(look_summary <"$WORK/look.txt")
}

# Passes the counts of a look through and sums up its profile, one line a measure, as
# look_at_field tells.
look_summary() {
    awk -v names="${LOOK_PROFILE_NAMES[*]}" -v top="${INVADER_ROWS[0]}" \
        -v height="$((INVADER_ROWS[1] - INVADER_ROWS[0]))" -v width="$FIELD_WIDTH" '
        function full(what, column) { return share[row[what], column] >= 0.9 }
        function columns(what,    column, found) {
            for (column = 0; column < width; column++)
                if (full(what, column)) found = found " " column
            return found
        }
        function near_red_line(column,    other) {
            for (other = column - 3; other <= column + 3; other++)
                if (full("red", other)) return 1
            return 0
        }
        BEGIN { split(names, name); for (i in name) row[name[i]] = i - 1 }
        /^#/ { next }
        /^[0-9]+,[0-9]+:/ {
            split($1, at, /[,:]/)
            split($2, value, /[(,)]/)
            share[at[2], at[1]] = value[2] / 65535
            next
        }
        { print }
        END {
            print "markers" columns("markers")
            print "red" columns("red")
            print "ticks" columns("ticks")
            for (column = 0; column < width; column++) {
                beam += full("beam", column)
                on_ruler += share[row["ruler_top"], column] > 0 && !near_red_line(column)
                over_lines += share[row["over_lines"], column] > 0
            }
            print "beam", beam
            print "on_ruler", on_ruler
            print "over_lines", over_lines
            # An invader is as wide as 32 columns; its middle ones lie over its marker.
            split(columns("markers"), marker)
            for (i = 1; i in marker; i++) {
                mass = 0
                weight = 0
                for (column = marker[i] - 3; column <= marker[i] + 3; column++) {
                    mass += share[row["invaders"], column]
                    weight += share[row["invaders_by_row"], column]
                }
                rows = rows " " (mass > 0 ? int(top + weight / mass * height + 0.5) : 0)
            }
            print "invader_rows" rows
        }'
}

# The field of the last look is on screen with its ruler.
field_shown() {
    [ "${LOOK[ruler]}" -ge 100 ]
}

# The last look shows the game-over sequence under way: the play area flashes red, the game-over
# lines are being typed (a beam crosses their rows in one column only), or an invader stands on
# the ruler with the input boxes emptied. An invader hit just above the ruler bursts there too,
# but for a while after a hit the typed digits stay.
game_over_under_way() {
    [ "${LOOK[red_sky]}" -gt $((SKY_AREA[0] * SKY_AREA[1] * 9 / 10)) ] ||
        [ "${LOOK[over_lines]}" -gt 2 ] || { [ "${LOOK[on_ruler]}" -gt 0 ] && ! digits_typed; }
}

# The prompt of the last look asks for a length on blue.
prompt_asks() {
    [ "${LOOK[prompt_asks]}" -gt 2000 ]
}

# The prompt of the last look stands, asking for a length or, once digits are typed, to fire
# them on purple.
prompt_shown() {
    prompt_asks || [ "${LOOK[prompt_fires]}" -gt 2000 ]
}

# Typed digits show white in the input boxes until the field clears them.
digits_typed() {
    [ "${LOOK[digits_cm]}" -gt 20 ] || [ "${LOOK[digits_mm]}" -gt 20 ]
}

# The beam of the last look stands up to the play area's top edge.
beam_stands() {
    [ "${LOOK[beam]}" -gt 0 ]
}

# The last look has a marker in the column.
marker_at() {
    [[ " ${LOOK[markers]} " == *" $1 "* ]]
}

# Fails with a message and keeps the picture it was about in the build folder, to look at later:
# fail_on_picture FILE MESSAGE
fail_on_picture() {
    convert "$1" "$BUILD/realwindow-field-at-failure.png"
    fail "$2 (picture kept as $BUILD/realwindow-field-at-failure.png)"
}

# Reads the field of the last look as a child reads it, keeping its picture in READING_PICTURE.
# The ruler's millimetre ticks give the pixels per millimetre (their most common spacing) and
# the zero (the tick at the red line's edge that faces the invader); each marker's distance is
# the number of ticks from there. Sets MARKERS (columns, left to right), DISTANCE (millimetres
# by column), HEIGHT_ROW (the row of each marker's invader, by column) and PX_PER_MM.
read_field() {
    local red ticks rows column edge zero index tick
    READING_PICTURE="$WORK/reading.ppm"
    cp "$LOOK_PICTURE" "$READING_PICTURE"
    read -ra MARKERS <<<"${LOOK[markers]}"
    read -ra red <<<"${LOOK[red]}"
    read -ra ticks <<<"${LOOK[ticks]}"
    read -ra rows <<<"${LOOK[invader_rows]}"
    [ ${#red[@]} -gt 0 ] || fail_on_picture "$READING_PICTURE" "no red line on the play field"
    PX_PER_MM=$(most_common_gap "${ticks[@]}")
    [[ $PX_PER_MM =~ ^[345]$ ]] ||
        fail_on_picture "$READING_PICTURE" "the ruler's ticks are $PX_PER_MM pixels apart, not 3, 4 or 5"
    DISTANCE=()
    HEIGHT_ROW=()
    for index in "${!MARKERS[@]}"; do
        column=${MARKERS[index]}
        if [ "$column" -gt "${red[-1]}" ]; then edge=${red[-1]}; else edge=${red[0]}; fi
        zero=""
        for tick in "${ticks[@]}"; do
            if (((tick - edge) ** 2 <= 1)); then
                zero=$tick
                break
            fi
        done
        [ -n "$zero" ] || fail_on_picture "$READING_PICTURE" "no millimetre tick at the red line's edge, column $edge"
        (((column - zero) % PX_PER_MM == 0)) ||
            fail_on_picture "$READING_PICTURE" "the marker in column $column is not on a millimetre tick from the zero in column $zero"
        DISTANCE[column]=$(((column > zero ? column - zero : zero - column) / PX_PER_MM))
        HEIGHT_ROW[column]=${rows[index]}
    done
}

# Prints the most common gap between neighbouring columns: most_common_gap COLUMN...
most_common_gap() {
    local column previous gap best=0 times=()
    [ $# -gt 0 ] || {
        echo 0
        return
    }
    previous=$1
    shift
    for column in "$@"; do
        gap=$((column - previous))
        times[gap]=$((${times[gap]:-0} + 1))
        ((times[gap] > ${times[best]:-0})) && best=$gap
        previous=$column
    done
    echo "$best"
}

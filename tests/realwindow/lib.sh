# What the real-window checks share: an X server of their own, a program folder of their own,
# and waiting with time limits instead of fixed sleeps. Source it with the build folder as $1.

set -euo pipefail

BUILD=$(cd "$1" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pikometron-realwindow-XXXXXX")
XVFB_PID=""
STARTED_PIDS=()

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$WORK/game.err" ]; then
        echo "what the game printed on its error output:" >&2
        cat "$WORK/game.err" >&2
    fi
    exit 1
}

cleanup() {
    local pid
    for pid in "${STARTED_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing (Debian packages: xvfb xdotool x11-utils imagemagick)"
    done
}

# Runs the test until it holds or the seconds run out: until SECONDS COMMAND...
until_true() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts an X server with no screen on the first free display number and points DISPLAY at it.
start_x_server() {
    need Xvfb xdpyinfo
    local number
    for number in $(seq 90 140); do
        [ -e "/tmp/.X$number-lock" ] && continue
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb-$number.log" 2>&1 &
        XVFB_PID=$!
        local deadline=$((SECONDS + 5))
        while is_running "$XVFB_PID" && [ "$SECONDS" -lt "$deadline" ]; do
            if server_answers "$number"; then
                export DISPLAY=":$number"
                return 0
            fi
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    fail "no free display for Xvfb"
}

# Our server answers on the display: another check may have started one on the same number a
# moment earlier, and then ours ends while theirs answers; the lock file names the owner.
server_answers() {
    xdpyinfo -display ":$1" >/dev/null 2>&1 || return 1
    local owner=""
    read -r owner <"/tmp/.X$1-lock" 2>/dev/null || true
    [ "$owner" = "$XVFB_PID" ]
}

# A program folder of our own with the binary and its sounds, so the score file lands there.
make_program_folder() {
    PROGRAM="$WORK/program"
    mkdir -p "$PROGRAM"
    cp "$BUILD/pikometron" "$PROGRAM/"
    cp "$BUILD"/*.wav "$PROGRAM/" 2>/dev/null || true
}

# Starts the game in the background from its folder; the process id lands in GAME_PID.
start_game() {
    (cd "$PROGRAM" && exec ./pikometron) >>"$WORK/game.out" 2>>"$WORK/game.err" &
    GAME_PID=$!
    STARTED_PIDS+=("$GAME_PID")
}

game_windows() {
    xdotool search --name 'ピコメトロン' 2>/dev/null || true
}

has_game_window() {
    [ -n "$(game_windows)" ]
}

# The window that has the keyboard is the given one.
has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

is_running() {
    kill -0 "$1" 2>/dev/null
}

is_ended() {
    ! is_running "$1"
}

# Waits up to the seconds given for the process to end and puts its exit status in STATUS.
wait_for_exit() {
    local pid=$1 limit=$2
    until_true "$limit" is_ended "$pid" || fail "process $pid still runs after $limit s"
    STATUS=0
    wait "$pid" || STATUS=$?
}

# Windows whose name holds the given text.
windows_named() {
    xdotool search --name "$1" 2>/dev/null || true
}

has_window_named() {
    [ -n "$(windows_named "$1")" ]
}

# Takes a screenshot of the window's place on screen into the file and prints how many of its
# pixels have exactly the colour: count_colour WINDOW 'rgb(r,g,b)' FILE
count_colour() {
    local window=$1 colour=$2 file=$3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root "$file"
    convert "$file" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage \
        -fill black +opaque "$colour" -fill white -opaque "$colour" \
        -format '%[fx:round(mean*w*h)]' info:
}

# Clicks the left mouse button at a point of the window's inner area. The pointer is moved there
# first and the click given only once it has arrived, as a hand would.
click_at() {
    xdotool mousemove --sync --window "$1" "$2" "$3"
    xdotool click 1
}

# Starts the game with a stored best score of 0, so that the title's "おわり" is a new record
# for the 300 points, and clicks it; the name entry's window lands in ENTRY.
open_name_entry() {
    make_program_folder
    printf '0\r\nx\r\n' >"$PROGRAM/Z_Pik.dat"
    start_game
    until_true 30 has_game_window || fail "no title window appeared"
    local title
    title=$(game_windows | head -n 1)
    until_true 15 has_focus "$title" || fail "the title did not get the keyboard"
    # "おわり" lies at 375,6 to 455,32 in the title's inner area.
    click_at "$title" 415 19
    until_true 15 name_entry_is_alone || fail "the name entry did not take the title's place"
    ENTRY=$(xdotool search --onlyvisible --pid "$GAME_PID" | head -n 1)
}

# The name entry has no caption; once the title has closed it is the game's only window.
name_entry_is_alone() {
    ! has_game_window && [ "$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l)" = 1 ]
}

# What the real-window checks share: an X server of their own, a program folder of their own,
# and waiting with time limits instead of fixed sleeps. Source it with the build folder as $1.
# With PIKO_WINDOW_MANAGER set (metacity, say), that window manager runs on the X server too,
# as on a child's desktop.

set -euo pipefail

BUILD=$(cd "$1" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pikometron-realwindow-XXXXXX")
XVFB_PID=""
STARTED_PIDS=()
# The game runs as whoever runs the check, unless the check names another user with run_game_as;
# a command put after "${AS_GAME_USER[@]}" then runs as that user too.
GAME_USER=""
AS_GAME_USER=()

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$WORK/game.err" ]; then
        echo "what the game printed on its error output:" >&2
        cat "$WORK/game.err" >&2
    fi
    if [ -n "${PIKO_WINDOW_MANAGER:-}" ] && [ -s "$WORK/$PIKO_WINDOW_MANAGER.log" ]; then
        echo "what $PIKO_WINDOW_MANAGER printed:" >&2
        cat "$WORK/$PIKO_WINDOW_MANAGER.log" >&2
    fi
    exit 1
}

# Ends everything the check started, then removes its folder. The check's exit status stays as
# its own assertions left it: nothing in the clean-up may turn a pass into a failure.
cleanup() {
    local status=$?
    set +e
    end_check_processes
    remove_work_folder
    exit "$status"
}
trap cleanup EXIT

# Asks the check's processes to end and waits for them, up to 5 s; what still runs then is
# killed, and waited for up to 2 s more. Only once they have all ended is it safe to remove the
# folder they write in: fcitx5, say, still writes in its home while it shuts down.
end_check_processes() {
    CHECK_PIDS=("${STARTED_PIDS[@]}")
    [ -z "$XVFB_PID" ] || CHECK_PIDS+=("$XVFB_PID")
    [ "${#CHECK_PIDS[@]}" -gt 0 ] || return 0
    signal_check_processes TERM 5 && return 0
    signal_check_processes KILL 2 && return 0
    echo "note: processes of the check still run after KILL: ${RUNNING[*]}" >&2
}

# Sends the signal to each process of the check, and to each that appears meanwhile, then looks
# every 50 ms until none runs or the seconds run out. Most of them are not the check's children,
# so they cannot be waited for; each look reads the process table instead, which also shows
# what they spawned as they shut down: signal_check_processes SIGNAL SECONDS
signal_check_processes() {
    local signal=$1 deadline pid
    local -A signalled=()
    deadline=$(($(now_ms) + $2 * 1000))
    while find_check_processes && [ "${#RUNNING[@]}" -gt 0 ]; do
        for pid in "${RUNNING[@]}"; do
            [ -z "${signalled[$pid]:-}" ] || continue
            kill -s "$signal" "$pid" 2>/dev/null
            signalled[$pid]=1
        done
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Puts in RUNNING the processes of the check that still run, and adds them to CHECK_PIDS: those
# it started, and every process whose parent, process group or session is one of them. Parents
# alone would miss some: the session bus forks into the background in a session of its own, and
# the services it starts on demand (ibus-portal, say) are handed to the system's first process
# as their parent; ibus-daemon leads a process group of its own with its engines in it. Groups
# and sessions led by the check's processes hold nothing else, and the check itself, ctest above
# it and other checks running beside it are in none of them. CHECK_PIDS keeps the processes that
# have ended too, so that what they leave behind is still known by its group or session. A
# process that has ended but was not yet reaped by its parent counts as ended: it holds no files
# and no signal can end it further.
find_check_processes() {
    local found pid state
    found=$(ps -e -o pid=,ppid=,pgid=,sid=,stat= | awk -v known="${CHECK_PIDS[*]}" '
        BEGIN { split(known, pids, " "); for (i in pids) ours[pids[i]] = "ended" }
        { pid[NR] = $1; parent[NR] = $2; group[NR] = $3; session[NR] = $4; state[NR] = $5 }
        END {
            do {
                grew = 0
                for (i = 1; i <= NR; i++)
                    if (!(pid[i] in ours) && (parent[i] in ours || group[i] in ours || session[i] in ours)) {
                        ours[pid[i]] = "ended"
                        grew = 1
                    }
            } while (grew)
            for (i = 1; i <= NR; i++)
                if (pid[i] in ours && state[i] !~ /^Z/) ours[pid[i]] = "runs"
            for (p in ours) print p, ours[p]
        }')
    CHECK_PIDS=()
    RUNNING=()
    while read -r pid state; do
        CHECK_PIDS+=("$pid")
        [ "$state" != runs ] || RUNNING+=("$pid")
    done <<<"$found"
}

# Removes the check's folder. Should something be left there after all, the error output names
# it in one line, and the check's verdict stands.
remove_work_folder() {
    rm -rf "$WORK" 2>/dev/null && return 0
    echo "note: could not remove all of $WORK; left: $(find "$WORK" -mindepth 1 \( ! -type d -o -empty \) \
        2>/dev/null | head -n 5 | tr '\n' ' ')" >&2
}

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing (Debian packages: xvfb xdotool x11-utils imagemagick metacity)"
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
        # Without -noreset the server starts afresh each time its last client leaves, as the
        # first look at it does, and a window manager or game connecting in that moment is
        # refused; a busy machine makes that moment long.
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >"$WORK/xvfb-$number.log" 2>&1 &
        XVFB_PID=$!
        local deadline=$((SECONDS + 5))
        while is_running "$XVFB_PID" && [ "$SECONDS" -lt "$deadline" ]; do
            if server_answers "$number"; then
                export DISPLAY=":$number"
                start_window_manager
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

# Starts the window manager that PIKO_WINDOW_MANAGER names, if any, and waits until it has
# taken over the screen.
start_window_manager() {
    local manager=${PIKO_WINDOW_MANAGER:-}
    [ -n "$manager" ] || return 0
    need "$manager" xprop
    [ "$manager" != xfwm4 ] || start_settings_bus
    "$manager" --replace >"$WORK/$manager.log" 2>&1 &
    STARTED_PIDS+=("$!")
    until_true 15 window_manager_runs || fail "$manager did not take over the display"
}

# xfwm4 reads its settings from xfconf, over a D-Bus session bus, and ends without them. It gets
# a bus of the check's own, and xfconf keeps what it writes in the check's folder. The bus goes
# with the check, and xfconf with the bus; GTK's accessibility bus, which nothing here needs,
# would outlive both, so it is not started.
start_settings_bus() {
    export XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache" NO_AT_BRIDGE=1
    start_session_bus
}

# A session bus of the check's own, which the programs it starts and the game use. It forks into
# the background, so the clean-up finds it by the process id it prints.
start_session_bus() {
    need dbus-daemon
    local bus
    bus=$("${AS_GAME_USER[@]}" dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        fail "no D-Bus session bus (Debian package: dbus)"
    export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
    STARTED_PIDS+=("${bus##*$'\n'}")
}

window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Our server answers on the display: another check may have started one on the same number a
# moment earlier, and then ours ends while theirs answers; the lock file names the owner.
server_answers() {
    xdpyinfo -display ":$1" >/dev/null 2>&1 || return 1
    local owner=""
    read -r owner <"/tmp/.X$1-lock" 2>/dev/null || true
    [ "$owner" = "$XVFB_PID" ]
}

# From now on the game runs as the user named, and so does each command put after
# "${AS_GAME_USER[@]}": run_game_as USER
run_game_as() {
    need setpriv
    GAME_USER=$1
    AS_GAME_USER=(setpriv --reuid="$1" --regid="$(id -g "$1")" --clear-groups --)
    # The user finds its way to the program folder and its own home in the check's folder.
    chmod 755 "$WORK"
    # The leak checker of a sanitised build reads its list of known leaks as that user.
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[1]}" "$WORK/lsan-suppressions.txt"
        LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$WORK/lsan-suppressions.txt}
    fi
}

# A program folder of our own with the binary and its sounds, so the score file lands there.
make_program_folder() {
    PROGRAM="$WORK/program"
    mkdir -p "$PROGRAM"
    cp "$BUILD/pikometron" "$PROGRAM/"
    cp "$BUILD"/*.wav "$PROGRAM/" 2>/dev/null || true
}

# Stores a best score in the program folder's Z_Pik.dat before the game starts: 0 makes any
# score a new record, 99999 none that a check reaches: store_best_score SCORE
store_best_score() {
    printf '%s\r\nx\r\n' "$1" >"$PROGRAM/Z_Pik.dat"
}

# Starts the game in the background from its folder, by the binary's name if one is given; the
# process id lands in GAME_PID: start_game [BINARY_NAME]
start_game() {
    local binary=${1:-pikometron}
    # The game writes its score file as the user it runs as.
    [ -z "$GAME_USER" ] || chown -R "$GAME_USER" "$PROGRAM"
    (cd "$PROGRAM" && exec "${AS_GAME_USER[@]}" "./$binary") >>"$WORK/game.out" 2>>"$WORK/game.err" &
    GAME_PID=$!
    STARTED_PIDS+=("$GAME_PID")
}

# Starts the game as start_game does, with the library given loaded into it by LD_PRELOAD:
# start_game_with_library LIBRARY
start_game_with_library() {
    need ldd
    [ -f "$1" ] || fail "no library to load into the game at $1"
    local preload=$1 asan_runtime
    # The address sanitizer's runtime refuses to start unless it is the first library loaded.
    asan_runtime=$(ldd "$PROGRAM/pikometron" | awk '/libasan/ {print $3}')
    [ -z "$asan_runtime" ] || preload="$asan_runtime $preload"
    LD_PRELOAD=$preload start_game
}

game_windows() {
    windows_named 'ピコメトロン'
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

# Windows whose name holds the given text. A search that meets a window while it is being
# destroyed fails with an X error and finds nothing, which happens often while screens hand
# over; such a search is made again, and nothing found counts only from a clean search.
windows_named() {
    local attempt found
    for attempt in 1 2 3 4 5; do
        if found=$(xdotool search --name "$1" 2>"$WORK/search.err") || [ ! -s "$WORK/search.err" ]; then
            [ -z "$found" ] || echo "$found"
            return 0
        fi
        sleep 0.05
    done
}

# Waits up to the seconds given for a window whose name holds the text, and sets WINDOW to it.
await_window() {
    local limit=$1 text=$2
    WINDOW=""
    window_found() {
        WINDOW=$(windows_named "$text" | head -n 1)
        [ -n "$WINDOW" ]
    }
    until_true "$limit" window_found
}

has_window_named() {
    [ -n "$(windows_named "$1")" ]
}

# Sets X, Y, WIDTH and HEIGHT to the place and size of the window's inner area on screen. Under
# a window manager the window lies inside a frame of the manager's, so its place is asked of the
# X server itself rather than of xdotool, which reports the frame's.
inner_geometry() {
    local info
    info=$(xwininfo -id "$1") || fail "window $1 is gone"
    X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Takes a picture of the window's inner area as it stands on screen. It reads the window itself,
# so no geometry is needed, with or without a window manager's frame around it. A window that is
# not on screen has no picture: there import would wait for a click to choose another window,
# and a window can leave the screen after the look, so import also has a time limit.
window_picture() {
    is_viewable "$1" && timeout 5 import -window "$1" "$2" 2>/dev/null
}

# The window is mapped and so are all its ancestors: it is on screen, if perhaps covered.
is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Runs convert on the part W × H at X,Y of the picture, made white where it has exactly the
# colour and black elsewhere, with the further options given: colour_mask FILE COLOUR W H X Y OPTION...
colour_mask() {
    local file=$1 colour=$2 part="$3x$4+$5+$6"
    shift 6
    convert "$file" -crop "$part" +repage -alpha off -transparent "$colour" -alpha extract -negate "$@"
}

# Prints how many pixels of the picture have exactly the colour, in the part W × H at X,Y:
# pixels_coloured FILE COLOUR W H X Y
pixels_coloured() {
    colour_mask "$@" -format '%[fx:round(mean*w*h)]' info:
}

# Clicks the left mouse button at a point of the window's inner area. The pointer is moved there
# first and the click given only once it has arrived, as a hand would.
click_at() {
    xdotool mousemove --sync --window "$1" "$2" "$3"
    xdotool click 1
}

# The game's windows on screen, one "id<TAB>caption" a line.
shown_windows() {
    local id caption
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        # A window destroyed meanwhile has no caption to give; it is left out.
        caption=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        printf '%s\t%s\n' "$id" "$caption"
    done
}

# A window of the game on screen whose caption matches the pattern and that is none of the
# windows given after it; its id lands in WINDOW: window_shown PATTERN [OTHER...]
window_shown() {
    local pattern=$1 id caption other
    shift
    while IFS=$'\t' read -r id caption; do
        [[ $caption =~ $pattern ]] || continue
        for other in "$@"; do
            [ "$id" = "$other" ] && continue 2
        done
        WINDOW=$id
        return 0
    done < <(shown_windows)
    return 1
}

# Which window has the keyboard, for failure messages.
keyboard_holder() {
    local focused
    focused=$(xdotool getwindowfocus 2>/dev/null) || {
        echo "no window"
        return
    }
    echo "window $focused \"$(xdotool getwindowname "$focused" 2>/dev/null)\""
}

# Milliseconds on the system clock.
now_ms() {
    local micro=${EPOCHREALTIME//[.,]/}
    echo $((micro / 1000))
}

# Waits for a window of the game whose caption matches the pattern, other than those given, and
# then for it to have the keyboard without any click; its id lands in WINDOW. The times are
# printed, so that a window that takes the keyboard late shows in the log:
# await_keyboard WHAT PATTERN [OTHER...]
await_keyboard() {
    local what=$1 pattern=$2 started shown
    shift 2
    started=$(now_ms)
    until_true 30 window_shown "$pattern" "$@" || fail "$what did not open"
    shown=$(now_ms)
    until_true 15 has_focus "$WINDOW" ||
        fail "$what opened as window $WINDOW but did not get the keyboard; $(keyboard_holder) has it"
    echo "$what (window $WINDOW) showed after $((shown - started)) ms and had the keyboard $(($(now_ms) - shown)) ms later"
}

# From the title to a stage's play field by keyboard alone, as a child goes: a function key on
# the title (F1, the first stage, unless another is given), "ＯＫ" on the how-to-play screen and
# "スタート" on the briefing with Return, each window taking the keyboard as it opens. TITLE,
# HOW_TO_PLAY, BRIEFING and FIELD are then their windows:
# open_play_field_by_keyboard [KEY [FIELD_CAPTION_PATTERN]]
open_play_field_by_keyboard() {
    await_keyboard "the title" 'ｽﾀｰﾄ'
    TITLE=$WINDOW
    xdotool key "${1:-F1}"
    await_keyboard "how-to-play" 'よんでね'
    HOW_TO_PLAY=$WINDOW
    # The briefing has the same caption as the how-to-play screen, in a window of its own.
    xdotool key Return
    await_keyboard "the briefing" 'よんでね' "$HOW_TO_PLAY"
    BRIEFING=$WINDOW
    xdotool key Return
    await_keyboard "the play field" "${2:-レベル}"
    FIELD=$WINDOW
}

# Leaves the play field and so ends the game, which must end with status 0. On a bare X server
# Alt+F4 reaches the play field, which ends the game at once. A window manager keeps Alt+F4 for
# itself and closes with it only windows that have a close button, which the play field has not;
# there the way out is "おわり", at 542,434, 90 × 18, in the play field's inner area. That opens
# the name entry instead when the score is a new record, so a check that may hit an invader
# stores a best score out of reach first: leave_play_field FIELD
leave_play_field() {
    if [ -n "${PIKO_WINDOW_MANAGER:-}" ]; then
        click_at "$1" 587 443
    else
        xdotool key alt+F4
    fi
    wait_for_exit "$GAME_PID" 15
    [ "$STATUS" = 0 ] || fail "leaving the play field ended the game with status $STATUS"
}

# Starts the game with a stored best score of 0, so that the title's "おわり" is a new record
# for the 300 points, and clicks it; the name entry's window lands in ENTRY.
open_name_entry() {
    open_title_before_a_record
    leave_title_for_name_entry
}

# Starts the game with a stored best score of 0 and waits for the title to take the keyboard;
# its window lands in TITLE.
open_title_before_a_record() {
    make_program_folder
    store_best_score 0
    start_game
    await_window 30 'ピコメトロン' || fail "no title window appeared"
    TITLE=$WINDOW
    until_true 15 has_focus "$TITLE" || fail "the title did not get the keyboard"
}

# Clicks the title's "おわり", which opens the name entry for the new record; the name entry's
# window lands in ENTRY.
leave_title_for_name_entry() {
    # "おわり" lies at 375,6 to 455,32 in the title's inner area.
    click_at "$TITLE" 415 19
    until_true 15 name_entry_is_alone || fail "the name entry did not take the title's place"
}

# The name entry has no caption; once the title has closed it is the game's only window, and
# ENTRY is then that window.
name_entry_is_alone() {
    local visible
    ! has_game_window || return 1
    visible=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null) || return 1
    [ "$(wc -l <<<"$visible")" = 1 ] && ENTRY=$visible
}

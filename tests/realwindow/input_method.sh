# A Japanese input method for the real-window checks: a session bus of their own, IBus with the
# Anthy engine in hiragana mode, and what SDL needs to find it. Source it after lib.sh and call
# start_input_method once the X server runs, before the game starts.

start_input_method() {
    local tool
    for tool in dbus-daemon dbus-monitor ibus-daemon ibus gsettings; do
        command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages: dbus ibus ibus-anthy)"
    done
    # Everything D-Bus, IBus and the settings keep goes into the check's own folder.
    export HOME="$WORK/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_RUNTIME_DIR="$HOME/run"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # Settings in a plain file that the engine reads when it starts, so no settings service
    # has to run; Anthy starts in Latin mode unless told otherwise.
    export GSETTINGS_BACKEND=keyfile
    gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0 ||
        fail "cannot set Anthy's input mode (Debian package: ibus-anthy)"

    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        fail "no D-Bus session bus (Debian package: dbus)"
    export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
    STARTED_PIDS+=("${bus##*$'\n'}")

    # The engine is a Python program and needs Debian's own Python, which a Python installed
    # elsewhere on PATH may hide.
    PATH="/usr/bin:$PATH" ibus-daemon --panel=disable --emoji-extension=disable \
        --config=disable >"$WORK/ibus.log" 2>&1 &
    STARTED_PIDS+=("$!")
    until_true 30 anthy_is_chosen ||
        fail "IBus cannot switch to Anthy: $(cat "$WORK/ibus-engine.log" "$WORK/ibus.log")"

    # SDL finds IBus through the address file that ibus-daemon writes for this display. It would
    # take IBUS_ADDRESS for the name of that file, so it must not be set.
    unset IBUS_ADDRESS XMODIFIERS
    export SDL_IM_MODULE=ibus
}

# IBus takes a moment to start and to read which engines there are. "ibus engine anthy" ends
# with status 1 even when it switches, so only the engine in use tells.
anthy_is_chosen() {
    ibus engine anthy >"$WORK/ibus-engine.log" 2>&1
    [ "$(ibus engine 2>/dev/null)" = anthy ]
}

# Records, from now on, every place the game gives IBus for the text (where IBus opens its
# conversion list, just below that place).
record_text_places() {
    dbus-monitor --address "$(ibus address)" \
        "type='method_call',interface='org.freedesktop.IBus.InputContext',member='SetCursorLocation'" \
        >"$WORK/text-places.log" 2>&1 &
    STARTED_PIDS+=("$!")
}

# The last place recorded, on the screen: "x y width height".
last_text_place() {
    awk '/member=SetCursorLocation/ { n = 0; place = ""; next }
         $1 == "int32" { place = place (n++ ? " " : "") $2; if (n == 4) last = place }
         END { print last }' "$WORK/text-places.log"
}

# A Japanese input method for the real-window checks: a session bus of their own, IBus with the
# Anthy or the Mozc engine, or fcitx5 with Anthy, in hiragana mode, and what SDL needs to find
# it. Source it after lib.sh and call start_input_method once the X server runs, before the game
# starts.

# Starts the framework and engine named, IBus with Anthy unless told otherwise:
# start_input_method [ibus|ibus-mozc|fcitx5]
start_input_method() {
    INPUT_METHOD=${1:-ibus}
    local tool
    for tool in dbus-daemon dbus-monitor dbus-send; do
        command -v "$tool" >/dev/null || fail "$tool is missing (Debian package: dbus)"
    done
    # Everything D-Bus and the input method keep goes into the check's own folder.
    export HOME="$WORK/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_RUNTIME_DIR="$HOME/run"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # The window in which the conversion list shows, while there is one to show.
    LIST_WINDOW_NAME=""
    case "$INPUT_METHOD" in
    ibus) start_ibus anthy ;;
    ibus-mozc) start_ibus mozc-jp ;;
    fcitx5)
        LIST_WINDOW_NAME='Fcitx5 Input Window'
        start_fcitx5
        ;;
    *) fail "no input method called $INPUT_METHOD" ;;
    esac
}

# IBus with the engine named, in hiragana mode: start_ibus anthy|mozc-jp
start_ibus() {
    local engine=$1 tool
    for tool in ibus-daemon ibus gsettings; do
        command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages: ibus ibus-anthy)"
    done
    case "$engine" in
    anthy) prepare_anthy ;;
    mozc-jp) prepare_mozc ;;
    esac

    start_session_bus

    # Anthy is a Python program and needs Debian's own Python, which a Python installed
    # elsewhere on PATH may hide.
    PATH="/usr/bin:$PATH" "${AS_GAME_USER[@]}" ibus-daemon --panel=disable --emoji-extension=disable \
        --config=disable >"$WORK/ibus.log" 2>&1 &
    STARTED_PIDS+=("$!")
    until_true 30 ibus_engine_is "$engine" ||
        fail "IBus cannot switch to $engine: $(cat "$WORK/ibus-engine.log" "$WORK/ibus.log")"

    # SDL finds IBus through the address file that ibus-daemon writes for this display. It would
    # take IBUS_ADDRESS for the name of that file, so it must not be set.
    unset IBUS_ADDRESS XMODIFIERS
    export SDL_IM_MODULE=ibus
}

# Anthy reads its settings from a plain file when it starts, so no settings service has to run;
# it starts in Latin mode unless told otherwise.
prepare_anthy() {
    export GSETTINGS_BACKEND=keyfile
    gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0 ||
        fail "cannot set Anthy's input mode (Debian package: ibus-anthy)"
}

# Mozc refuses to run as root, so then it runs, with its bus, IBus and the game, as an
# unprivileged user. Its server takes the keys the IBus engine passes on; it is started first,
# so that the first key typed already finds it, and it starts in hiragana mode.
prepare_mozc() {
    local server=/usr/lib/mozc/mozc_server
    [ -x /usr/lib/ibus-mozc/ibus-engine-mozc ] && [ -x "$server" ] ||
        fail "Mozc for IBus is missing (Debian packages: ibus-mozc mozc-server)"
    [ "$(id -u)" != 0 ] || run_game_as nobody
    mkdir -p "$XDG_CONFIG_HOME/mozc"
    # The engine IBus lists comes from this file too, so it names Mozc's usual one.
    cat >"$XDG_CONFIG_HOME/mozc/ibus_config.textproto" <<'EOF'
engines {
  name: "mozc-jp"
  longname: "Mozc"
  layout: "default"
  layout_variant: ""
  layout_option: ""
  rank: 80
}
active_on_launch: True
EOF
    [ -z "$GAME_USER" ] || chown -R "$GAME_USER" "$HOME"
    "${AS_GAME_USER[@]}" "$server" >"$WORK/mozc.log" 2>&1 &
    STARTED_PIDS+=("$!")
    # The server names the socket it listens on in a file of its own once it is ready.
    mozc_server_is_ready() {
        [ -s "$XDG_CONFIG_HOME/mozc/.session.ipc" ]
    }
    until_true 30 mozc_server_is_ready || fail "the Mozc server did not start: $(cat "$WORK/mozc.log")"
}

# IBus takes a moment to start and to read which engines there are. "ibus engine NAME" ends
# with status 1 even when it switches, so only the engine in use tells: ibus_engine_is NAME
ibus_engine_is() {
    "${AS_GAME_USER[@]}" ibus engine "$1" >"$WORK/ibus-engine.log" 2>&1
    [ "$("${AS_GAME_USER[@]}" ibus engine 2>/dev/null)" = "$1" ]
}

# fcitx5 with one group of input methods, the US keyboard and Anthy, in which Anthy is taken as
# soon as a window asks for text. It shows its conversion list in a window of its own on the
# display, as on a desktop.
start_fcitx5() {
    command -v fcitx5 >/dev/null || fail "fcitx5 is missing (Debian packages: fcitx5 fcitx5-anthy)"
    [ -e /usr/share/fcitx5/inputmethod/anthy.conf ] ||
        fail "fcitx5 has no Anthy (Debian package: fcitx5-anthy)"
    local settings="$XDG_CONFIG_HOME/fcitx5"
    mkdir -p "$settings/conf"
    cat >"$settings/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=anthy

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=anthy
Layout=

[GroupOrder]
0=Default
EOF
    # The name of the input method, which fcitx5 shows in the same window as the list when it
    # first takes one, would only get in the way of the check's look at that window.
    cat >"$settings/config" <<'EOF'
[Behavior]
ActiveByDefault=True
ShowInputMethodInformation=False
ShowFirstInputMethodInformation=False
EOF
    cat >"$settings/conf/anthy.conf" <<'EOF'
[General]
InputMode=Hiragana
EOF

    start_session_bus

    fcitx5 >"$WORK/fcitx5.log" 2>&1 &
    STARTED_PIDS+=("$!")
    until_true 30 fcitx5_is_ready || fail "fcitx5 did not start: $(cat "$WORK/fcitx5.log")"

    # What a desktop sets for fcitx5: SDL then speaks to it over D-Bus, not through XIM.
    export SDL_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
}

# fcitx5 answers on the bus where SDL looks for it, and its window for the list is on the display.
fcitx5_is_ready() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Fcitx 2>/dev/null |
        grep -q 'boolean true' &&
        has_window_named "$LIST_WINDOW_NAME"
}

# fcitx5's conversion list is on screen in a window of its own; that window lands in LIST. IBus
# runs here without a panel; Mozc shows its list in a window of its own too, but on a busy
# machine it did not always come within the check's time, so under IBus no list is looked for.
conversion_list_shown() {
    local id
    [ -n "$LIST_WINDOW_NAME" ] || return 1
    for id in $(windows_named "$LIST_WINDOW_NAME"); do
        if is_viewable "$id"; then
            LIST=$id
            return 0
        fi
    done
    return 1
}

# Records, from now on, every place the game gives the input method for the text (where it
# opens its conversion list, just below that place).
record_text_places() {
    local address interface member
    case "$INPUT_METHOD" in
    ibus | ibus-mozc)
        address=$("${AS_GAME_USER[@]}" ibus address)
        interface=org.freedesktop.IBus.InputContext member=SetCursorLocation
        ;;
    fcitx5)
        address=$DBUS_SESSION_BUS_ADDRESS
        interface=org.fcitx.Fcitx.InputContext1 member=SetCursorRect
        ;;
    esac
    "${AS_GAME_USER[@]}" dbus-monitor --address "$address" \
        "type='method_call',interface='$interface',member='$member'" \
        >"$WORK/text-places.log" 2>&1 &
    STARTED_PIDS+=("$!")
}

# The last place recorded, on the screen: "x y width height".
last_text_place() {
    awk '/member=/ { n = 0; place = ""; next }
         $1 == "int32" { place = place (n++ ? " " : "") $2; if (n == 4) last = place }
         END { print last }' "$WORK/text-places.log"
}

# Sets ENTRY_X and ENTRY_Y to the place of the name entry's inner area on the screen, and NAME_X
# and NAME_Y to that of its name label, at 90,98 in that area, 232 × 25: find_name_label ENTRY
find_name_label() {
    inner_geometry "$1"
    ENTRY_X=$X ENTRY_Y=$Y
    NAME_X=$((X + 90)) NAME_Y=$((Y + 98))
}

# The name label's text is 21 pixels tall, so an underline lies on its row 20, about 21 pixels long
# for each kana; the text itself leaves at most a few pixels of that row black. Prints how many
# pixels of that row are black.
underline_pixels() {
    import -window root "$WORK/screen.png"
    convert "$WORK/screen.png" -crop "232x1+$NAME_X+$((NAME_Y + 20))" +repage \
        -colorspace gray -threshold 0 -negate -format '%[fx:round(mean*w*h)]' info:
}

underlined_at_least() {
    [ "$(underline_pixels)" -ge "$1" ]
}

underlined_at_most() {
    [ "$(underline_pixels)" -le "$1" ]
}

# Xvfb's keymap has no Zenkaku_Hankaku, the key of a Japanese keyboard that switches the input
# method on and off; this puts it on the key <FK24>, which that keymap leaves without a symbol.
# fcitx5 loads a keymap afresh when it switches to a keyboard layout, so the key is added just
# before it is pressed.
add_zenkaku_hankaku_key() {
    command -v xkbcomp >/dev/null || fail "xkbcomp is missing (Debian package: x11-xkb-utils)"
    xkbcomp "$DISPLAY" "$WORK/keymap.xkb" 2>"$WORK/xkbcomp.log" || fail "cannot read the keymap"
    awk '/^xkb_symbols/ { symbols = 1 }
         symbols && /^};/ { print "    key <FK24> { [ Zenkaku_Hankaku ] };"; symbols = 0 }
         { print }' "$WORK/keymap.xkb" >"$WORK/zenkaku.xkb"
    xkbcomp "$WORK/zenkaku.xkb" "$DISPLAY" 2>>"$WORK/xkbcomp.log" ||
        fail "cannot load a keymap with Zenkaku_Hankaku: $(cat "$WORK/xkbcomp.log")"
    xkbcomp "$DISPLAY" "$WORK/keymap.xkb" 2>>"$WORK/xkbcomp.log" || fail "cannot read the keymap"
    grep -q Zenkaku_Hankaku "$WORK/keymap.xkb" || fail "the keymap loaded has no Zenkaku_Hankaku"
}

# fcitx5 uses the input method named: fcitx5_uses keyboard-us|anthy
fcitx5_uses() {
    [ "$(fcitx5-remote -n 2>/dev/null)" = "$1" ]
}

# shellcheck shell=bash
# Sourced by the scripts that run something on an X server of their own (bash, with set -eu):
# the start of those servers and their window manager, the polling they share, and the teardown
# that ends everything they started, however the script ends.
#
#   source tests/desktop/x_session.sh
#   fail() { ...; exit 1; }       # the script's own way to report a failure, if it wants one
#                                 # (fail_on_desktop LABEL MESSAGE: with a screen shot and the program's output)
#   require_tools Xvfb openbox xprop
#   x_session_begin NAME          # a private folder $work, the traps and the watchdog
#   start_x [XVFB_ARGUMENT...]    # Xvfb on a free display; exports DISPLAY
#   start_wm [WM]                 # a window manager on it (openbox unless named), once it manages windows
#   start_mutter_xwayland         # or: mutter headless with its own Xwayland; exports DISPLAY
#   start_session_bus             # a session bus of its own; exports its address
#   start_group COMMAND...        # anything else, killed at the end with all it spawns
#
# A helper that cannot start something calls fail with "WHAT exited during start-up: LOG" or
# "WHAT did not come up within Ns: LOG", LOG being the output it wrote so far.

startup_seconds=10
groups=() # process groups to kill, in the order they were started

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# A run's failure on its desktop: what failed under LABEL, a picture of the screen at that moment
# when VK_DESKTOP_SHOT names a file for it, and the program's last words (its output in
# $work/program.log). For the scripts' own fail().
fail_on_desktop() { # LABEL MESSAGE...
    local label=$1
    shift
    echo "FAIL ($label): $*" >&2
    if [ -n "${VK_DESKTOP_SHOT:-}" ] && [ -n "${DISPLAY:-}" ]; then
        import -window root "$VK_DESKTOP_SHOT" 2>/dev/null || true
    fi
    if [ -s "${work:-}/program.log" ]; then
        echo "--- the program's output:" >&2
        tail -n 20 "$work/program.log" >&2
    fi
    exit 1
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (install the packages in tools/deb-packages.txt)"
    done
}

# shellcheck disable=SC2317 # called by the EXIT trap
x_session_teardown() {
    local status=$? i
    trap - EXIT INT TERM HUP
    # The shell's notices of the jobs ended here ("Aborted", "Terminated") would only mix into
    # the script's own last words.
    exec 2>/dev/null
    if [ "${#groups[@]}" -gt 0 ]; then
        # The first process of each group first, so that one that ends its own children can do
        # so in order: mutter, whose Xwayland goes first, leaves its X displays' lock files and
        # sockets behind in /tmp, where every later X server has to step over them.
        for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
            kill -TERM "${groups[i]}" 2>/dev/null || true
        done
        all_ended 2 -p "$(IFS=,; echo "${groups[*]}")"
        # Then what is left of the groups; every group is also a session.
        for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
            kill -TERM -- "-${groups[i]}" 2>/dev/null || true
        done
        all_ended 2 --sid "$(IFS=,; echo "${groups[*]}")"
    fi
    for i in "${groups[@]}"; do
        kill -KILL -- "-$i" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}

# Waits up to SECONDS until none of the processes ps selects with its arguments lives.
# Children whose parent died stay zombies until init reaps them, so only live ones count.
# shellcheck disable=SC2317 # called by the teardown
all_ended() { # SECONDS PS_SELECTION...
    local tries=$(($1 * 20))
    shift
    # shellcheck disable=SC2009 # pgrep cannot leave zombies out
    while ps -o stat= "$@" | grep -qv '^Z'; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 0
        sleep 0.05
    done
}

# Makes the private folder $work (named after NAME), sets the traps that end everything
# started here, and starts the watchdog that does so if this script is killed outright.
x_session_begin() { # NAME
    require_tools setsid ps
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    : >"$work/groups"
    # No session bus but one the script starts (start_session_bus): without an address, the D-Bus
    # library forks a helper to look for one, and under the address sanitizer a child forked while
    # another thread holds the sanitizer's allocator lock never gets it (the ASan build hung there
    # about once in ten starts).
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
    trap x_session_teardown EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    # The watchdog outlives a SIGKILL of this script, which skips the teardown; it then kills
    # every group listed so far and removes the folder.
    # shellcheck disable=SC2016 # the inner script expands its own arguments
    setsid bash -c '
        while kill -0 "$1" 2>/dev/null; do sleep 1; done
        [ -f "$2/groups" ] || exit 0
        while read -r group; do kill -KILL -- "-$group" 2>/dev/null; done <"$2/groups"
        rm -rf "$2"' \
        watchdog "$$" "$work" </dev/null >/dev/null 2>&1 &
    groups+=("$!")
}

# Starts "$@" in the background in a new session, so that it and all it spawns form one
# process group whose id is its pid ($! afterwards): a background child of a script never
# leads a group, so setsid does not fork. Redirections after the call apply to the command.
start_group() {
    setsid "$@" &
    groups+=("$!")
    echo "$!" >>"$work/groups"
}

# Runs "$@" in a group of its own, so that the teardown reaches its whole tree, and ends the
# script with its status; waiting on it in the background keeps the signal traps responsive.
run_as_last_group() {
    start_group "$@"
    local group=${groups[-1]} status
    set +e
    wait "$group"
    status=$?
    set -e
    exit "$status"
}

# The program's window on show with the caption CAPTION, of the process $program_pid.
# shellcheck disable=SC2154 # program_pid is set by the script, once it has started the program
window_named() { xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" | head -n 1; }

# Whether the window is mapped and every window above it in the tree is too.
is_viewable() { xwininfo -id "$1" | grep -q IsViewable; }

# Clicks a point of a window until the condition holds, up to five times: a window that has only
# just been mapped or restored may not take the first click yet.
click_until() {
    local window=$1 x=$2 y=$3 _
    shift 3
    for _ in 1 2 3 4 5; do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        wait_until 1 "$@" && return 0
    done
    return 1
}

# open_menu MAIN: the main screen's picture under "Меню" clicked until the menu is on show and
# mapped; sets menu to its window.
open_menu() {
    click_until "$1" 784 404 window_named "Меню" || fail "the menu did not open"
    menu=$(window_named "Меню")
    wait_until 5 is_viewable "$menu" || fail "the menu was not mapped"
}

# open_dish MENU TRIES X CAPTION: the pointer over the menu's header at X, which opens its panel,
# then down to the panel's first dish, which is clicked; again, up to TRIES times in all, until
# the category screen CAPTION is on show.
open_dish() {
    local _
    for _ in $(seq "$2"); do
        xdotool mousemove --window "$1" "$3" 138
        sleep 0.1
        xdotool mousemove --window "$1" $(($3 + 2)) 142
        sleep 0.1
        xdotool mousemove --window "$1" "$3" 172
        sleep 0.2
        xdotool click 1
        wait_until 2 window_named "$4" && return 0
    done
    return 1
}
# open_first_dish MENU TRIES: the first dish under "Первые блюда", "Суп с морепродуктами".
open_first_dish() { open_dish "$1" "$2" 116 "Первые блюда"; }

# The clock in milliseconds.
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# wait_until [-p PID] SECONDS COMMAND...: runs COMMAND, its output discarded, every 50 ms
# until it succeeds (status 0), the seconds run out (1) or, with -p, the process PID is gone (2).
# The seconds count from the start, however long each run of COMMAND takes.
wait_until() {
    local pid=
    if [ "$1" = -p ]; then
        pid=$2
        shift 2
    fi
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@" >/dev/null 2>&1; do
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            return 2
        fi
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Waits until COMMAND succeeds while the process PID, which writes its output to LOG, runs;
# fails the script, naming it WHAT, if it dies first or does not get there in time.
await_start() { # PID WHAT LOG COMMAND...
    local pid=$1 what=$2 log=$3 status=0
    shift 3
    wait_until -p "$pid" "$startup_seconds" "$@" || status=$?
    case $status in
    0) ;;
    2) fail "$what exited during start-up: $(cat "$log")" ;;
    *) fail "$what did not come up within ${startup_seconds}s: $(cat "$log")" ;;
    esac
}

# True once the file holds a complete line.
has_line() { [ "$(wc -l <"$1")" -ge 1 ]; }

# The X server. With -displayfd it takes a free display and writes its number once it
# accepts connections, which is the readiness signal and keeps parallel runs apart. It never
# resets when its last client leaves: a client connecting during a reset was refused, and a window
# manager started just then exited, once in a few hundred runs.
start_x() { # [XVFB_ARGUMENT...]
    : >"$work/display"
    start_group Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" \
        3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1
    await_start "${groups[-1]}" Xvfb "$work/xvfb.log" has_line "$work/display"
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A session bus on a socket in our own folder, with the runtime folder that Qt and the D-Bus
# clients want (root in CI often has none); exports both addresses.
start_session_bus() {
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    : >"$work/session-bus"
    start_group dbus-daemon --session --nofork --nopidfile --address="unix:dir=$work" \
        --print-address=3 3>"$work/session-bus" </dev/null >"$work/dbus.log" 2>&1
    await_start "${groups[-1]}" "the session bus (dbus-daemon)" "$work/dbus.log" has_line "$work/session-bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# The window manager, as on a desktop: it frames, places and activates the windows. It is up
# once it names its check window on the root window. Those that write settings of their own get
# a home folder of their own; xfwm4 and mutter (GNOME on X11) talk over the session bus.
start_wm() { # [openbox|metacity|mutter|xfwm4|xfwm4-compositing|kwin|icewm|fluxbox]
    local wm=${1:-openbox}
    mkdir -p "$work/home"
    case $wm in
    openbox) start_group openbox --sm-disable ;;
    metacity) start_group env HOME="$work/home" GSETTINGS_BACKEND=memory metacity --no-composite ;;
    mutter)
        start_session_bus
        start_group env HOME="$work/home" GSETTINGS_BACKEND=memory mutter --x11 --replace
        ;;
    xfwm4)
        start_session_bus
        start_group env HOME="$work/home" xfwm4 --compositor=off
        ;;
    xfwm4-compositing)
        start_session_bus
        start_group env HOME="$work/home" xfwm4 --compositor=on
        ;;
    kwin)
        # KDE's KWin on X11. Its global keys come from kglobalaccel, which the session bus starts
        # on demand with the bus's activation environment: without DISPLAY there it aborts. A
        # fresh KWin binds no key at all, so its settings are seeded with KDE's defaults for the
        # keys the runs type.
        start_session_bus
        mkdir -p "$work/home/.config"
        cat >"$work/home/.config/kglobalshortcutsrc" <<'SHORTCUTS'
[kwin]
Window Close=Alt+F4,Alt+F4,Close Window
Window Minimize=Meta+PgDown,Meta+PgDown,Minimize Window
Walk Through Windows=Alt+Tab,Alt+Tab,Walk Through Windows
SHORTCUTS
        HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" dbus-update-activation-environment \
            DISPLAY HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb >/dev/null 2>&1 ||
            fail "the session bus did not take the activation environment"
        start_group env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb \
            KWIN_COMPOSE=N kwin_x11 --replace
        ;;
    icewm) start_group env HOME="$work/home" icewm ;;
    fluxbox) start_group env HOME="$work/home" fluxbox ;;
    *) fail "no such window manager: $wm" ;;
    esac </dev/null >"$work/$wm.log" 2>&1
    await_start "${groups[-1]}" "$wm" "$work/$wm.log" wm_ready
}

# GNOME's mutter as a headless Wayland compositor with its own Xwayland, in place of Xvfb and a
# window manager: it picks a free X display and names it in its log; exports DISPLAY and the
# XAUTHORITY it made.
start_mutter_xwayland() {
    start_session_bus
    mkdir -p "$work/home"
    start_group env HOME="$work/home" GSETTINGS_BACKEND=memory mutter --headless --wayland \
        --virtual-monitor 1280x1024 --wayland-display "vk-mutter-$$" </dev/null >"$work/mutter.log" 2>&1
    await_start "${groups[-1]}" mutter "$work/mutter.log" grep -q 'Using public X11 display' "$work/mutter.log"
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter.log" | head -n 1)
    XAUTHORITY=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
    export DISPLAY XAUTHORITY
    await_start "${groups[-1]}" mutter "$work/mutter.log" wm_ready
}

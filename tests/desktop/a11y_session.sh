#!/usr/bin/env bash
# Runs one command inside a private desktop session that a screen reader could use: its own
# Xvfb (on a display it picks itself) managed by openbox, its own D-Bus session bus, and the
# accessibility bus with its registry from at-spi2-core.
#
#   a11y_session.sh COMMAND [ARGUMENT...]
#
# The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR,
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, QT_QPA_PLATFORM=xcb and SDL_AUDIODRIVER=dummy. Clients
# find the accessibility bus through the session bus (and the AT_SPI_BUS property of the X
# root window); AT_SPI_BUS_ADDRESS stays unset on purpose, as Qt 6.4 reads it in a way that
# never switches its bridge on.
#
# Exits with the command's status, or with 1, without running the command, when the X
# server, the window manager, the session bus, the accessibility bus or its registry does not
# come up. Works as root with no display and no sound card. Everything it starts runs in
# process groups of its own, killed when it ends however it ends; a watchdog kills them if
# this script is killed outright.
set -euo pipefail

bus_launcher=/usr/libexec/at-spi-bus-launcher
startup_seconds=10

if [ "$#" -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi

fail() {
    echo "a11y_session: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/a11y-session.XXXXXX")
groups=() # process groups to kill, in the order they were started

# shellcheck disable=SC2317 # called by the EXIT trap
teardown() {
    local status=$? i
    trap - EXIT INT TERM HUP
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
        kill -TERM -- "-${groups[i]}" 2>/dev/null || true
    done
    # Every group is also a session. Children whose parent died stay zombies until init
    # reaps them, so only live processes count here.
    for _ in $(seq 40); do
        [ "${#groups[@]}" -gt 0 ] || break
        # shellcheck disable=SC2009 # pgrep cannot leave zombies out
        ps -o stat= --sid "$(IFS=,; echo "${groups[*]}")" | grep -qv '^Z' || break
        sleep 0.05
    done
    for i in "${groups[@]}"; do
        kill -KILL -- "-$i" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}
trap teardown EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Starts "$@" in a new session, so that it and all it spawns form one process group whose id
# is its pid: a background child of a script never leads a group, so setsid does not fork.
start_group() {
    setsid "$@" &
    groups+=("$!")
}

# Waits until the file $1 holds a complete line; fails when the process $3 ($2) dies first
# or the start-up time runs out, showing its log $4.
wait_for_line() {
    local file=$1 what=$2 pid=$3 log=$4 tries=$((startup_seconds * 20))
    while [ "$(wc -l <"$file")" -lt 1 ]; do
        kill -0 "$pid" 2>/dev/null || fail "$what exited during start-up: $(cat "$log")"
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "$what did not come up within ${startup_seconds}s: $(cat "$log")"
        sleep 0.05
    done
}

for tool in Xvfb openbox xprop dbus-daemon dbus-send setsid ps "$bus_launcher"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (install the packages in tools/deb-packages.txt)"
done

# The X server. With -displayfd it takes a free display and writes its number once it
# accepts connections, which is the readiness signal and keeps parallel runs apart.
: >"$work/display"
start_group Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1
wait_for_line "$work/display" "Xvfb" "${groups[-1]}" "$work/xvfb.log"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# The window manager, as on a desktop: it frames, places and activates the windows. It is up
# once it names its check window on the root window.
start_group openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1
wm=${groups[-1]}
for ((tries = startup_seconds * 20; ; tries--)); do
    kill -0 "$wm" 2>/dev/null || fail "openbox exited during start-up: $(cat "$work/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    [ "$tries" -gt 0 ] || fail "openbox did not come up within ${startup_seconds}s: $(cat "$work/openbox.log")"
    sleep 0.05
done

# Qt and the D-Bus clients want a runtime directory; root in CI often has none.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# The session bus, on a socket in our own directory, printing its address once it listens.
: >"$work/session-bus"
start_group dbus-daemon --session --nofork --nopidfile --address="unix:dir=$work" \
    --print-address=3 3>"$work/session-bus" </dev/null >"$work/dbus.log" 2>&1
wait_for_line "$work/session-bus" "the session bus (dbus-daemon)" "${groups[-1]}" "$work/dbus.log"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus launcher; GSettings stays in memory so that it starts no dconf. Its
# name is awaited with NameHasOwner: calling org.a11y.Bus before the launcher owns it would
# make the session bus start a second launcher from its service file.
start_group env GSETTINGS_BACKEND=memory "$bus_launcher" --launch-immediately --a11y=1 \
    </dev/null >"$work/at-spi-bus.log" 2>&1
launcher=${groups[-1]}
a11y_address=
for _ in $(seq $((startup_seconds * 20))); do
    kill -0 "$launcher" 2>/dev/null ||
        fail "at-spi-bus-launcher exited during start-up: $(cat "$work/at-spi-bus.log")"
    if dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; then
        a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress | tr -d ' ')
        break
    fi
    sleep 0.05
done
[ -n "$a11y_address" ] ||
    fail "the accessibility bus did not come up within ${startup_seconds}s: $(cat "$work/at-spi-bus.log")"

# The accessibility bus starts the registry on demand; asking it for the desktop's child
# count starts it and waits until it answers, so that no client races its start-up.
dbus-send --bus="$a11y_address" --print-reply --reply-timeout=$((startup_seconds * 1000)) \
    --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
    org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:ChildCount \
    >/dev/null 2>"$work/registry.log" ||
    fail "the accessibility registry (at-spi2-registryd) does not answer: $(cat "$work/registry.log")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export GSETTINGS_BACKEND=memory

# The command runs in a group of its own too, so that the teardown reaches its whole tree;
# waiting on it in the background keeps the signal traps responsive.
start_group "$@"
command_group=${groups[-1]}

# The watchdog: if this script vanishes without its teardown (SIGKILL), it kills the groups.
# shellcheck disable=SC2016 # the inner script expands its own arguments
setsid bash -c '
    script=$1
    shift
    while kill -0 "$script" 2>/dev/null; do sleep 1; done
    for group in "$@"; do kill -KILL -- "-$group" 2>/dev/null; done' \
    watchdog "$$" "${groups[@]}" </dev/null >/dev/null 2>&1 &
groups+=("$!")

set +e
wait "$command_group"
status=$?
set -e
exit "$status"

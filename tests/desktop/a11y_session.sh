#!/usr/bin/env bash
# Runs one command inside a private desktop session that a screen reader could use: its own
# Xvfb (on a display it picks itself) managed by openbox, its own D-Bus session bus, and the
# accessibility bus with its registry from at-spi2-core.
#
#   a11y_session.sh COMMAND [ARGUMENT...]
#
# The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR,
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, QT_QPA_PLATFORM=xcb and VKUSNELLA_AUDIO_DEVICE=null. Clients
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

if [ "$#" -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

fail() {
    echo "a11y_session: $*" >&2
    exit 1
}

require_tools Xvfb openbox xprop dbus-daemon dbus-send "$bus_launcher"
x_session_begin a11y-session

# With -noreset the server keeps its state, the root window's properties among them, when its
# last client leaves.
start_x -noreset
start_wm openbox

start_session_bus

# The accessibility bus launcher; GSettings stays in memory so that it starts no dconf. Its
# name is awaited with NameHasOwner: calling org.a11y.Bus before the launcher owns it would
# make the session bus start a second launcher from its service file.
# shellcheck disable=SC2317 # called by await_start
a11y_bus_owned() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
start_group env GSETTINGS_BACKEND=memory "$bus_launcher" --launch-immediately --a11y=1 \
    </dev/null >"$work/at-spi-bus.log" 2>&1
await_start "${groups[-1]}" at-spi-bus-launcher "$work/at-spi-bus.log" a11y_bus_owned
a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
[ -n "$a11y_address" ] || fail "the accessibility bus has no address: $(cat "$work/at-spi-bus.log")"

# The accessibility bus starts the registry on demand; asking it for the desktop's child
# count starts it and waits until it answers, so that no client races its start-up.
dbus-send --bus="$a11y_address" --print-reply --reply-timeout=$((startup_seconds * 1000)) \
    --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
    org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:ChildCount \
    >/dev/null 2>"$work/registry.log" ||
    fail "the accessibility registry (at-spi2-registryd) does not answer: $(cat "$work/registry.log")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb VKUSNELLA_AUDIO_DEVICE=null
export GSETTINGS_BACKEND=memory

run_as_last_group "$@"

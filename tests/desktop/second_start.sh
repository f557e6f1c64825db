#!/usr/bin/env bash
# A second start of the program while it runs, on a real X server under a window manager, with a
# session bus and a sound server of the run's own:
#   handed-over  the copy that runs shows its menu, behind another program that the user clicked
#                last; a start launched after that click (its DESKTOP_STARTUP_ID names the time)
#                ends with status 0, shows nothing and plays nothing, and the menu comes to the
#                front with the focus; its start-up notification is ended by the copy that runs.
#                Then the same with the menu minimised.
#   stopped      the copy that runs is stopped (SIGSTOP): the second start runs on its own, its
#                main screen at most the bus deadline (1 s) and a margin later than a start
#                without a bus, and plays.
#   no-bus       without a session bus each start runs on its own, as two copies.
# Usage: second_start.sh WINDOW_MANAGER CASE PROGRAM DATA_FOLDER
set -euo pipefail

wm=$1
case_name=$2
program=$(realpath "$3")
data=$(realpath "$4")
here=$(dirname "${BASH_SOURCE[0]}")

# shellcheck source=x_session.sh
source "$here/x_session.sh"

fail() {
    echo "FAIL ($wm, $case_name): $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log"):" && tail -n 15 "$log"; } >&2
    done
    exit 1
}

require_tools Xvfb "$wm" xdotool xprop xwininfo xev xmessage pulseaudio pactl dbus-daemon /usr/bin/python3
x_session_begin "second-start-$wm-$case_name"
start_x
start_wm "$wm"
# mutter and xfwm4 came with a session bus of their own; the others get one here.
if [ "$case_name" = no-bus ]; then
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
elif [ "$DBUS_SESSION_BUS_ADDRESS" = "unix:path=$work/no-session-bus" ]; then
    start_session_bus
fi
cp -r "$data" "$work/data"

# A PulseAudio server of the run's own, with one sink that goes nowhere.
export PULSE_SERVER="unix:$work/pulse"
mkdir -p "$work/pulse-home"
start_group env HOME="$work/pulse-home" XDG_RUNTIME_DIR="$work/pulse-home" pulseaudio -n --daemonize=no \
    --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    -L "module-native-protocol-unix socket=$work/pulse auth-anonymous=1" -L module-null-sink \
    </dev/null >"$work/pulseaudio.log" 2>&1
await_start "${groups[-1]}" "the sound server (pulseaudio)" "$work/pulseaudio.log" pactl info
streams() { pactl list short sink-inputs | wc -l; }
streams_are() { [ "$(streams)" -eq "$1" ]; }
# Whether a process plays: it has a stream of its own.
plays() { pactl list sink-inputs | grep -qxF "		application.process.id = \"$1\""; }

# The start-up notification messages on the root window, one a line.
start_group /usr/bin/python3 "$here/startup_messages.py" </dev/null >"$work/startup.log" 2>&1
await_start "${groups[-1]}" "the start-up notification listener" "$work/startup.log" has_line "$work/startup.log"

# Starts a copy in the data folder; sets pid.
start_copy() { # LOG ENVIRONMENT...
    local log=$1
    shift
    start_group env -C "$work/data" QT_QPA_PLATFORM=xcb VKUSNELLA_AUDIO_DEVICE=pulse "$@" "$program" \
        </dev/null >"$log" 2>&1
    pid=${groups[-1]}
}
window_of() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" | head -n 1 | grep .; }
# The program's top-level windows on show, by their owners' process ids: "PID" once per process.
owners() {
    local window
    for window in $(xdotool search --all --onlyvisible --classname '^vkusnella$'); do
        xprop -id "$window" _NET_WM_PID | awk '{print $3}'
    done | sort -u
}
wm_state() { xprop -id "$1" WM_STATE | awk '/window state:/ {print $3}'; }
is_active() { [ "$(xdotool getwindowfocus)" = "$(($1))" ]; }
is_minimised() { [ "$(wm_state "$1")" = Iconic ]; }
in_front() { [ "$(wm_state "$1")" = Normal ] && is_active "$1"; }
not_in_front() {
    echo "state $(wm_state "$1"), the focus on $(printf 0x%x "$(xdotool getwindowfocus)") instead of $(printf 0x%x "$1")"
}

# The reference for a start that waits on a stopped copy: one that finds no bus at all.
if [ "$case_name" = stopped ]; then
    start_copy "$work/reference.log" DBUS_SESSION_BUS_ADDRESS=disabled:
    started=$(now_ms)
    wait_until -p "$pid" 20 window_of "$pid" "Главная" || fail "the reference start showed no main screen"
    reference=$(($(now_ms) - started))
    kill -TERM "$pid"
    wait_until 5 streams_are 0 || fail "the reference start's music went on after it ended:"
fi

# The first copy, its music playing.
start_copy "$work/first.log"
first=$pid
wait_until 20 window_of "$first" "Главная" || fail "the first copy showed no main screen"
main=$(window_of "$first" "Главная")
wait_until 10 streams_are 1 || fail "the first copy plays $(streams) streams, not one"

if [ "$case_name" = stopped ] || [ "$case_name" = no-bus ]; then
    [ "$case_name" = stopped ] && kill -STOP "$first"
    start_copy "$work/second.log"
    started=$(now_ms)
    second=$pid
    wait_until -p "$second" 20 window_of "$second" "Главная" || fail "the second start showed no main screen"
    shown=$(($(now_ms) - started))
    if [ "$case_name" = stopped ]; then
        limit=$((reference + 1000 + 500))
        [ "$shown" -le "$limit" ] ||
            fail "the second start's main screen came after $shown ms, later than $limit ms (without a bus: $reference ms)"
        grep -q 'the copy already running did not answer within 1000 ms' "$work/second.log" ||
            fail "the second start did not say that the copy running does not answer"
    fi
    wait_until 10 plays "$second" || fail "the second start does not play"
    [ "$case_name" = stopped ] && kill -CONT "$first"
    [ "$(owners | wc -l)" -eq 2 ] || fail "the windows on show belong to $(owners | wc -l) processes, not two"
    kill -TERM "$second"
    echo "PASS ($wm, $case_name): the second start ran on its own, its main screen after $shown ms${reference:+ (without a bus: $reference ms)}"
    exit 0
fi

# The menu in front, then another program clicked by the user.
for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$main" 784 404 click 1
    wait_until 1 window_of "$first" "Меню" && break
done
menu=$(window_of "$first" "Меню") || fail "the menu did not open"
start_group xmessage -name other -geometry 400x120+700+800 "another program" </dev/null >/dev/null 2>&1
wait_until 5 sh -c "xdotool search --all --onlyvisible --classname '^other\$' | grep -q ." || fail "xmessage did not start"
other=$(xdotool search --all --onlyvisible --classname '^other$' | head -n 1)

# The X server's clock, as a launcher reads it from the user's click: the time of a change of a
# property of the other program's window (one of the root window's would reach the copy that
# runs as well, and bring its own clock up to date).
start_group xev -id "$other" -event property </dev/null >"$work/xev.log" 2>&1
wait_until 5 grep -q . "$work/xev.log" || true
sleep 0.3
server_time() { # TAG
    xprop -id "$other" -f "VK_CLOCK_$1" 8s -set "VK_CLOCK_$1" "$1"
    wait_until 5 grep -q "(VK_CLOCK_$1), time" "$work/xev.log" || fail "no time from the X server"
    sed -n "s/.*(VK_CLOCK_$1), time \([0-9]*\),.*/\1/p" "$work/xev.log" | head -n 1
}
# The user clicks the other program, then types in it: a program notes the time of its user's
# last key in _NET_WM_USER_TIME, which the window manager weighs a request for the focus against
# (the root window shows nothing of it).
use_other() { # TAG
    xdotool mousemove --window "$other" 100 60 click 1
    wait_until 5 is_active "$other" || fail "the other program did not take the focus"
    xprop -id "$other" -f _NET_WM_USER_TIME 32c -set _NET_WM_USER_TIME "$(server_time "typed-$1")"
    sleep 0.3
}

# Starts the program again as a launcher does, after the user's last click; it must end at once,
# having shown nothing and played nothing, the first copy's menu in front.
second_start() { # WHAT
    local id started took status=0 watcher
    id="vk-test-$1-$$_TIME$(server_time "$1")"
    started=$(now_ms)
    : >"$work/second-windows"
    : >"$work/second-streams"
    start_copy "$work/second.log" DESKTOP_STARTUP_ID="$id"
    watcher=$pid
    # What the start shows or plays while it runs.
    while kill -0 "$watcher" 2>/dev/null; do
        xdotool search --all --pid "$watcher" >>"$work/second-windows" 2>/dev/null || true
        streams >>"$work/second-streams"
        [ $(($(now_ms) - started)) -lt 5000 ] || fail "$1: the second start still runs after 5 s"
        sleep 0.02
    done
    wait "$watcher" || status=$?
    took=$(($(now_ms) - started))
    [ "$status" -eq 0 ] || fail "$1: the second start ended with status $status"
    [ "$took" -lt 5000 ] || fail "$1: the second start took $took ms"
    [ ! -s "$work/second.log" ] || fail "$1: the second start said: $(cat "$work/second.log")"
    [ ! -s "$work/second-windows" ] || fail "$1: the second start made windows"
    ! grep -qv '^1$' "$work/second-streams" || fail "$1: the second start played"
    wait_until 5 in_front "$menu" || fail "$1: the menu did not come to the front: $(not_in_front "$menu")"
    wait_until 5 grep -qxF "$(printf 0x%x "$menu") remove: ID=$id" "$work/startup.log" ||
        fail "$1: the menu did not end the launch's start-up notification: $(cat "$work/startup.log")"
    sleep 1
    [ "$(streams)" -eq 1 ] || fail "$1: $(streams) streams play after the second start, not one"
    [ "$(owners)" = "$first" ] || fail "$1: windows on show belong to $(owners | tr '\n' ' ') rather than the first copy alone"
    kill -0 "$first" || fail "$1: the first copy ended"
    echo "$wm: $1: the second start ended in $took ms, the menu in front" >&2
}

use_other behind
second_start behind

xdotool windowminimize "$menu"
wait_until 5 is_minimised "$menu" || fail "the menu did not minimise"
use_other minimised
second_start minimised

kill -TERM "$first"
echo "PASS ($wm, $case_name): the second start handed over to the copy running, its menu in front"

#!/usr/bin/env bash
# The program on a real X server (Xvfb with openbox) with a session bus, or an accessibility bus,
# that accepts connections but does not answer, as hung desktops have them:
#   healthy         a dbus-daemon of the session's own: the main screen comes as usual, and the
#                   program says nothing about the bus;
#   silent-socket   a socket that accepts and never answers (socat), as the session bus;
#   stopped-daemon  the session's dbus-daemon stopped with SIGSTOP;
#   late-daemon     the same, continued 2 s after the program starts;
#   silent-a11y     a healthy session bus, and the silent socket as AT_SPI_BUS_ADDRESS;
#   signal-silent   the silent socket, and SIGTERM 300 ms after the start.
# Each of the hung ones gets the main screen, drawn, at most the bus deadline (1 s) and a margin
# later than a start with no bus at all, and one line on stderr that the bus does not answer; the
# late daemon a second line once it answers. Each run ends on SIGTERM with status 0 within 1 s.
# Usage: bus_session.sh CASE PROGRAM DATA_FOLDER
set -euo pipefail

case_name=$1
program=$(realpath "$2")
data=$(realpath "$3")

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

require_tools Xvfb openbox xdotool socat dbus-daemon import identify
x_session_begin bus-session
# shellcheck disable=SC2119 # no arguments for the X server
start_x
start_wm openbox
cp -r "$data" "$work/data"

deadline_ms=1000
margin_ms=500

# A socket at PATH that takes every connection and never says a word on it.
start_silent_socket() { # PATH
    start_group socat "UNIX-LISTEN:$1,fork" EXEC:'sleep 1000' </dev/null >"$work/socat.log" 2>&1
    await_start "${groups[-1]}" socat "$work/socat.log" test -S "$1"
}

main_screen() { xdotool search --all --onlyvisible --pid "$1" --name '^Главная$' | head -n 1 | grep .; }

# Starts the program with the given environment changes; sets program_pid and started (ms).
start_program() { # LOG ENVIRONMENT...
    local log=$1
    shift
    started=$(now_ms)
    start_group env -C "$work/data" QT_QPA_PLATFORM=xcb VKUSNELLA_AUDIO_DEVICE=null "$@" "$program" \
        </dev/null >"$log" 2>&1
    program_pid=${groups[-1]}
}

# Waits for the main screen of the program just started; sets shown (ms after the start) and window.
await_main_screen() { # LOG
    wait_until -p "$program_pid" 20 main_screen "$program_pid" ||
        fail "$case_name: no main screen within 20 s: $(cat "$1")"
    shown=$(($(now_ms) - started))
    window=$(main_screen "$program_pid")
}

# SIGTERM; the program must end with status 0 within a second.
end_program() { # LOG
    local since status=0
    since=$(now_ms)
    kill -TERM "$program_pid"
    wait_until 5 sh -c "! ps -o stat= -p $program_pid | grep -qv Z" ||
        fail "$case_name: the program still runs 5 s after SIGTERM: $(cat "$1")"
    wait "$program_pid" || status=$?
    local took=$(($(now_ms) - since))
    [ "$status" -eq 0 ] || fail "$case_name: SIGTERM ended the program with status $status: $(cat "$1")"
    [ "$took" -lt 1000 ] || fail "$case_name: SIGTERM took $took ms to end the program"
}

# The reference: the same start with an address that fails at once, as a session without a bus.
start_program "$work/reference.log" DBUS_SESSION_BUS_ADDRESS=disabled:
await_main_screen "$work/reference.log"
reference=$shown
end_program "$work/reference.log"

case $case_name in
healthy)
    start_session_bus
    ;;
silent-socket | signal-silent)
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    start_silent_socket "$work/silent-bus"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent-bus"
    ;;
stopped-daemon | late-daemon)
    start_session_bus
    bus_pid=${groups[-1]}
    kill -STOP "$bus_pid"
    ;;
silent-a11y)
    start_session_bus
    start_silent_socket "$work/silent-a11y-bus"
    export AT_SPI_BUS_ADDRESS="unix:path=$work/silent-a11y-bus"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac

log="$work/program.log"
start_program "$log"
if [ "$case_name" = late-daemon ]; then
    (sleep 2 && kill -CONT "$bus_pid") &
fi
if [ "$case_name" = signal-silent ]; then
    sleep 0.3
    end_program "$log"
    echo "$case_name: ended with status 0 within 1 s of SIGTERM"
    exit 0
fi

await_main_screen "$log"
limit=$((reference + deadline_ms + margin_ms))
[ "$shown" -le "$limit" ] ||
    fail "$case_name: the main screen came $shown ms after the start, later than $limit ms (without a bus: $reference ms): $(cat "$log")"
# Drawn: its grab holds the picture's many colours, not one fill.
colours=$(import -window "$window" png:- | identify -format '%k' -)
[ "$colours" -gt 100 ] || fail "$case_name: the main screen shows $colours colours only"

silent_lines=$(grep -c 'does not answer within' "$log" || true)
case $case_name in
healthy) wanted=0 ;;
*) wanted=1 ;;
esac
[ "$silent_lines" -eq "$wanted" ] ||
    fail "$case_name: $silent_lines lines on stderr say that a bus does not answer, not $wanted: $(cat "$log")"
if [ "$case_name" = late-daemon ]; then
    wait_until 5 grep -q 'answered after' "$log" ||
        fail "$case_name: nothing said once the bus answered: $(cat "$log")"
fi
end_program "$log"
if [ -n "${bus_pid:-}" ]; then
    kill -CONT "$bus_pid"
fi
echo "$case_name: main screen after $shown ms (without a bus: $reference ms), ended with status 0"

#!/usr/bin/env bash
# The platform the program runs on, with both an X server (Xvfb with openbox) and a Wayland
# compositor (Weston, headless) at hand and Qt's Wayland plugin installed, on a desktop that calls
# itself a Wayland session:
#   - by default the program runs on X11: its main screen is an X window, and it says nothing to
#     the compositor;
#   - -platform wayland and QT_QPA_PLATFORM=wayland still win: the main screen goes to the
#     compositor, and no X window appears;
#   - without an X server it runs on Wayland and says once on stderr that the screens will not sit
#     at their places;
#   - alone on an X server, its look for the server does not leave the server without clients
#     before Qt connects: a bare X server resets itself when its last client leaves, and Qt's
#     connection would wait for that.
# What the program says to the compositor is Wayland's own trace of the client (WAYLAND_DEBUG).
# Usage: platform_session.sh PROGRAM DATA_FOLDER
set -euo pipefail

program=$(realpath "$1")
data=$(realpath "$2")

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

require_tools Xvfb openbox xprop xdotool weston
x_session_begin platform-session
# shellcheck disable=SC2119 # no arguments for the X server
start_x
start_wm openbox
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY="vk-weston-$$" XDG_SESSION_TYPE=wayland
start_group weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    </dev/null >"$work/weston.log" 2>&1
await_start "${groups[-1]}" weston "$work/weston.log" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
cp -r "$data" "$work/data"

on_x() { xdotool search --all --onlyvisible --pid "$1" --name '^Главная$' | grep -q .; }
on_wayland() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Главная")' "$2"; }

# Runs the program with the given environment changes and arguments until its main screen is up
# somewhere, and ends it; prints where: x11, wayland or nowhere.
run_program() { # LOG ENV_ARGUMENT... -- PROGRAM_ARGUMENT...
    local log=$1 place=nowhere pid
    shift
    local environment=()
    while [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    shift
    start_group env -C "$work/data" -u QT_QPA_PLATFORM "${environment[@]}" VKUSNELLA_AUDIO_DEVICE=null \
        WAYLAND_DEBUG=client "$program" "$@" </dev/null >"$log" 2>&1
    pid=${groups[-1]}
    if wait_until -p "$pid" 10 sh -c "xdotool search --all --onlyvisible --pid $pid --name '^Главная\$' | grep -q . ||
        grep -q 'xdg_toplevel@[0-9]*\\.set_title(\"Главная\")' '$log'"; then
        sleep 0.5
        if on_x "$pid" && ! on_wayland "$pid" "$log"; then
            place=x11
        elif on_wayland "$pid" "$log" && ! on_x "$pid"; then
            place=wayland
        else
            place=both
        fi
    fi
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$place"
}

failures=0
expect() { # WHAT WANTED GOT
    if [ "$2" = "$3" ]; then
        echo "ok: $1 runs on $3"
    else
        echo "FAIL: $1 runs on $3, not $2" >&2
        failures=$((failures + 1))
    fi
}

expect "by default" x11 "$(run_program "$work/default.log" --)"
expect "with -platform wayland" wayland "$(run_program "$work/option.log" -- -platform wayland)"
expect "with QT_QPA_PLATFORM=wayland" wayland "$(run_program "$work/variable.log" QT_QPA_PLATFORM=wayland --)"
expect "without an X server" wayland "$(run_program "$work/no-x.log" -u DISPLAY --)"
said=$(grep -c 'the screens will not sit at their places' "$work/no-x.log" || true)
if [ "$said" -eq 1 ]; then
    echo "ok: without an X server it says so once"
else
    echo "FAIL: without an X server it said so $said times" >&2
    failures=$((failures + 1))
fi
if grep -q 'will not sit' "$work/default.log" "$work/option.log"; then
    echo "FAIL: it spoke of Wayland while an X server was there or a platform was chosen" >&2
    failures=$((failures + 1))
fi

# A server started with -terminate ends where it would reset. Nothing else connects to it before
# the program does: the program's connections are read from the server's audit log.
start_x -terminate -audit 4
server=${groups[-1]}
start_group env -C "$work/data" -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY VKUSNELLA_AUDIO_DEVICE=null "$program" \
    </dev/null >"$work/alone.log" 2>&1
pid=${groups[-1]}
# shellcheck disable=SC2016 # the inner script expands its own arguments
wait_until -p "$pid" 10 sh -c '[ "$(grep -c "connected from .*pid=$1 )" "$2")" -ge 2 ]' - "$pid" "$work/xvfb.log" || true
sleep 0.5
if kill -0 "$server" 2>/dev/null && wait_until 5 on_x "$pid"; then
    echo "ok: alone on an X server it kept the server up and its main screen is there"
else
    echo "FAIL: alone on an X server, the server reset before the program's main screen came up" >&2
    cat "$work/xvfb.log" "$work/alone.log" >&2
    failures=$((failures + 1))
fi
# The window icon comes once the first frame is on show, at its sizes up to 128 pixels (Qt puts
# no larger one on an X window).
main=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Главная$' | head -n 1)
has_icon() { xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (16 x 16)' && xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (128 x 128)'; }
if [ -n "$main" ] && wait_until 5 has_icon; then
    echo "ok: the main screen has the program's icon, 16 to 128 pixels"
else
    echo "FAIL: the main screen has no program icon at 16 and 128 pixels" >&2
    failures=$((failures + 1))
fi
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

[ "$failures" -eq 0 ] || exit 1
echo "PASS: X11 by default, the user's platform when chosen, Wayland without an X server, no reset of a bare X server"

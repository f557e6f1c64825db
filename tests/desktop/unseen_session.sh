#!/usr/bin/env bash
# The menu's animated picture on a real X server under a window manager (or none), counted in
# the frames the program puts into the menu's window over a second, through the paint probe
# preloaded into it:
#   - the menu in front: frames;
#   - a dish's category screen over it, covering it wholly: none;
#   - the category screen moved aside (xdotool windowmove): frames; moved back over it: none;
#   - the menu raised over it by the window manager (xdotool windowactivate): frames; the
#     category screen raised again: none;
#   - the menu minimised (xdotool windowminimize): none; restored: frames.
# The main screen, hidden all along, draws nothing. Without a window manager (none) the program
# goes by its own screens' order: only the first four states are tried, as nothing raises or
# minimises a window there.
# Fails (never skips) when the X server or the window manager cannot start.
# Usage: unseen_session.sh WINDOW_MANAGER|none PROGRAM DATA_FOLDER PAINT_PROBE
set -euo pipefail

wm=$1
program=$(realpath "$2")
data=$(realpath "$3")
probe=$(realpath "$4")

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

fail() { fail_on_desktop "$wm" "$@"; }

wm_state() { xprop -id "$1" WM_STATE | awk '/window state:/ {print $3}'; }
# Prints "x y" of a window's client area on the screen.
place_of() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'; }
# The pictures put into the window so far, as the probe logged them ("P <ns> <window>").
paints() { awk -v window="$(($1))" '$1 == "P" && $3 == window {n++} END {print n + 0}' "$work/paints.log"; }
# The frames put into the window over one second, once what the last step set off has settled
# (the window manager's moves and the exposures they bring).
frames_in_a_second() { # WINDOW
    local before
    sleep 0.7
    before=$(paints "$1")
    sleep 1
    echo $(($(paints "$1") - before))
}
# Counts the menu's frames in a state and checks them against what it should show: "frames"
# (at least 3 of the animation's 12.5 a second) or "none".
expect() { # STATE frames|none
    local menu_frames main_frames
    menu_frames=$(frames_in_a_second "$menu")
    main_frames=$(paints "$main")
    main_frames=$((main_frames - main_paints))
    echo "$wm: $1: $menu_frames frames of the menu's animation in a second"
    case $2 in
    frames) [ "$menu_frames" -ge 3 ] || fail "$1: the menu's animation put $menu_frames frames in a second" ;;
    none) [ "$menu_frames" -eq 0 ] || fail "$1: the menu put $menu_frames frames in a second, unseen" ;;
    esac
    [ "$main_frames" -eq 0 ] || fail "$1: the hidden main screen put $main_frames pictures"
}
# Activates a window through the window manager and waits until it has the focus.
activate() { # WINDOW
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_until 5 sh -c "[ \"\$(xdotool getwindowfocus)\" = $(($1)) ]" || fail "the window manager did not activate $1"
}

require_tools Xvfb xdotool xwininfo xprop
[ "$wm" = none ] || require_tools "${wm%-compositing}"
x_session_begin "unseen-session-$wm"
unset WAYLAND_DISPLAY
# shellcheck disable=SC2119 # no arguments for the X server
start_x
[ "$wm" = none ] || start_wm "$wm"

: >"$work/paints.log"
# The probe is built without the sanitizers, whose runtime would otherwise want to come first.
start_group env -C "$data" QT_QPA_PLATFORM=xcb VKUSNELLA_AUDIO_DEVICE=null LD_PRELOAD="$probe" \
    VK_PROBE_END=never VK_PROBE_LOG="$work/paints.log" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$program" </dev/null >"$work/program.log" 2>&1
program_pid=${groups[-1]}

# What the program has on the X server, for a failure message.
program_state() {
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "running, windows: $(xdotool search --all --pid "$program_pid" 2>/dev/null | tr '\n' ' ')"
    else
        echo "ended"
    fi
}
wait_until 10 window_named "Главная" || fail "the main screen did not appear (the program $(program_state))"
main=$(window_named "Главная")
wait_until 5 is_viewable "$main" || fail "the main screen was not mapped"
sleep 0.5
# The picture under "Меню" opens the menu and hides the main screen.
open_menu "$main"
wait_until 5 sh -c "! xwininfo -id $main | grep -q IsViewable" || fail "the main screen stayed up"
sleep 0.5
main_paints=$(paints "$main")
expect "the menu in front" frames

# The first dish ("Суп с морепродуктами", under the header "Первые блюда") brings the first
# courses over the whole menu.
open_first_dish "$menu" 5 || true
wait_until 5 window_named "Первые блюда" || fail "the first courses did not open"
courses=$(window_named "Первые блюда")
wait_until 5 is_viewable "$courses" || fail "the first courses were not mapped"
expect "the menu under the first courses" none

# Down, below the menu's picture (at its left top; window managers keep a screen this wide from
# going off the desktop sideways), and back.
top_of() { xwininfo -id "$1" | awk '/Absolute upper-left Y:/ {print $4}'; }
top_at_least() { [ "$(top_of "$1")" -ge "$2" ]; }
top_at_most() { [ "$(top_of "$1")" -le "$2" ]; }
read -r courses_x courses_y < <(place_of "$courses")
xdotool windowmove "$courses" "$courses_x" 320
wait_until 5 top_at_least "$courses" 300 || fail "the first courses did not move down: at $(place_of "$courses")"
expect "the first courses moved aside" frames
xdotool windowmove "$courses" "$courses_x" "$courses_y"
wait_until 5 top_at_most "$courses" "$courses_y" || fail "the first courses did not move back: at $(place_of "$courses")"
expect "the first courses moved back over the menu" none

if [ "$wm" != none ]; then
    activate "$menu"
    expect "the menu raised over the first courses" frames
    activate "$courses"
    expect "the first courses raised again" none

    activate "$menu"
    xdotool windowminimize "$menu"
    wait_until 5 sh -c "xprop -id $menu WM_STATE | grep -q Iconic" || fail "the window manager did not minimise the menu"
    expect "the menu minimised" none
    activate "$menu"
    wait_until 5 sh -c "xprop -id $menu WM_STATE | grep -q Normal" || fail "the menu was not restored"
    expect "the menu restored" frames
fi
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
echo "PASS ($wm): the menu's animation drew only while it could be seen"

#!/usr/bin/env bash
# The program on a real X server with a window manager (Xvfb, openbox, xdotool):
#   - a box from the menu's show handler (its animated picture is missing) sits on the menu, which
#     is already up behind it;
#   - the menu screen stays up when the window manager closes it (Alt+F4, its close button, both
#     of which do close a throwaway window), and minimising and restoring it work;
#   - an error box answered while the main screen is hidden and another program has the focus
#     sits on the screen in front and leaves the program running;
#   - SIGTERM ends the program within a second, with status 0.
# Fails (never skips) when the X server or the window manager cannot start.
#   - without its first track, the program's box comes over the main screen, already up behind it;
# Usage: wm_session.sh PROGRAM DATA_FOLDER
set -euo pipefail

program=$(realpath "$1")
data=$(realpath "$2")

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

fail() {
    echo "FAIL: $*" >&2
    # A picture of the screen at the failure, for whoever looks into it.
    if [ -n "${VK_DESKTOP_SHOT:-}" ] && [ -n "${DISPLAY:-}" ]; then
        import -window root "$VK_DESKTOP_SHOT" 2>/dev/null || true
    fi
    if [ -s "${work:-}/program.log" ]; then
        echo "--- the program's output:" >&2
        tail -n 20 "$work/program.log" >&2
    fi
    exit 1
}

# Clicks a point of a window until the condition holds, up to five times: a window that has only
# just been mapped or restored may not take the first click yet.
click_until() {
    local window=$1 x=$2 y=$3
    shift 3
    for _ in 1 2 3 4 5; do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        wait_until 1 "$@" && return 0
    done
    return 1
}

map_state() { xwininfo -id "$1" | awk '/Map State:/ {print $3}'; }
is_viewable() { [ "$(map_state "$1")" = IsViewable ]; }
is_unmapped() { [ "$(map_state "$1")" = IsUnMapped ]; }
program_running() { kill -0 "$program_pid" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$program_pid/stat")" != Z ]; }
# The one visible window of the program with this exact title.
window_named() { xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" | head -n 1; }
# Prints "x y width height" of a window's client area on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# The program's one box on show, raised for WHAT: it belongs to SCREEN, which is on show behind it,
# and is centred on it. Prints the box's window; call it as an assignment, so that a failure ends
# the run.
box_on() { # SCREEN WHAT
    local screen=$1 what=$2 box bx by bw bh sx sy sw sh dx dy
    wait_until 5 window_named "Вкуснелла" || fail "no box for $what"
    box=$(window_named "Вкуснелла")
    [ "$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Вкуснелла$' | wc -l)" -eq 1 ] ||
        fail "more than one box for $what"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$screen")" ||
        fail "the box for $what does not belong to its screen"
    is_viewable "$screen" || fail "the screen of the box for $what is not on show"
    read -r bx by bw bh < <(geometry_of "$box")
    read -r sx sy sw sh < <(geometry_of "$screen")
    dx=$(((bx + bw / 2) - (sx + sw / 2)))
    dy=$(((by + bh / 2) - (sy + sh / 2)))
    if [ "${dx#-}" -gt 30 ] || [ "${dy#-}" -gt 30 ]; then
        fail "the box for $what is ${dx}, ${dy} px off its screen's centre"
    fi
    echo "$box"
}

# Answers the box with its default button and waits until it is gone.
answer() {
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key Return
    wait_until 5 sh -c "! xdotool search --all --onlyvisible --pid $program_pid --name '^Вкуснелла\$' | grep -q ." ||
        fail "the box did not close"
}

require_tools Xvfb openbox xprop xdotool xwininfo xmessage
x_session_begin wm-session
start_x
unset WAYLAND_DISPLAY
start_wm

# The window manager's two ways to close a window: Alt+F4 on it, and a click on the close button
# at the right end of its caption bar, just above its top right corner.
close_by_key() { # WINDOW
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key alt+F4
}
close_by_button() { # WINDOW
    local x y width
    read -r x y width _ < <(geometry_of "$1")
    xdotool mousemove $((x + width - 7)) $((y - 10)) click 1
}

# Opens a throwaway window (xmessage, which quits when the window manager closes it), applies
# the way to close CLOSE to it and waits until it is gone.
closes_throwaway() { # CLOSE
    local window
    start_group xmessage -name throwaway -geometry 400x120+200+200 "throwaway" </dev/null >/dev/null 2>&1
    wait_until 5 sh -c "xdotool search --all --onlyvisible --classname '^throwaway\$' | grep -q ." ||
        fail "the throwaway window did not appear"
    window=$(xdotool search --all --onlyvisible --classname '^throwaway$' | head -n 1)
    "$1" "$window"
    wait_until 5 is_gone "$window"
}
is_gone() { ! is_viewable "$1"; }

# The program without its first track: the box comes once the main screen is up, and sits on it.
cp -r "$data" "$work/silent"
rm "$work/silent/1.mp3"
start_group env -C "$work/silent" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" \
    </dev/null >"$work/program.log" 2>&1
program_pid=${groups[-1]}
wait_until 10 window_named "Главная" || fail "the main screen did not appear without its first track"
box=$(box_on "$(window_named "Главная")" "the missing first track")
answer "$box"
is_viewable "$(window_named "Главная")" || fail "the main screen went away with the box of the missing track"
kill -TERM "$program_pid"
wait "$program_pid" || fail "the program without its first track did not end cleanly"

# The program in a copy of its data folder, without the menu's animated picture and the second
# hall's picture.
cp -r "$data" "$work/data"
rm "$work/data/3.gif" "$work/data/img/3.jpg"
start_group env -C "$work/data" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" \
    </dev/null >"$work/program.log" 2>&1
program_pid=${groups[-1]}

wait_until 10 window_named "Главная" || fail "the main screen did not appear"
main=$(window_named "Главная")

# The main screen's picture under "Меню" opens the menu.
click_until "$main" 784 404 window_named "Меню" || fail "the menu did not open"
menu=$(window_named "Меню")
box=$(box_on "$menu" "the menu's animated picture")
answer "$box"
wait_until 5 sh -c "! xwininfo -id $main | grep -q IsViewable" || fail "the main screen stayed up"

# The window manager's close: Alt+F4, then the close button at the right end of the caption bar.
# Both are tried first on a window that closes when asked, so that a key or a click that never
# reaches the window manager cannot pass for a menu that stays up.
closes_throwaway close_by_key || fail "Alt+F4 did not close a throwaway window"
close_by_key "$menu"
sleep 0.5
is_viewable "$menu" || fail "Alt+F4 closed the menu"
closes_throwaway close_by_button || fail "the caption bar's close button did not close a throwaway window"
# The menu is raised again, so that its own caption bar is under the pointer.
xdotool windowactivate --sync "$menu" 2>/dev/null
close_by_button "$menu"
sleep 0.5
is_viewable "$menu" || fail "the caption bar's close button closed the menu"
program_running || fail "the program ended when the menu was closed"

# Minimise and restore.
xdotool windowminimize --sync "$menu"
wait_until 5 is_unmapped "$menu" || fail "the menu did not minimise"
xdotool windowactivate --sync "$menu" 2>/dev/null
wait_until 5 is_viewable "$menu" || fail "the menu did not come back"

# Back to the main screen ("<<< Главная"), then to the hall selection (the picture under "Зал").
# A hidden screen gave back its X window, so the main screen comes back as a new one.
click_until "$menu" 923 444 window_named "Главная" || fail "the main screen did not come back"
main=$(window_named "Главная")
is_viewable "$main" || fail "the main screen came back unmapped"
click_until "$main" 688 404 window_named "Выберите зал щелчком по нему" || fail "the hall selection did not open"
halls=$(window_named "Выберите зал щелчком по нему")
wait_until 5 sh -c "! xwininfo -id $main | grep -q IsViewable" || fail "the main screen stayed up"

# Another program takes the focus; then the pointer passes over the second hall, whose file is gone.
start_group xmessage -geometry +1000+900 "another program" </dev/null >/dev/null 2>&1
wait_until 5 sh -c 'xdotool search --all --onlyvisible --class Xmessage | grep -q .' || fail "xmessage did not start"
other=$(xdotool search --all --onlyvisible --class Xmessage | head -n 1)
xdotool windowactivate --sync "$other" 2>/dev/null
xdotool mousemove --window "$halls" 176 520
sleep 0.1
xdotool mousemove --window "$halls" 180 522
box=$(box_on "$halls" "the missing hall")
# More moves over the same missing file raise no second box.
xdotool mousemove --window "$halls" 184 524
sleep 0.3
[ "$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Вкуснелла$' | wc -l)" -eq 1 ] ||
    fail "a second box for the same missing file"
answer "$box"
sleep 0.5
program_running || fail "answering the error box ended the program"
is_viewable "$halls" || fail "the hall screen went away with the error box"

# The session ends the program.
started=$(date +%s%N)
kill -TERM "$program_pid"
# shellcheck disable=SC2016 # "$1" is the inner shell's: the program's id
start_group sh -c 'sleep 3 && kill -KILL "$1" 2>/dev/null' killer "$program_pid" </dev/null
killer=${groups[-1]}
status=0
wait "$program_pid" || status=$?
took=$((($(date +%s%N) - started) / 1000000))
kill -- "-$killer" 2>/dev/null || true
[ "$status" -eq 0 ] || fail "SIGTERM: exit status $status after ${took} ms"
[ "$took" -lt 1000 ] || fail "SIGTERM: the program took ${took} ms to end"
echo "PASS: the menu stayed up, the error box left the program running, SIGTERM ended it in ${took} ms"

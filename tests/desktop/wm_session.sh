#!/usr/bin/env bash
# The program on a real X server under a window manager (Xvfb with openbox, metacity, mutter,
# xfwm4, KWin, icewm or fluxbox: GNOME on X11 is mutter there, KDE on X11 KWin; or mutter-xwayland, GNOME on Wayland:
# mutter headless with its Xwayland), driven with xdotool as a user would:
#   - the bill and the author screen have their layouts' outer size on their first show, frame
#     included, centred on the desktop (within 2 px);
#   - a box from the menu's show handler (its animated picture is missing) sits on the menu, which
#     is already up behind it, centred on it (within 5 px);
#   - the menu stays up when the window manager closes it (Alt+F4, and its close button where it
#     draws one), both of which do close a throwaway window;
#   - the window manager's own minimise (its key or its caption button) takes the menu off the
#     screen and its task switch brings it back;
#   - the first courses' button "<< Меню" brings the menu back to the front;
#   - a dish button brings its category screen, already open behind the menu or minimised, to the
#     front with the focus;
#   - an error box answered while the main screen is hidden and another program has the focus
#     sits on the screen in front and leaves the program running;
#   - without its first track, the program's box comes over the main screen, already up behind it,
#     and Ctrl+Q ends the program with status 0;
#   - SIGTERM ends the program within a second, with status 0.
# Fails (never skips) when the X server or the window manager cannot start.
# Usage: wm_session.sh WINDOW_MANAGER PROGRAM DATA_FOLDER
set -euo pipefail

wm=$1
program=$(realpath "$2")
data=$(realpath "$3")

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

fail() { fail_on_desktop "$wm" "$@"; }

is_gone() { ! is_viewable "$1"; }
# Prints "x y width height" of a window's client area on the screen.
client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# Whether the screen shows the window: the pixels at its place, as far as it lies on the screen,
# are its own (fewer than 2% differ). A compositing window manager (mutter) keeps a minimised
# window mapped and only leaves it out of what it draws. Xwayland has no screen to read back (it
# refuses the root window's pixels): there, the window manager's own word in WM_STATE stands
# for what the compositor draws.
shows_on_screen() { # WINDOW
    if [ "$wm" = mutter-xwayland ]; then
        [ "$(wm_state "$1")" = Normal ]
        return
    fi
    local x y w h left top right bottom differ
    read -r x y w h < <(client_of "$1")
    left=$((x < 0 ? 0 : x)) top=$((y < 0 ? 0 : y))
    right=$((x + w > screen_width ? screen_width : x + w))
    bottom=$((y + h > screen_height ? screen_height : y + h))
    [ "$right" -gt "$left" ] && [ "$bottom" -gt "$top" ] || return 1
    w=$((right - left)) h=$((bottom - top))
    import -window "$1" -crop "${w}x${h}+$((left - x))+$((top - y))" +repage "$work/own.ppm" 2>/dev/null || return 1
    import -window root -crop "${w}x${h}+${left}+${top}" +repage "$work/screen.ppm" 2>/dev/null || return 1
    differ=$(compare -metric AE -fuzz 5% "$work/own.ppm" "$work/screen.ppm" null: 2>&1) || true
    [[ $differ =~ ^[0-9]+$ ]] && [ "$differ" -lt $((w * h / 50)) ]
}
# What the window manager set the window to: Iconic (minimised), Normal, or nothing.
wm_state() { xprop -id "$1" WM_STATE | awk '/window state:/ {print $3}'; }
# On show: mapped, not minimised, and drawn on the screen.
is_on_show() { is_viewable "$1" && [ "$(wm_state "$1")" = Normal ] && shows_on_screen "$1"; }
# Minimised by the window manager: Iconic, and gone from the screen.
is_minimised() { [ "$(wm_state "$1")" = Iconic ] && ! shows_on_screen "$1"; }
program_running() { kill -0 "$program_pid" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$program_pid/stat")" != Z ]; }
# The one visible window of the program with this exact title.
hex() { printf '0x%x' "$1"; }

# Prints "x y width height" of a window's outer rectangle on the screen: its client area and the
# frame the window manager reports having drawn around it.
outer_of() {
    local x y w h left=0 right=0 top=0 bottom=0 extents
    read -r x y w h < <(client_of "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
    [ -z "$extents" ] || read -r left right top bottom <<<"$extents"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
# Prints "dx dy" from the centre of rectangle B to the centre of rectangle A ("x y width height"
# each), in half pixels.
centre_offset() { # A B
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    echo $(((2 * ax + aw) - (2 * bx + bw))) $(((2 * ay + ah) - (2 * by + bh)))
}
# Whether each of the numbers lies within LIMIT of zero.
within() { # LIMIT NUMBER...
    local limit=$1 number
    shift
    for number in "$@"; do
        [ "${number#-}" -le "$limit" ] || return 1
    done
}
# The desktop's work area (without the task bars): "x y width height". KWin names none where no
# panel takes room: the whole screen.
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d , | awk '{print $1, $2, $3, $4}')
    echo "${area:-0 0 $screen_width $screen_height}"
}

# A screen on its first show: the outer size of its layout and centred on the work area.
centred_with_size() { # WINDOW WHAT WIDTH HEIGHT
    local ox oy ow oh dx dy
    read -r ox oy ow oh < <(outer_of "$1")
    echo "$wm: $2 outer ${ow}x${oh} at $ox,$oy, frame $(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')"
    within 2 $((ow - $3)) $((oh - $4)) || fail "$2: outer size ${ow}x${oh} instead of ${3}x${4}"
    read -r dx dy < <(centre_offset "$ox $oy $ow $oh" "$(work_area)")
    within 4 "$dx" "$dy" ||
        fail "$2: $((dx / 2)), $((dy / 2)) px off the desktop's centre"
}

# The program's one box on show, raised for WHAT: it belongs to SCREEN, which is on show behind it,
# and is centred on it, frames included. Prints the box's window; call it as an assignment, so
# that a failure ends the run.
box_on() { # SCREEN WHAT
    local screen=$1 what=$2 box dx dy
    wait_until 5 window_named "Вкуснелла" || fail "no box for $what"
    box=$(window_named "Вкуснелла")
    [ "$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Вкуснелла$' | wc -l)" -eq 1 ] ||
        fail "more than one box for $what"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -q "$(hex "$screen")" ||
        fail "the box for $what does not belong to its screen"
    is_viewable "$screen" || fail "the screen of the box for $what is not on show"
    # The window manager may still be placing it for the frame it drew; on a loaded machine that
    # can take it more than a moment.
    # shellcheck disable=SC2317 # called by wait_until
    box_centred() {
        read -r dx dy < <(centre_offset "$(outer_of "$box")" "$(outer_of "$screen")")
        within 10 "$dx" "$dy"
    }
    sleep 0.3
    wait_until 5 box_centred || true
    echo "$wm: the box for $what is $((dx / 2)), $((dy / 2)) px off its screen's centre" >&2
    within 10 "$dx" "$dy" ||
        fail "the box for $what is $((dx / 2)), $((dy / 2)) px off its screen's centre"
    echo "$box"
}

# Answers the box with its default button and waits until it is gone.
answer() {
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key Return
    wait_until 5 sh -c "! xdotool search --all --onlyvisible --pid $program_pid --name '^Вкуснелла\$' | grep -q ." ||
        fail "the box did not close"
}

# Whether the window has the keyboard focus, and whether it is the topmost of the managed windows.
is_active() { [ "$(xdotool getwindowfocus)" = "$(($1))" ]; }
# The window manager's frame around a window: the child of the root window that holds it.
frame_of() {
    local window=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while parent=$(xwininfo -children -id "$window" | awk '/Parent window id:/ {print $4}') &&
        [ "$((parent))" -ne "$((root))" ]; do
        window=$parent
    done
    echo "$((window))"
}
# The topmost of the program's windows on show, by the stacking order of their frames (the root
# window's children, topmost first): the window managers' own lists do not all keep that order.
topmost_of_program() {
    local window child
    declare -A by_frame=()
    for window in $(xdotool search --all --onlyvisible --pid "$program_pid"); do
        by_frame[$(frame_of "$window")]=$window
    done
    for child in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        if [ -n "${by_frame[$((child))]:-}" ]; then
            echo "${by_frame[$((child))]}"
            return
        fi
    done
}
is_on_top() { [ "$(topmost_of_program)" = "$(($1))" ]; }
in_front() { is_on_show "$1" && is_active "$1" && is_on_top "$1"; }
# What keeps a window from being in front, for a failure message.
not_in_front() {
    is_on_show "$1" || echo "it is not on show"
    is_active "$1" || echo "the keyboard focus is on $(hex "$(xdotool getwindowfocus)"), not $(hex "$1")"
    is_on_top "$1" || echo "$(hex "$(topmost_of_program)") is on top of it"
}

require_tools xprop xdotool xwininfo xmessage import compare
x_session_begin "wm-session-$wm"
unset WAYLAND_DISPLAY
if [ "$wm" = mutter-xwayland ]; then
    require_tools mutter dbus-daemon
    start_mutter_xwayland
else
    require_tools Xvfb "$wm"
    # shellcheck disable=SC2119 # no arguments for the X server
    start_x
    start_wm "$wm"
fi
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')

# Under mutter as a Wayland compositor, keys typed into Xwayland reach the X clients only: the
# window manager's own keys go in as the compositor's keyboard, through its remote-desktop API.
# The helper takes chords on the FIFO behind descriptor 7 and answers on the one behind 8.
remote_keyboard_answers() { # WORD SECONDS WHAT
    local reply=
    read -r -t "$2" -u 8 reply || true
    [ "$reply" = "$1" ] || fail "mutter's remote keyboard $3: $(cat "$work/remote-keyboard.log")"
}
if [ "$wm" = mutter-xwayland ]; then
    require_tools /usr/bin/python3
    mkfifo "$work/chords" "$work/typed"
    exec 7<>"$work/chords" 8<>"$work/typed"
    start_group /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/remote_keyboard.py" \
        "$work/chords" "$work/typed" </dev/null >"$work/remote-keyboard.log" 2>&1
    remote_keyboard_answers ready "$startup_seconds" "did not come up"
fi

# A key with a modifier, as a hand types it: the modifier held a moment before the key and after
# it. mutter takes no chord whose modifier comes down in the same instant as its key.
chord() { # MODIFIER KEY
    if [ "$wm" = mutter-xwayland ]; then
        echo "$1 $2" >&7
        remote_keyboard_answers "done" 5 "did not type $1+$2"
        return
    fi
    xdotool keydown "$1"
    sleep 0.2
    xdotool key "$2"
    sleep 0.2
    xdotool keyup "$1"
}

# The window manager's two ways to close a window: Alt+F4 on it, and a click on the close button
# at the right end of its caption bar.
close_by_key() { # WINDOW
    xdotool windowactivate --sync "$1" 2>/dev/null
    chord Alt_L F4
}
close_by_button() { # WINDOW
    local x y width
    read -r x y width _ < <(outer_of "$1")
    xdotool mousemove $((x + width - 12)) $((y + 10)) click 1
}
# Of the window managers tried, only openbox draws a close button on the screens, wherever
# closing them is refused; the others draw none (xfwm4 puts its minimise button there).
draws_close_button() { [ "$wm" = openbox ]; }

# The window manager's own minimise: openbox's caption button (the third from the right), GNOME's
# Super+H, KDE's Meta+PgDown, and Alt+F9 for the others.
minimise_by_wm() { # WINDOW
    local x y width
    xdotool windowactivate --sync "$1" 2>/dev/null
    case $wm in
    openbox)
        read -r x y width _ < <(outer_of "$1")
        xdotool mousemove $((x + width - 43)) $((y + 10)) click 1
        ;;
    metacity | mutter | mutter-xwayland) chord Super_L h ;;
    kwin) chord Super_L Next ;;
    *) chord Alt_L F9 ;;
    esac
}

# Opens a throwaway window (xmessage, which quits when the window manager closes it), applies
# the way to close CLOSE to it and waits until it is gone.
closes_throwaway() { # CLOSE
    local window
    start_group xmessage -name throwaway -geometry 400x120+200+200 "throwaway" </dev/null >/dev/null 2>&1
    wait_until 5 sh -c "xdotool search --all --onlyvisible --classname '^throwaway\$' | grep -q ." ||
        fail "the throwaway window did not appear"
    window=$(xdotool search --all --onlyvisible --classname '^throwaway$' | head -n 1)
    sleep 0.3
    "$1" "$window"
    wait_until 5 is_gone "$window"
}

# The program without its first track: the box comes once the main screen is up, and sits on it.
cp -r "$data" "$work/silent"
rm "$work/silent/1.mp3"
start_group env -C "$work/silent" QT_QPA_PLATFORM=xcb VKUSNELLA_AUDIO_DEVICE=null "$program" \
    </dev/null >"$work/program.log" 2>&1
program_pid=${groups[-1]}
wait_until 10 window_named "Главная" || fail "the main screen did not appear without its first track"
box=$(box_on "$(window_named "Главная")" "the missing first track")
answer "$box"
is_viewable "$(window_named "Главная")" || fail "the main screen went away with the box of the missing track"
# Ctrl+Q ends it, as the main screen's "X" does: a key of the program's own, typed on the X
# server under every window manager.
xdotool windowactivate --sync "$(window_named "Главная")" 2>/dev/null
xdotool key ctrl+q
wait_until 5 sh -c "! kill -0 $program_pid" || fail "Ctrl+Q did not end the program"
wait "$program_pid" || fail "the program ended by Ctrl+Q with status $?"

# The program in a copy of its data folder, without the menu's animated picture and the second
# hall's picture.
cp -r "$data" "$work/data"
rm "$work/data/3.gif" "$work/data/img/3.jpg"
start_group env -C "$work/data" -u QT_QPA_PLATFORM VKUSNELLA_AUDIO_DEVICE=null "$program" \
    </dev/null >"$work/program.log" 2>&1
program_pid=${groups[-1]}

wait_until 10 window_named "Главная" || fail "the main screen did not appear"
main=$(window_named "Главная")
first_main=$main

# The author screen, behind "Автор" at the main screen's right, beyond its client area: clicks
# on the horizontal scroll bar's track, right of its handle, scroll the main screen there first.
for _ in 1 2 3; do xdotool mousemove --window "$main" 800 498 click 1; done
sleep 0.3
click_until "$main" 770 20 window_named "Автор и руководитель" ||
    fail "the author screen did not open"
author=$(window_named "Автор и руководитель")
wait_until 5 is_viewable "$author"
sleep 0.3
centred_with_size "$author" "the author screen" 900 380
# Its back button lies below its client area: clicks on the vertical scroll bar's track, below
# its handle, scroll down to it. Scrolled to its end, the button's bottom (at 529) meets the
# client area's.
read -r _ _ author_width author_height < <(client_of "$author")
for _ in 1 2 3; do xdotool mousemove --window "$author" $((author_width - 8)) $((author_height - 30)) click 1; done
sleep 0.3
click_until "$author" 96 $((author_height - 13)) window_named "Главная" ||
    fail "the main screen did not come back from the author screen"
main=$(window_named "Главная")
# A screen keeps its window across hide and show: no new window to frame and place.
[ "$main" = "$first_main" ] || fail "the main screen came back in a new window ($main, first $first_main)"
# It kept its scrolling: back to its left end.
for _ in 1 2 3; do xdotool mousemove --window "$main" 40 498 click 1; done
sleep 0.3

# The main screen's picture under "Меню" opens the menu.
click_until "$main" 784 404 window_named "Меню" || fail "the menu did not open"
menu=$(window_named "Меню")
box=$(box_on "$menu" "the menu's animated picture")
answer "$box"
wait_until 5 sh -c "! xwininfo -id $main | grep -q IsViewable" || fail "the main screen stayed up"

# The bill, from "Счет ", on its first show; back to the menu through the main screen.
click_until "$menu" 920 484 window_named "Счет" || fail "the bill did not open"
bill=$(window_named "Счет")
wait_until 5 is_viewable "$bill"
sleep 0.3
centred_with_size "$bill" "the bill" 935 563
# "Ok" with no hall chosen: "Вы не выбрали зал", centred on the bill.
click_until "$bill" 250 192 window_named "Вкуснелла" || fail "no box for the hall not chosen"
box=$(box_on "$bill" "the hall not chosen")
answer "$box"
click_until "$bill" 250 496 window_named "Главная" || fail "the main screen did not come back from the bill"
main=$(window_named "Главная")
click_until "$main" 784 404 window_named "Меню" || fail "the menu did not open again"
menu=$(window_named "Меню")
answer "$(box_on "$menu" "the menu's animated picture, again")"

# The window manager's close: Alt+F4, then the close button where the window manager draws one
# for the menu. Both are tried first on a window that closes when asked, so that a key or a click
# that never reaches the window manager cannot pass for a menu that stays up.
closes_throwaway close_by_key || fail "Alt+F4 did not close a throwaway window"
close_by_key "$menu"
sleep 0.5
is_viewable "$menu" || fail "Alt+F4 closed the menu"
if draws_close_button; then
    closes_throwaway close_by_button || fail "the caption bar's close button did not close a throwaway window"
    # The menu is raised again, so that its own caption bar is under the pointer.
    xdotool windowactivate --sync "$menu" 2>/dev/null
    close_by_button "$menu"
    sleep 0.5
    is_viewable "$menu" || fail "the caption bar's close button closed the menu"
fi
program_running || fail "the program ended when the menu was closed"

# Minimise through the window manager, and back through its task switch (what a task bar asks).
minimise_by_wm "$menu"
wait_until 5 is_minimised "$menu" || fail "the window manager did not minimise the menu"
xdotool windowactivate "$menu" 2>/dev/null || true
wait_until 5 is_on_show "$menu" || fail "the menu did not come back"

# A dish shows its category screen in front of the menu; the menu comes to the front again; the
# same dish brings the category screen, open behind it, to the front, and then again once it
# has been minimised.
menu_first_dish() {
    xdotool windowactivate --sync "$menu" 2>/dev/null
    open_first_dish "$menu" 3 || true
}
menu_first_dish
wait_until 5 window_named "Первые блюда" || fail "the first courses did not open"
courses=$(window_named "Первые блюда")
wait_until 5 in_front "$courses" || fail "the first courses did not come to the front: $(not_in_front "$courses")"
xdotool windowactivate --sync "$menu" 2>/dev/null
wait_until 5 in_front "$menu" || fail "the menu did not come to the front: $(not_in_front "$menu")"
menu_first_dish
wait_until 5 in_front "$courses" || fail "the first courses, open behind the menu, did not come to the front: $(not_in_front "$courses")"
minimise_by_wm "$courses"
wait_until 5 is_minimised "$courses" || fail "the window manager did not minimise the first courses"
menu_first_dish
wait_until 5 in_front "$courses" || fail "the minimised first courses did not come to the front: $(not_in_front "$courses")"
# Its button "<< Меню" brings the menu to the front.
click_until "$courses" 422 480 in_front "$menu" ||
    fail "the menu did not come to the front from the first courses: $(not_in_front "$menu")"

# Back to the main screen ("<<< Главная"), then to the hall selection (the picture under "Зал").
# A hidden screen gave back its X window, so the main screen comes back as a new one.
xdotool windowactivate --sync "$menu" 2>/dev/null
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
# shellcheck disable=SC2016 # the inner script expands its own arguments
start_group sh -c 'sleep 3 && kill -KILL "$1" 2>/dev/null' killer "$program_pid" </dev/null
killer=${groups[-1]}
status=0
wait "$program_pid" || status=$?
took=$((($(date +%s%N) - started) / 1000000))
kill -- "-$killer" 2>/dev/null || true
[ "$status" -eq 0 ] || fail "SIGTERM: exit status $status after ${took} ms"
[ "$took" -lt 1000 ] || fail "SIGTERM: the program took ${took} ms to end"
echo "PASS ($wm): screens in place, boxes centred, the menu stayed up and minimised, screens came to the front, SIGTERM ended the program in ${took} ms"

#!/usr/bin/env bash
# A screen left on show behind others gives back its window image, and draws the same pixels when
# it comes to the front again, on a real X server under a window manager (or none):
#   - the first courses opened from the menu, their client area grabbed (the pointer off every
#     window);
#   - the menu raised over them, the second courses opened from it: once they are painted, the
#     program holds no more X window images than before they opened (the first courses', behind
#     the second ones and no move away from them, was given back);
#   - the first courses raised again (by the window manager, or xdotool windowraise without one):
#     their client area grabbed once more equals the first grab.
# Fails (never skips) when the X server or the window manager cannot start.
# Usage: behind_session.sh WINDOW_MANAGER|none PROGRAM DATA_FOLDER
set -euo pipefail

wm=$1
program=$(realpath "$2")
data=$(realpath "$3")

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

fail() { fail_on_desktop "$wm" "$@"; }

# The X window images the program holds: its shared memory segments of a megabyte or more (a
# screen's image is about two).
window_images() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / {shm = ($6 ~ /^\/(memfd:xorg|SYSV)/)} shm && /^Size:/ && $2 >= 1024 {n++}
        END {print n + 0}' "/proc/$program_pid/smaps"
}
# The pointer on the desktop's bottom right corner, where no screen reaches.
pointer_away() {
    xdotool mousemove 1279 1023
    sleep 0.5
}
# Brings a screen to the front as a user does: through the window manager, or by raising it
# without one.
to_front() { # WINDOW
    if [ "$wm" = none ]; then
        xdotool windowraise "$1"
    else
        xdotool windowactivate "$1" 2>/dev/null || true
        wait_until 5 sh -c "[ \"\$(xdotool getwindowfocus)\" = $(($1)) ]" || fail "the window manager did not activate $1"
    fi
}

require_tools Xvfb xdotool xwininfo import compare
[ "$wm" = none ] || require_tools "${wm%-compositing}"
x_session_begin "behind-session-$wm"
unset WAYLAND_DISPLAY
# shellcheck disable=SC2119 # no arguments for the X server
start_x
[ "$wm" = none ] || start_wm "$wm"

start_group env -C "$data" QT_QPA_PLATFORM=xcb VKUSNELLA_AUDIO_DEVICE=null "$program" </dev/null \
    >"$work/program.log" 2>&1
program_pid=${groups[-1]}

wait_until 10 window_named "Главная" || fail "the main screen did not appear"
main=$(window_named "Главная")
wait_until 5 is_viewable "$main" || fail "the main screen was not mapped"
sleep 0.5
open_menu "$main"
sleep 0.5

open_first_dish "$menu" 5 || fail "the first courses did not open"
first=$(window_named "Первые блюда")
wait_until 5 is_viewable "$first" || fail "the first courses were not mapped"
pointer_away
import -window "$first" "$work/before.ppm" || fail "the first courses could not be grabbed"
images=$(window_images)

# The first dish under the header "Вторые блюда".
to_front "$menu"
open_dish "$menu" 5 364 "Вторые блюда" || true
second=$(window_named "Вторые блюда")
[ -n "$second" ] || fail "the second courses did not open"
wait_until 5 is_viewable "$second" || fail "the second courses were not mapped"
pointer_away
is_viewable "$first" || fail "the first courses went off the desktop"
now=$(window_images)
echo "$wm: window images: $images with the first courses in front, $now with the second courses over them"
[ "$now" -le "$images" ] || fail "the first courses, behind the second ones, kept their window image ($now images, $images before)"

to_front "$first"
sleep 0.5
import -window "$first" "$work/after.ppm" || fail "the first courses could not be grabbed again"
differ=$(compare -metric AE "$work/before.ppm" "$work/after.ppm" null: 2>&1) || true
echo "$wm: the first courses raised again: $differ pixels differ from before"
[ "$differ" = 0 ] || {
    cp "$work/before.ppm" "$work/after.ppm" "${TMPDIR:-/tmp}/" 2>/dev/null || true
    fail "the first courses drew $differ pixels otherwise once raised again"
}
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
echo "PASS ($wm): the screen behind gave back its image and drew the same once in front again"

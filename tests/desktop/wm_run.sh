#!/usr/bin/env bash
# Runs one command on an X server of its own with a window manager, as on a desktop of that size:
#   wm_run.sh WINDOW_MANAGER WIDTHxHEIGHT COMMAND [ARGUMENT...]
# The command sees DISPLAY and QT_QPA_PLATFORM=xcb; it exits with the command's status, or with 1
# when the X server or the window manager does not come up.
set -euo pipefail

wm=$1
size=$2
shift 2

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

require_tools Xvfb "${wm%-compositing}"
x_session_begin "wm-run-$wm"
start_x -screen 0 "${size}x24"
start_wm "$wm"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

run_as_last_group "$@"

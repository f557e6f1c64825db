#!/usr/bin/env bash
# The program on a real X server (Xvfb with openbox) playing its music on a PulseAudio of the
# run's own (a sink into a pipe that is read all along, through ALSA's pulse device; pulseaudio
# 16's null sink stalls a stream after its first underrun), the server stopped with SIGSTOP while the
# track plays, as a hung sound server stands. The program is then ended by
#   ctrl-q   Ctrl+Q on the main screen;
#   close    the main screen's close button (openbox's Alt+F4 presses it);
#   sigterm  SIGTERM;
# and must end with status 0 within 1 s, as it does with the server running. In the case
#   stopped-at-start  the server is stopped before the program starts: the main screen and the box
#                     saying there is no audio output come up within 3 s, and once the box is
#                     answered Ctrl+Q ends the program as above.
# Usage: sound_session.sh CASE PROGRAM DATA_FOLDER
set -euo pipefail

case_name=$1
program=$(realpath "$2")
data=$(realpath "$3")

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

require_tools Xvfb openbox xdotool pulseaudio pactl
x_session_begin sound-session
# shellcheck disable=SC2119 # no arguments for the X server
start_x
start_wm openbox
cp -r "$data" "$work/data"

pulse="$work/pulse"
mkdir -m 0700 "$pulse"
start_group env HOME="$pulse" XDG_RUNTIME_DIR="$pulse" DBUS_SESSION_BUS_ADDRESS=disabled: \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
    --realtime=no --high-priority=no --log-target=stderr \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$pulse/native" \
    -L "module-pipe-sink sink_name=vk_pipe file=$pulse/sink" </dev/null >"$work/pulseaudio.log" 2>&1
pulse_pid=${groups[-1]}
export PULSE_SERVER="unix:$pulse/native"
sinks() { pactl list short sinks | grep -q vk_pipe; }
wait_until -p "$pulse_pid" 10 sinks || fail "pulseaudio did not start: $(cat "$work/pulseaudio.log")"
start_group cat "$pulse/sink" >/dev/null
streams() { [ "$(pactl list short sink-inputs | wc -l)" -ge 1 ]; }

main_screen() { xdotool search --all --onlyvisible --pid "$1" --name '^Главная$' | head -n 1 | grep .; }

# Starts the program, waits for its main screen and its music on the server; sets program_pid
# and window.
start_program() { # LOG
    start_group env -C "$work/data" QT_QPA_PLATFORM=xcb VKUSNELLA_AUDIO_DEVICE=pulse "$program" \
        </dev/null >"$1" 2>&1
    program_pid=${groups[-1]}
    wait_until -p "$program_pid" 20 main_screen "$program_pid" ||
        fail "$case_name: no main screen within 20 s: $(cat "$1")"
    window=$(main_screen "$program_pid")
    wait_until -p "$program_pid" 10 streams || fail "$case_name: no music on the server: $(cat "$1")"
}

# Ends the program the case's way; it must end with status 0 within a second. Sets took (ms).
end_program() { # LOG
    local since status=0
    # A key goes to the window with the focus: the main screen has it before the key is sent.
    if [ "$ending" != sigterm ]; then
        xdotool windowactivate "$window" 2>/dev/null || true
        wait_until 5 sh -c "[ \"\$(xdotool getwindowfocus)\" = $((window)) ]" ||
            fail "$case_name: the window manager did not give the main screen the focus"
    fi
    since=$(now_ms)
    case $ending in
    ctrl-q) xdotool key ctrl+q ;;
    close) xdotool key alt+F4 ;;
    sigterm) kill -TERM "$program_pid" ;;
    *) fail "unknown case $ending" ;;
    esac
    wait_until 5 sh -c "! ps -o stat= -p $program_pid | grep -qv Z" ||
        fail "$case_name: the program still runs 5 s after it was asked to end ($1): $(cat "$1")"
    wait "$program_pid" || status=$?
    took=$(($(now_ms) - since))
    [ "$status" -eq 0 ] || fail "$case_name: the program ended with status $status: $(cat "$1")"
    [ "$took" -lt 1000 ] || fail "$case_name: the program took $took ms to end"
}

# How the program is ended: the case's way, or by its keys once the box is answered.
ending=$case_name
[ "$case_name" != stopped-at-start ] || ending=ctrl-q

# The reference: the same with the server running.
start_program "$work/reference.log"
end_program "$work/reference.log"
reference=$took

if [ "$case_name" = stopped-at-start ]; then
    log="$work/program.log"
    kill -STOP "$pulse_pid"
    since=$(now_ms)
    start_group env -C "$work/data" QT_QPA_PLATFORM=xcb VKUSNELLA_AUDIO_DEVICE=pulse "$program" \
        </dev/null >"$log" 2>&1
    program_pid=${groups[-1]}
    wait_until -p "$program_pid" 20 main_screen "$program_pid" || fail "$case_name: no main screen: $(cat "$log")"
    window=$(main_screen "$program_pid")
    box() { window_named 'Вкуснелла' | grep .; }
    wait_until -p "$program_pid" 5 box || fail "$case_name: no box within 5 s: $(cat "$log")"
    shown=$(($(now_ms) - since))
    [ "$shown" -lt 3000 ] || fail "$case_name: the box came up $shown ms after the start"
    xdotool windowactivate "$(box)" 2>/dev/null || true
    wait_until 5 sh -c "[ \"\$(xdotool getwindowfocus)\" = \$(($(box))) ]" ||
        fail "$case_name: the box did not get the focus"
    xdotool key Return
    wait_until 5 sh -c "! xdotool search --all --onlyvisible --pid $program_pid --name '^Вкуснелла\$' >/dev/null" ||
        fail "$case_name: the box stayed after Return"
    end_program "$log"
    kill -CONT "$pulse_pid"
    echo "$case_name: the box came up $shown ms after the start; ended with status 0 in $took ms ($reference ms with the server running)"
    exit 0
fi

log="$work/program.log"
start_program "$log"
sleep 0.5
kill -STOP "$pulse_pid"
sleep 0.5 # the music thread waits on the stopped server by now
end_program "$log"
kill -CONT "$pulse_pid"
echo "$case_name: ended with status 0 in $took ms with the sound server stopped ($reference ms with it running)"

#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks it as Debian's tools do:
#   - lintian --pedantic: no tag without its reasoned override;
#   - the metainfo passes appstreamcli --pedantic (its one note argued below), the desktop entry
#     desktop-file-validate, and the manual page renders with no warning and is the one
#     `man vkusnella` finds;
#   - every library the program opens at run time (the build's runtime-libraries.txt), and Qt's
#     Russian texts, are in packages the package depends on;
#   - unpacked into a folder of its own (dpkg -x) and started from a folder without its files on an
#     X server with a window manager, the program shows its main screen with the installed animated
#     picture and no box, plays its music, gives its windows the desktop entry's StartupWMClass as
#     their class, and leaves the system outside that folder as it was.
# Usage: check_package.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
here=$(dirname "${BASH_SOURCE[0]}")

# shellcheck source-path=SCRIPTDIR source=../desktop/x_session.sh
source "$here/../desktop/x_session.sh"

require_tools cpack lintian appstreamcli desktop-file-validate man dpkg dpkg-deb Xvfb openbox xdotool \
    xprop xwininfo import convert compare
x_session_begin vk-package

# What a run could change outside its own folder, if it installed or wrote anything.
system_state() {
    dpkg-query -W -f='${Status} ${Version}\n' vkusnella 2>&1 || true
    ls -la --time-style=full-iso /usr/bin/vkusnella /usr/share/vkusnella /usr/share/applications \
        /usr/share/metainfo /usr/share/man/man1/vkusnella.1.gz 2>&1 || true
}
system_before=$(system_state)

(cd "$build" && rm -f vkusnella_*.deb && cpack -G DEB >"$work/cpack.log" 2>&1) ||
    fail "cpack could not build the package: $(tail -n 20 "$work/cpack.log")"
deb=$(ls "$build"/vkusnella_*.deb)
echo "built $deb"

status=0
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning,info,pedantic "$deb" \
    >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian found errors, warnings, information or pedantic tags with no override (status $status)"
echo "lintian --pedantic: no tag left"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# appstreamcli has no overrides of its own: the one pedantic note it may give is argued here. The
# id's last part is capitalised, as the reverse-DNS names of desktop applications usually are; it
# is also the desktop entry's file name, which docks and menus already know.
appstreamcli validate --pedantic --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 ||
    fail "the metainfo does not validate: $(cat "$work/appstream.log")"
notes=$(grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v ': cid-contains-uppercase-letter ' || true)
[ -z "$notes" ] || fail "appstreamcli --pedantic notes the metainfo: $notes"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "the desktop entry does not validate"
manual="$root/usr/share/man/man1/vkusnella.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
[ "$(MANPATH="$root/usr/share/man" man -w vkusnella)" = "$manual" ] || fail "man vkusnella does not find the manual page"
echo "metainfo, desktop entry and manual page pass"

# The Depends field's package names, one a line.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n' | sed 's/([^)]*)//; s/[[:space:]]//g; s/:.*//')
while read -r library; do
    [ -n "$library" ] || continue
    owner=$(dpkg -S "$library" | head -n 1 | sed 's/[:,].*//') || fail "no installed package holds $library"
    grep -qx "$owner" <<<"$depends" || fail "$library is in $owner, which the package does not depend on"
    echo "opened at run time: $library, from $owner, a dependency"
done <"$build/runtime-libraries.txt"
translations=$(dpkg -S /usr/share/qt6/translations/qtbase_ru.qm | sed 's/[:,].*//') ||
    fail "no installed package holds Qt's Russian texts"
grep -qx "$translations" <<<"$depends" || fail "Qt's Russian texts are in $translations, which the package does not depend on"
echo "Qt's Russian texts: from $translations, a dependency"

# The unpacked program, started where none of its files are.
# shellcheck disable=SC2119 # Xvfb with the session's defaults
start_x
start_wm
mkdir "$work/elsewhere"
start_group env -C "$work/elsewhere" QT_QPA_PLATFORM=xcb VKUSNELLA_AUDIO_DEVICE=null "$root/usr/bin/vkusnella" \
    </dev/null >"$work/program.log" 2>&1
program_pid=${groups[-1]}
window_named() { xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" | head -n 1; }
# A box for a file it cannot find comes up while the main screen is still being made, before it.
main_or_box() { [ -n "$(window_named "Главная")$(window_named "Вкуснелла")" ]; }
await_start "$program_pid" "the unpacked program" "$work/program.log" main_or_box
sleep 2 # the music's start and the pictures' loads, whose failures would raise a box
[ -z "$(window_named "Вкуснелла")" ] || fail "the unpacked program shows a box: $(cat "$work/program.log")"
main=$(window_named "Главная")
[ -n "$main" ] || fail "the unpacked program shows no main screen"
grep -qx vk-music /proc/"$program_pid"/task/*/comm || fail "the unpacked program plays no music"

# A dock ties the windows to the installed entry by their class, the class half of WM_CLASS.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$root"/usr/share/applications/*.desktop)
window_class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[[ -n $entry_class && $window_class = "$entry_class" ]] ||
    fail "the main screen's class \"$window_class\" is not the desktop entry's StartupWMClass \"$entry_class\""
echo "the windows' class \"$window_class\" is the desktop entry's StartupWMClass"

# The animated picture beside the photograph is the installed 1.gif, drawn over the built-in one.
import -window "$main" -crop 217x193+624+128 +repage "$work/shown.png"
[ -z "${VK_PACKAGE_SHOT:-}" ] || import -window root "$VK_PACKAGE_SHOT"
closest() { # GIF: the smallest difference between the shown picture and one of its frames
    convert "$1" -coalesce -resize '217x193!' "$work/frame-%02d.png"
    for frame in "$work"/frame-*.png; do
        compare -metric RMSE "$work/shown.png" "$frame" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
        echo
    done | sort -g | head -n 1
    rm -f "$work"/frame-*.png
}
installed=$(closest "$root/usr/share/vkusnella/1.gif")
built_in=$(closest "$here/../../assets/Unit1/Image4.gif")
awk -v a="$installed" -v b="$built_in" 'BEGIN { exit !(a < 0.2 && a < b / 2) }' ||
    fail "the main screen does not show the installed 1.gif (difference $installed, from the built-in one $built_in)"
echo "the unpacked program shows its main screen with the installed animated picture (difference $installed, from the built-in one $built_in), no box"

kill -TERM "$program_pid"
wait_until 5 sh -c "! kill -0 $program_pid" || fail "the unpacked program did not end on SIGTERM"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the program wrote into the folder it was started in"
[ "$(system_state)" = "$system_before" ] || fail "the system outside the unpacked folder changed"
echo "the system outside the unpacked folder is as it was"

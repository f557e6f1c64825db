#!/usr/bin/env bash
# The bill leaving the screen, on a real X server under a window manager, driven with xdotool as a
# user would: prices on the first dish of each category, the bill, its total, a hall; then
#   - Ctrl+S opens the file dialog on Счет.pdf in the documents folder, Enter saves: pdftotext
#     reads back every figure the screens show (each copied off its field with Ctrl+A, Ctrl+C);
#   - Ctrl+C on the screen puts the same rows on the clipboard, as text/plain and text/html;
#   - the context menu by right click, the Menu key and Shift+F10 copies the bill as well;
#   - Qt's print support is loaded only once Ctrl+P opens the preview; Escape closes it, and the
#     figures stay as they were.
# Fails (never skips) when the X server or the window manager cannot start.
# Usage: bill_session.sh WINDOW_MANAGER PROGRAM DATA_FOLDER [PAGE_PNG]
#   PAGE_PNG: where to write the saved document's page, rendered by pdftoppm.
set -euo pipefail

wm=$1
program=$(realpath "$2")
data=$(realpath "$3")
page_png=${4:-}

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

fail() { fail_on_desktop "$wm" "$@"; }

# A key with a modifier, as a hand types it.
chord() { # MODIFIER KEY
    xdotool keydown "$1"
    sleep 0.1
    xdotool key "$2"
    sleep 0.1
    xdotool keyup "$1"
}
clipboard() { xclip -selection clipboard -o -t "${1:-UTF8_STRING}" 2>/dev/null; }
clear_clipboard() { printf 'empty' | xclip -selection clipboard -i >/dev/null 2>&1; }
clipboard_is_bill() { clipboard | head -n 1 | grep -qx 'Вкуснелла'; }
# The text of the edit box at a point of a window, as the screen holds it: selected, copied.
field_text() { # WINDOW X Y
    clear_clipboard
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.1
    chord ctrl a
    chord ctrl c
    wait_until 2 sh -c '! xclip -selection clipboard -o | grep -qx empty' || fail "the field at $2,$3 copied nothing"
    clipboard
}
# Types a text into the edit box at a point of a window, replacing what it holds.
type_into() { # WINDOW X Y TEXT
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.05
    chord ctrl a
    xdotool type --delay 20 "$4"
}
no_window_named() { [ -z "$(window_named "$1")" ]; }
print_support_loaded() { grep -q 'libQt6PrintSupport' "/proc/$program_pid/maps"; }

require_tools Xvfb "$wm" xdotool xwininfo xclip import pdftotext pdftoppm pdffonts /usr/bin/python3
x_session_begin "bill-session-$wm"
# shellcheck disable=SC2119 # no arguments for the X server
start_x
start_wm "$wm"

cp -r "$data" "$work/data"
mkdir -p "$work/home/Documents"
start_group env -C "$work/data" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb \
    VKUSNELLA_AUDIO_DEVICE=null "$program" </dev/null >"$work/program.log" 2>&1
program_pid=${groups[-1]}
wait_until 10 window_named "Главная" || fail "the main screen did not appear"
main=$(window_named "Главная")
sleep 0.3
! print_support_loaded || fail "Qt's print support was loaded at start-up"

click_until "$main" 784 404 window_named "Меню" || fail "the menu did not open"
menu=$(window_named "Меню")

# Each category's first dish: its header under the pointer, its button, its prices, the portions,
# "Рассчитать", the budget copied off its field, "<< Меню". Per category: header x, screen, price
# fields' points, portions' point, calculate's point, budget's point, back's point.
categories=(
    "116|Первые блюда|494,190 494,214 494,238 494,262 494,286|422,374|422,408|422,438|422,480"
    "364|Вторые блюда|558,166 558,198 558,230|558,342|558,384|558,422|558,464"
    "632|Салаты|953,131 953,163 953,195 953,227 953,259|930,387|930,426|930,467|931,506"
    "868|Десерт|886,98 886,122 886,146 886,170 886,194 886,218 886,242 886,266 886,290 886,314 886,338 886,362|886,410|886,440|886,474|886,504"
)
prices=(37 15 40 8)
portions=(2 3 1 4)
budgets=()
for i in "${!categories[@]}"; do
    IFS='|' read -r header screen fields portion calculate budget back <<<"${categories[i]}"
    opened=
    for _ in 1 2 3; do
        xdotool windowactivate --sync "$menu" 2>/dev/null || true
        xdotool mousemove --window "$menu" "$header" 138
        sleep 0.1
        xdotool mousemove --window "$menu" $((header + 2)) 142
        sleep 0.1
        xdotool mousemove --window "$menu" "$header" 172
        sleep 0.2
        xdotool click 1
        if wait_until 2 window_named "$screen"; then
            opened=yes
            break
        fi
    done
    [ -n "$opened" ] || fail "$screen did not open"
    category=$(window_named "$screen")
    sleep 0.3
    for point in $fields; do
        type_into "$category" "${point%,*}" "${point#*,}" "${prices[i]}"
    done
    type_into "$category" "${portion%,*}" "${portion#*,}" "${portions[i]}"
    xdotool mousemove --window "$category" "${calculate%,*}" "${calculate#*,}" click 1
    sleep 0.2
    budgets+=("$(field_text "$category" "${budget%,*}" "${budget#*,}")")
    [ "${budgets[i]}" != 0 ] || fail "$screen: the budget stayed 0"
    click_until "$category" "${back%,*}" "${back#*,}" no_window_named "$screen" ||
        fail "$screen did not go back to the menu"
    menu=$(window_named "Меню")
done
echo "$wm: budgets ${budgets[*]}"

# The bill, its total; the main screen, a hall; the bill again, "Ok".
click_until "$menu" 920 484 window_named "Счет" || fail "the bill did not open"
bill=$(window_named "Счет")
sleep 0.3
xdotool mousemove --window "$bill" 252 408 click 1
sleep 0.2
click_until "$bill" 250 496 window_named "Главная" || fail "the main screen did not come back from the bill"
main=$(window_named "Главная")
click_until "$main" 688 404 window_named "Выберите зал щелчком по нему" || fail "the hall selection did not open"
halls=$(window_named "Выберите зал щелчком по нему")
xdotool mousemove --window "$halls" 176 520
sleep 0.1
xdotool mousemove --window "$halls" 178 522 click 1
sleep 0.2
click_until "$halls" 776 536 window_named "Главная" || fail "the main screen did not come back from the halls"
main=$(window_named "Главная")
click_until "$main" 784 404 window_named "Меню" || fail "the menu did not open again"
menu=$(window_named "Меню")
click_until "$menu" 920 484 window_named "Счет" || fail "the bill did not open again"
bill=$(window_named "Счет")
sleep 0.3
xdotool mousemove --window "$bill" 250 192 click 1
sleep 0.3
sums=()
for y in 243 283 323 363 451; do
    sums+=("$(field_text "$bill" 252 "$y")")
done
echo "$wm: bill ${sums[*]}"

# Ctrl+S on the bill's background: the file dialog proposes Счет.pdf in the documents folder.
xdotool mousemove --window "$bill" 60 520 click 1
chord ctrl s
wait_until 10 window_named "Сохранить в PDF" || fail "Ctrl+S opened no file dialog"
dialog=$(window_named "Сохранить в PDF")
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool key Return
pdf="$work/home/Documents/Счет.pdf"
wait_until 10 test -s "$pdf" || fail "no $pdf after Enter in the file dialog"
wait_until 5 no_window_named "Сохранить в PDF" ||
    fail "the file dialog stayed up"
[ -z "$(find "$work/home/Documents" -type f ! -name 'Счет.pdf')" ] || fail "files left beside the document"

pdftotext -layout "$pdf" "$work/bill.txt"
# Each line with its runs of blanks made one.
sed -E 's/[[:space:]]+/ /g; s/^ //; s/ $//; /^$/d' "$work/bill.txt" >"$work/lines.txt"
has_line() { grep -qxF "$1" "$work/lines.txt" || fail "the document has no line «$1»: $(cat "$work/lines.txt")"; }
names=("Суп с морепродуктами" "Баранина, тушенная с помидорами" "Гнездо глухаря" 'Маффины "Зебра"')
labels=("Первое блюдо" "Второе блюдо" "Салат" "Десерт")
for i in 0 1 2 3; do
    has_line "${labels[i]} ${sums[i]}"
    has_line "${names[i]} ${portions[i]} ${budgets[i]}"
done
has_line "Итого ${sums[4]}"
has_line "Зал img/3.jpg"
# pdffonts ends each font's line with: embedded, subset, Unicode map, object number, generation.
pdffonts "$pdf" | awk 'NR > 2 && $(NF - 4) != "yes" {bad = 1} END {exit bad || NR < 3}' ||
    fail "a font not embedded: $(pdffonts "$pdf")"
[ "$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "the typical bill is not one page"
if [ -n "$page_png" ]; then
    pdftoppm -r 60 -png -singlefile "$pdf" "${page_png%.png}"
fi

# Ctrl+C on the background: the same rows on the clipboard, as text and as an HTML table.
clear_clipboard
xdotool mousemove --window "$bill" 60 520 click 1
chord ctrl c
wait_until 3 clipboard_is_bill || fail "Ctrl+C put no bill on the clipboard: $(clipboard)"
clipboard text/plain | tr '\t' ' ' | sed -E 's/ +/ /g; s/ $//' >"$work/plain.txt"
cmp -s "$work/plain.txt" "$work/lines.txt" ||
    fail "the clipboard's text rows differ from the document's: $(diff "$work/plain.txt" "$work/lines.txt")"
clipboard text/html >"$work/copied.html"
/usr/bin/python3 - "$work/copied.html" >"$work/html.txt" <<'PY'
import html.parser, sys
class Rows(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(); self.rows = []; self.cell = None
    def handle_starttag(self, tag, attrs):
        if tag == "tr": self.rows.append([])
        elif tag in ("td", "th"): self.cell = ""
    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            self.rows[-1].append(self.cell); self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
rows = Rows(); rows.feed(open(sys.argv[1], encoding="utf-8").read())
for row in rows.rows:
    line = " ".join(cell for cell in row if cell)
    if line: print(line)
PY
cmp -s "$work/html.txt" "$work/lines.txt" ||
    fail "the clipboard's HTML rows differ from the document's: $(diff "$work/html.txt" "$work/lines.txt")"

# The context menu, three ways; its third entry copies.
for way in "right click" "Menu key" "Shift+F10"; do
    clear_clipboard
    xdotool mousemove --window "$bill" 60 520 click 1
    case $way in
    "right click") xdotool click 3 ;;
    "Menu key") xdotool key Menu ;;
    *) chord shift F10 ;;
    esac
    sleep 0.5
    xdotool key Down Down Down Return
    wait_until 3 clipboard_is_bill || fail "the context menu by $way did not copy the bill: $(clipboard)"
done

# Ctrl+P: the preview, and Qt's print support with it; Escape closes it and nothing changed.
chord ctrl p
wait_until 10 window_named "Предварительный просмотр" || fail "Ctrl+P opened no preview"
print_support_loaded || fail "the preview is up without Qt's print support"
xdotool windowactivate --sync "$(window_named "Предварительный просмотр")" 2>/dev/null || true
xdotool key Escape
wait_until 5 no_window_named "Предварительный просмотр" ||
    fail "Escape did not close the preview"
after=()
for y in 243 283 323 363 451; do
    after+=("$(field_text "$bill" 252 "$y")")
done
[ "${after[*]}" = "${sums[*]}" ] || fail "the bill changed from ${sums[*]} to ${after[*]}"
no_window_named "Вкуснелла" || fail "a box is up"
kill -0 "$program_pid" || fail "the program ended"
echo "PASS ($wm): the saved document and the clipboard hold the screens' figures; the menu three ways; print support loaded at the first print only"

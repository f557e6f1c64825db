#!/usr/bin/python3
"""Goes the typical way through Вкуснелла with the keyboard alone, reading the focus over AT-SPI.

    keys_walk.py [--timeout SECONDS] BINARY DATA_DIR

Starts BINARY in a fresh copy of DATA_DIR and follows WALK: each step presses keys with
xdotool, as a user at the keyboard does, then waits until the focus, as a screen reader reads
it, is on the control of the step's name in the window of the step's name. Fields read and
the bill's picture are checked on the way. A step that does not come about within the timeout
is a mismatch, named with what had the focus instead, and the walk goes on; it stops only where
it is lost, in a window other than its step's. Every mismatch of the run is listed at the end,
with status 1. The focus frames of the pictures are checked on the screen's pixels as the walk
goes.

Needs the desktop session of a11y_session.sh (X server, window manager, accessibility bus)
and Debian's /usr/bin/python3 with python3-pyatspi.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_walk  # noqa: E402  (the screen reader's walk: its readings are shared)
from a11y_walk import WalkError, descendants, is_showing, role_name  # noqa: E402
from facts import fact, facts  # noqa: E402

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

MAIN = fact("screen.main")
MENU = fact("screen.menu")
SOUP = fact("screen.first")
BILL = fact("screen.bill")
HALLS = fact("screen.halls")
HALL_PICTURES = facts("halls.hall")


class Keys:
    """Keys pressed with xdotool (names as xdotool spells them), then where the focus must be."""

    def __init__(self, keys, window, name):
        self.keys, self.window, self.name = keys, window, name

    def __str__(self):
        return f"{' '.join(self.keys)} -> {self.name!r} in {self.window!r}"


class Type:
    """Text typed into the control in focus."""

    def __init__(self, text):
        self.text = text

    def __str__(self):
        return f"type {self.text!r}"


class Reads:
    """The text of the named field of a showing window."""

    def __init__(self, window, name, text):
        self.window, self.name, self.text = window, name, text

    def __str__(self):
        return f"{self.name!r} in {self.window!r} reads {self.text!r}"


class Frame:
    """The named picture of a window, as grabbed from the screen, with or without a focus frame."""

    def __init__(self, window, name, framed):
        self.window, self.name, self.framed = window, name, framed

    def __str__(self):
        return f"picture {self.name!r} in {self.window!r} " + ("framed" if self.framed else "without a frame")


class Click:
    """A click in the middle of the named picture of a window."""

    def __init__(self, window, name):
        self.window, self.name = window, name

    def __str__(self):
        return f"click on {self.name!r} in {self.window!r}"


class Picture:
    """Remembers how the bill's hall picture looks (mark), or checks that it has changed."""

    def __init__(self, changed):
        self.changed = changed

    def __str__(self):
        return "the bill's hall picture " + ("has changed" if self.changed else "as it is")


# The typical use's prices and portions typed into the first soup's fields, as the table of facts
# gives them with the budget they come to. Enter presses push buttons and pictures alike.
PRICES = facts("typical.price")
FIELDS = facts("dish.first.1.field")
BUDGET = fact("typical.budget")
assert len(PRICES) == len(FIELDS), "a typical price for each of the first soup's price fields"

WALK = [
    Frame(MAIN, fact("main.halls"), False),
    Frame(MAIN, fact("main.menu"), False),
    Keys(["Tab"], MAIN, fact("main.halls")),
    Frame(MAIN, fact("main.halls"), True),
    Frame(MAIN, fact("main.menu"), False),
    Keys(["Tab"], MAIN, fact("main.menu")),
    Frame(MAIN, fact("main.halls"), False),
    Frame(MAIN, fact("main.menu"), True),
    Keys(["Return"], MENU, None),
    Keys(["Tab"], MENU, fact("menu.first")),
    Keys(["Down"], MENU, fact("menu.first.1")),
    Keys(["Return"], SOUP, None),
    Keys(["Tab"], SOUP, fact("dish.first.1.name")),
    Keys(["Tab", "Tab"], SOUP, FIELDS[0]),
    Type(PRICES[0]),
    *[step for field, price in zip(FIELDS[1:], PRICES[1:]) for step in (Keys(["Tab"], SOUP, field), Type(price))],
    Keys(["Tab"], SOUP, fact("page.portions")),
    Type(fact("typical.portions")),
    Keys(["Tab", "Tab"], SOUP, fact("page.calculate")),
    Keys(["Return"], SOUP, fact("page.calculate")),
    Reads(SOUP, fact("page.budget"), BUDGET),
    Keys(["Tab"], SOUP, fact("page.back")),
    Keys(["Return"], MENU, None),
    Keys(["shift+Tab", "shift+Tab"], MENU, fact("menu.bill")),
    Keys(["Return"], BILL, None),
    Reads(BILL, fact("bill.first"), BUDGET),
    Picture(changed=False),
    Keys(["shift+Tab"], BILL, fact("bill.back")),
    Keys(["Return"], MAIN, fact("main.menu")),
    Keys(["shift+Tab"], MAIN, fact("main.halls")),
    Keys(["Return"], HALLS, None),
    Keys(["Tab"], HALLS, HALL_PICTURES[0]),
    Frame(HALLS, HALL_PICTURES[0], True),
    # A click takes the focus off the pictures, and no frame stays.
    Click(HALLS, HALL_PICTURES[1]),
    Frame(HALLS, HALL_PICTURES[0], False),
    Frame(HALLS, HALL_PICTURES[1], False),
    Keys(["Tab"], HALLS, HALL_PICTURES[0]),
    Keys(["Tab", "Tab", "Tab", "Tab"], HALLS, HALL_PICTURES[4]),
    Frame(HALLS, HALL_PICTURES[4], True),
    Keys(["Return"], HALLS, HALL_PICTURES[4]),
    Keys(["Tab", "Tab"], HALLS, fact("halls.back")),
    Keys(["Return"], MAIN, fact("main.halls")),
    Keys(["Tab"], MAIN, fact("main.menu")),
    # A screen shown again has the focus where it was left.
    Keys(["Return"], MENU, fact("menu.bill")),
    Keys(["Return"], BILL, fact("bill.back")),
    Keys(["Tab"], BILL, fact("bill.ok")),
    Keys(["Return"], BILL, fact("bill.ok")),
    Picture(changed=True),
]


class FocusWatch:
    """The last control the program announced as focused (AT-SPI focus events), as (window,
    role, name): what a screen reader follows."""

    def __init__(self):
        self.last = None
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused")

    def on_event(self, event):
        if not event.detail1:
            return
        source = event.source
        host = source
        while host.parent is not None and role_name(host.parent) != "application":
            host = host.parent
        self.last = (host.name, role_name(source), source.name)

    def __call__(self, application):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.last


focus = None  # the FocusWatch, once the walk has begun


def active_window(application):
    application.clearCache()
    for window in application:
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            return window.name
    return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


class Lost(WalkError):
    """The walk is in another window than its step's: the steps after it cannot be checked."""


def await_step(application, step, timeout):
    """Waits until the step's window is active and, if it names one, its control has the focus.
    Raises Lost when the window is not the active one, WalkError when the focus is elsewhere in it."""

    def probe():
        if active_window(application) != step.window:
            return None
        if step.name is None:
            return True
        found = focus(application)
        return True if found and found[0] == step.window and found[2] == step.name else None

    try:
        a11y_walk.wait_for(str(step), timeout, probe)
    except WalkError as error:
        active = active_window(application)
        fault = Lost if active != step.window else WalkError
        raise fault(f"{error}; active {active!r}, focus on {focus(application)!r}") from None


def field_text(application, window_name, name, timeout):
    window = a11y_walk.find_window(application, window_name, timeout)
    window.clearCache()
    for accessible in descendants(window):
        if role_name(accessible) == "text" and accessible.name == name and is_showing(accessible):
            return accessible.queryText().getText(0, -1)
    raise WalkError(f"no showing field {name!r} in {window_name!r}")


def extents(application, window_name, name, timeout):
    window = a11y_walk.find_window(application, window_name, timeout)
    return a11y_walk.showing_button(window, name, timeout).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def grab(box):
    """The screen's pixels in the box: width, height and rows of (r, g, b)."""
    crop = f"{box.width}x{box.height}+{box.x}+{box.y}"
    data = subprocess.run(
        ["import", "-window", "root", "-crop", crop, "-depth", "8", "ppm:-"], check=True, capture_output=True
    ).stdout
    header = data.split(maxsplit=4)  # P6, width, height, maximum, pixels
    width, height, pixels = int(header[1]), int(header[2]), header[4]
    rows = [[tuple(pixels[3 * (y * width + x) : 3 * (y * width + x) + 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


def framed(application, window_name, name, timeout):
    """Whether the picture wears the focus frame: an outer band of 2 pixels all of one colour,
    with a white line inside it. A photograph's own edge is never that even."""
    width, height, rows = grab(extents(application, window_name, name, timeout))
    band = {rows[y][x] for y in range(height) for x in range(width) if min(x, y, width - 1 - x, height - 1 - y) < 2}
    line = {rows[y][x] for y in range(height) for x in range(width) if min(x, y, width - 1 - x, height - 1 - y) == 2}
    return len(band) == 1 and line == {(255, 255, 255)}


def hall_picture(application, timeout):
    """The grabbed pixels of the bill's one picture (the hall), as a PPM of the screen's area."""
    window = a11y_walk.find_window(application, BILL, timeout)
    window.clearCache()
    pictures = [a for a in descendants(window) if role_name(a) == "image" and is_showing(a)]
    if len(pictures) != 1:
        raise WalkError(f"the bill shows {len(pictures)} pictures, not one")
    box = pictures[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    crop = f"{box.width}x{box.height}+{box.x}+{box.y}"
    return subprocess.run(
        ["import", "-window", "root", "-crop", crop, "ppm:-"], check=True, capture_output=True
    ).stdout


def take(application, step, timeout, marked):
    """Takes one step of the walk; returns the bill's picture as marked so far."""
    if isinstance(step, Keys):
        xdotool("key", "--clearmodifiers", "--delay", "100", *step.keys)
        await_step(application, step, timeout)
        if os.environ.get("KEYS_WALK_TRACE"):
            print(f"{step}: focus {focus(application)}", file=sys.stderr)
    elif isinstance(step, Type):
        xdotool("type", "--delay", "50", step.text)
    elif isinstance(step, Reads):

        def reads():
            return field_text(application, step.window, step.name, timeout)

        try:
            a11y_walk.wait_for(str(step), timeout, lambda: True if reads() == step.text else None)
        except WalkError as error:
            raise WalkError(f"{error}; it reads {reads()!r}") from None
    elif isinstance(step, Frame):
        a11y_walk.wait_for(
            str(step), timeout, lambda: True if framed(application, step.window, step.name, timeout) == step.framed else None
        )
    elif isinstance(step, Click):
        box = extents(application, step.window, step.name, timeout)
        xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")
    elif isinstance(step, Picture):
        if not step.changed:
            return hall_picture(application, timeout)
        a11y_walk.wait_for(str(step), timeout, lambda: True if hall_picture(application, timeout) != marked else None)
    return marked


def walk(program, timeout, mismatches):
    """Takes every step, adding a line to mismatches for each that does not come about; raises
    Lost where the walk cannot go on."""
    global focus
    focus = FocusWatch()
    application = a11y_walk.find_application(program.pid, timeout, program)
    a11y_walk.find_window(application, MAIN, timeout)
    marked = None
    for number, step in enumerate(WALK, 1):
        try:
            marked = take(application, step, timeout, marked)
        except Lost as error:
            raise Lost(f"step {number}, {error}") from None
        except WalkError as error:
            mismatches.append(f"step {number}: {error}")
    # No box came up on the way: the only window showing is the bill.
    application.clearCache()
    showing = [w.name for w in application if w is not None and is_showing(w)]
    if showing != [BILL]:
        mismatches.append(f"at the end the showing windows are {showing}, not the bill alone")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("data_dir")
    parser.add_argument("--timeout", type=float, default=5, help="seconds to wait for each step (default 5)")
    args = parser.parse_args()
    for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        if not os.environ.get(variable):
            sys.exit(f"keys_walk: {variable} is not set; run under tests/desktop/a11y_session.sh")

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="keys-walk.") as work:
        program = a11y_walk.start_program(os.path.abspath(args.binary), args.data_dir, work)
        mismatches = []
        try:
            walk(program, args.timeout, mismatches)
        except (WalkError, GLib.Error, subprocess.CalledProcessError) as error:
            mismatches.append(f"walk stopped: {error}")
        finally:
            a11y_walk.stop_program(program)
        if mismatches:
            print(f"keys_walk: FAILED, {len(mismatches)} mismatches:", file=sys.stderr)
            print("\n".join(f"- {line}" for line in mismatches), file=sys.stderr)
            with open(os.path.join(work, "program.log"), errors="replace") as log:
                output = log.read().strip()
            if output:
                print("program output:\n" + output[-3000:], file=sys.stderr)
            return 1
    print(f"keys_walk: {len(WALK)} steps by keys alone in {time.monotonic() - started:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())

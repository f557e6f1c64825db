#!/usr/bin/python3
"""Walks Вкуснелла's screens over AT-SPI the way a screen reader does.

    a11y_walk.py [--timeout SECONDS] [--dump] BINARY DATA_DIR

Starts BINARY in a fresh copy of DATA_DIR and waits for its application on the AT-SPI
desktop. Then it follows ROUTE, step by step: it waits for the window of the step's name to
show, reads the role, name and description of every descendant, and acts as the step says
(the default action of a push button found by name, or the pointer moved onto one). Every
entry of EXPECTED must be among what was read, showing; missing ones are listed with what
their window does offer, and the exit status is 1. The program is killed at the end.

--dump prints every window read, for extending the tables.

Needs a desktop session with the accessibility bus: run it under a11y_session.sh, with
Debian's /usr/bin/python3 (python3-pyatspi is installed for that interpreter).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
from collections import Counter

from facts import fact, facts

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError as error:
    sys.exit(f"a11y_walk: {error}; run with /usr/bin/python3 and install python3-pyatspi")


class Press:
    """The default action of the showing push button of this name."""

    def __init__(self, name):
        self.name = name

    def __str__(self):
        return f"press push button {self.name!r}"


class Hover:
    """Moves the pointer onto the middle of the showing push button of this name, as a screen
    reader's command to route the pointer to the object under review does."""

    def __init__(self, name):
        self.name = name

    def __str__(self):
        return f"move the pointer onto push button {self.name!r}"


class Fill:
    """Writes the text into the showing field of this name, as a reader's edit command does."""

    def __init__(self, name, text):
        self.name, self.text = name, text

    def __str__(self):
        return f"write {self.text!r} into {self.name!r}"


class Reads:
    """The showing field of this name holds the text, whole, with the decimal separator of the
    session's regional settings (a point under LANG=C)."""

    def __init__(self, name, text):
        self.name, self.text = name, text

    def __str__(self):
        return f"{self.name!r} reads {self.text!r}"


# The walk, step by step: the window the step reads (its accessible name, waited for until
# it shows) and what it does there. The main screen's «Меню» picture is a push button; the menu
# shows a category's dishes while the pointer is over its header. The texts are the facts of
# tests/facts/facts.tsv.
MAIN, MENU, FIRST = fact("screen.main"), fact("screen.menu"), fact("screen.first")
ROUTE = [
    (MAIN, Press(fact("main.menu"))),
    (MENU, Hover(fact("menu.first"))),
    (MENU, Press(fact("menu.first.1"))),
    # A price with 25 digits gives a budget whose exponent its field cannot show beside all its
    # digits: the reader still reads it whole.
    (FIRST, Fill(fact("dish.first.1.field.1"), fact("exponent.price"))),
    (FIRST, Fill(fact("page.portions"), fact("exponent.portions"))),
    (FIRST, Press(fact("page.calculate"))),
    (FIRST, Reads(fact("page.budget"), fact("exponent.budget"))),
]

# What the walk must find: (window, role, name) or (window, role, name, description).
EXPECTED = [
    # The main screen. It scrolls: "Автор" and the exit button "X" (BitBtn1) lie outside its
    # first view and are still listed. Its buttons and pictures are named by what they do.
    (MAIN, "push button", fact("main.author")),
    *[(MAIN, "push button", track) for track in facts("main.track")],
    (MAIN, "push button", fact("main.stop")),
    (MAIN, "push button", fact("main.exit")),
    (MAIN, "push button", fact("main.halls")),
    (MAIN, "push button", fact("main.menu")),
    (MAIN, "label", fact("main.halls")),
    (MAIN, "label", fact("main.menu")),
    (MAIN, "label", fact("main.restaurant")),
    # The menu: buttons by their captions, blanks trimmed.
    (MENU, "push button", fact("menu.first")),
    (MENU, "push button", fact("menu.first.1")),
    (MENU, "push button", fact("menu.first.4")),
    (MENU, "push button", fact("menu.back")),
    (MENU, "push button", fact("menu.bill")),
    # The first dish page, on the page of the dish chosen: fields by their lines and labels.
    (FIRST, "page tab", fact("dish.first.1.name")),
    (FIRST, "page tab", fact("dish.first.4.tab")),
    (FIRST, "label", fact("dish.first.1.ingredient.1")),
    (FIRST, "label", fact("dish.first.1.quantity.1")),
    (FIRST, "text", fact("dish.first.1.field.1"), fact("dish.first.1.hint")),
    (FIRST, "text", fact("dish.first.1.field.5"), fact("dish.first.1.hint")),
    (FIRST, "text", fact("page.portions")),
    (FIRST, "text", fact("page.budget")),
    (FIRST, "push button", fact("page.calculate")),
    (FIRST, "push button", fact("page.preparation")),
    (FIRST, "push button", fact("page.back")),
    # Pictures that do not act and scroll bars, named by what they show and scroll.
    (MAIN, "image", fact("main.photo")),
    (MAIN, "image", fact("main.animation")),
    (MENU, "image", fact("menu.background")),
    (MENU, "image", fact("menu.animation")),
    (MAIN, "scroll bar", fact("scroll.vertical") + MAIN),
    (FIRST, "scroll bar", fact("scroll.horizontal") + FIRST),
]

# Each screen is a frame to the reader, and what it shows of these kinds has a name.
WINDOW_ROLE = "frame"
NAMED_ROLES = {"image", "panel", "scroll bar", "text"}


class WalkError(Exception):
    pass


def role_name(accessible):
    # Atspi's own role names, never the translated ones the application may send.
    return Atspi.role_get_name(accessible.getRole())


def is_showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def wait_for(what, timeout, probe):
    """Calls probe until it returns something other than None; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            raise WalkError(f"{what}: not there after {timeout:g} s")
        time.sleep(0.05)


def find_application(pid, timeout, program):
    desktop = pyatspi.Registry.getDesktop(0)

    def probe():
        if program.poll() is not None:
            raise WalkError(f"the program exited with status {program.returncode} before it showed up")
        for application in desktop:
            if application is not None and application.get_process_id() == pid:
                return application
        return None

    return wait_for("the program on the AT-SPI desktop (is its accessibility bridge on?)", timeout, probe)


def find_window(application, name, timeout):
    """The showing top-level window of this accessible name (hidden screens stay listed)."""

    def showing():
        application.clearCache()
        return [window for window in application if window is not None and is_showing(window)]

    def probe():
        return next((window for window in showing() if window.name == name), None)

    try:
        return wait_for(f"window {name!r}", timeout, probe)
    except WalkError as error:
        raise WalkError(f"{error}; showing: {', '.join(repr(w.name) for w in showing()) or 'nothing'}")


def descendants(accessible):
    """Every descendant, depth first, in the order a screen reader's review reads them."""
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def entries(window):
    """(role, name, description, showing) of every descendant of the window."""
    window.clearCache()
    return [(role_name(a), a.name, a.description, is_showing(a)) for a in descendants(window)]


def showing_button(window, name, timeout):
    """The showing push button of this name, once it shows."""

    def probe():
        window.clearCache()
        for accessible in descendants(window):
            if role_name(accessible) == "push button" and accessible.name == name and is_showing(accessible):
                return accessible
        return None

    return wait_for(f"showing push button {name!r} in window {window.name!r}", timeout, probe)


def showing_field(window, name, timeout):
    def probe():
        window.clearCache()
        for accessible in descendants(window):
            if role_name(accessible) == "text" and accessible.name == name and is_showing(accessible):
                return accessible
        return None

    return wait_for(f"showing field {name!r} in window {window.name!r}", timeout, probe)


def fill(window, name, text, timeout):
    if not showing_field(window, name, timeout).queryEditableText().setTextContents(text):
        raise WalkError(f"field {name!r} in {window.name!r} refused the text {text!r}")


def reads(window, name, text, timeout):
    field = showing_field(window, name, timeout)
    try:
        wait_for(
            f"{name!r} reads {text!r}",
            timeout,
            lambda: True if field.queryText().getText(0, -1) in (text, text.replace(",", ".")) else None,
        )
    except WalkError as error:
        raise WalkError(f"{error}; it reads {field.queryText().getText(0, -1)!r}")


def press(window, name, timeout):
    button = showing_button(window, name, timeout)
    if "Action" not in pyatspi.listInterfaces(button):
        raise WalkError(f"push button {name!r} in {window.name!r} has no Action interface")
    action = button.queryAction()
    if action.nActions < 1 or not action.doAction(0):
        raise WalkError(f"push button {name!r} in {window.name!r} refused its default action")


def hover(window, name, timeout):
    box = showing_button(window, name, timeout).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "abs")


def describe(entry):
    role, name, *rest = entry
    text = f"{role} {name!r}"
    if rest and rest[0]:
        text += f" (description {rest[0]!r})"
    return text


def check(expected, found):
    """Lines describing each expected entry that is not among the showing descendants."""
    showing = [(role, name, description) for role, name, description, shown in found if shown]
    hidden = [(role, name, description) for role, name, description, shown in found if not shown]
    missing = []
    for entry in expected:
        role, name, *rest = entry
        description = rest[0] if rest else None

        def matches(item):
            return item[0] == role and item[1] == name and (description is None or item[2] == description)

        if any(matches(item) for item in showing):
            continue
        note = " (listed, but not showing)" if any(matches(item) for item in hidden) else ""
        missing.append(f"- {describe(entry)}{note}")
    return missing


def dump(window_name, found):
    print(f"== {window_name}")
    for role, name, description, shown in found:
        extra = f" description={description!r}" if description else ""
        print(f"   {role:<12} {name!r}{extra}{'' if shown else '  [not showing]'}")


def start_program(binary, data_dir, work):
    # The program stays in this process's group, so that the session's teardown takes it too.
    folder = os.path.join(work, "data")
    shutil.copytree(data_dir, folder)
    with open(os.path.join(work, "program.log"), "wb") as log:
        return subprocess.Popen(
            [binary], cwd=folder, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT
        )


def stop_program(program):
    # Killed outright: the walk is over, and the copy of the data folder is thrown away anyway.
    program.kill()
    program.wait()


def walk(program, route, readings, timeout, show_tree):
    """Follows the route, adding each window's entries to readings (window name -> list), the
    window's own role first."""
    application = find_application(program.pid, timeout, program)
    for window_name, action in route:
        window = find_window(application, window_name, timeout)
        readings.setdefault(window_name, []).append((f"window: {role_name(window)}", window_name, "", True))
        found = entries(window)
        if show_tree:
            dump(window_name, found)
        readings.setdefault(window_name, []).extend(found)
        if isinstance(action, Press):
            press(window, action.name, timeout)
        elif isinstance(action, Hover):
            hover(window, action.name, timeout)
        elif isinstance(action, Fill):
            fill(window, action.name, action.text, timeout)
        elif isinstance(action, Reads):
            reads(window, action.name, action.text, timeout)


def report(expected, readings):
    """Lines for every expected entry not found; an entry counts as found when any reading
    of its window, along the route, holds it showing."""
    lines = []
    for window_name in dict.fromkeys(e[0] for e in expected):
        wanted = [e[1:] for e in expected if e[0] == window_name]
        if window_name not in readings:
            lines.append(f"window {window_name!r}: never read, {len(wanted)} expected entries unchecked")
            continue
        found = readings[window_name]
        missing = check(wanted, found)
        roles = {e[0] for e in found if e[0].startswith("window: ")}
        if roles != {f"window: {WINDOW_ROLE}"}:
            missing.append(f"- the window is {', '.join(sorted(roles))}, not a {WINDOW_ROLE}")
        unnamed = Counter(e[0] for e in found if e[3] and not e[1] and e[0] in NAMED_ROLES)
        missing += [f"- {role} without a name, {n} times" for role, n in unnamed.items()]
        if missing:
            lines.append(f"window {window_name!r}: {len(missing)} of {len(wanted)} expected entries missing:")
            lines += missing
            lines.append("  what the window offers (showing, named):")
            offered = dict.fromkeys(e[:3] for e in found if e[3] and e[1])
            lines += [f"  + {describe(e)}" for e in offered]
            unnamed = Counter(e[0] for e in found if e[3] and not e[1])
            if unnamed:
                lines.append("  and unnamed: " + ", ".join(f"{role} x{n}" for role, n in unnamed.items()))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("data_dir")
    parser.add_argument("--timeout", type=float, default=5, help="seconds to wait for each step (default 5)")
    parser.add_argument("--dump", action="store_true", help="print each screen's tree")
    args = parser.parse_args()

    for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        if not os.environ.get(variable):
            sys.exit(f"a11y_walk: {variable} is not set; run under tests/desktop/a11y_session.sh")

    route, expected = ROUTE, EXPECTED
    unvisited = {e[0] for e in expected} - {w for w, _ in route}
    if unvisited:
        sys.exit(f"a11y_walk: the route never visits {sorted(unvisited)}")

    started = time.monotonic()
    readings = {}
    stopped = None
    with tempfile.TemporaryDirectory(prefix="a11y-walk.") as work:
        program = start_program(os.path.abspath(args.binary), args.data_dir, work)
        try:
            walk(program, route, readings, args.timeout, args.dump)
        except (WalkError, GLib.Error) as error:
            stopped = f"walk stopped: {error}"
        finally:
            stop_program(program)
        missing = report(expected, readings)
        if stopped or missing:
            print("a11y_walk: FAILED", file=sys.stderr)
            print("\n".join(([stopped] if stopped else []) + missing), file=sys.stderr)
            with open(os.path.join(work, "program.log"), errors="replace") as log:
                output = log.read().strip()
            if output:
                print("program output:\n" + output[-3000:], file=sys.stderr)
            return 1
    print(
        f"a11y_walk: {len(expected)} expected entries found on {len(readings)} screens "
        f"in {time.monotonic() - started:.2f} s"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())

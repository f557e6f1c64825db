#!/usr/bin/python3
"""Goes the typical way through Вкуснелла by keys alone with the Orca screen reader listening.

    orca_walk.py [--timeout SECONDS] BINARY DATA_DIR

Starts Debian's Orca with its debug log, then BINARY in a fresh copy of DATA_DIR, and follows
WALK: keys pressed with xdotool as a user presses them, each step waiting until the focus is where
the step says (over AT-SPI, as keys_walk.py waits) and, where the step says so, until Orca has
spoken a text: a "SPEECH OUTPUT" line of its log, after the one the step before waited for, holds
it. The texts are the screens' names, the fields' labels as each gets the focus, the budget after
«Рассчитать» and the bill's total, from the table of facts. A text not spoken within the timeout
stops the walk with status 1, with what Orca said meanwhile.

Needs the desktop session of a11y_session.sh and Debian's /usr/bin/python3 with python3-pyatspi.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_walk  # noqa: E402
import keys_walk  # noqa: E402
from a11y_walk import WalkError  # noqa: E402
from facts import fact, facts  # noqa: E402
from keys_walk import Keys, Type  # noqa: E402

from gi.repository import GLib  # noqa: E402

MAIN, MENU, SOUP = fact("screen.main"), fact("screen.menu"), fact("screen.first")
BILL, HALLS, AUTHOR = fact("screen.bill"), fact("screen.halls"), fact("screen.author")
PRICES = facts("typical.price")
FIELDS = facts("dish.first.1.field")
BUDGET = fact("typical.budget")


class Says:
    """Orca speaks the text, after what the walk heard last."""

    def __init__(self, text):
        self.text = text

    def __str__(self):
        return f"Orca says {self.text!r}"


def said(label, value):
    return f"{label}: {value}"


WALK = [
    Says(MAIN),
    Says(fact("main.halls")),
    Keys(["Tab"], MAIN, fact("main.halls")),
    Keys(["Tab"], MAIN, fact("main.menu")),
    Says(fact("main.menu")),
    Keys(["Return"], MENU, fact("menu.first")),
    Says(MENU),
    Keys(["Tab"], MENU, fact("menu.first")),
    Keys(["Down"], MENU, fact("menu.first.1")),
    Says(fact("menu.first.1")),
    Keys(["Return"], SOUP, fact("dish.first.1.name")),
    Says(SOUP),
    Keys(["Tab", "Tab", "Tab"], SOUP, FIELDS[0]),
    Says(FIELDS[0]),
    Type(PRICES[0]),
    *[
        step
        for field, price in zip(FIELDS[1:], PRICES[1:])
        for step in (Keys(["Tab"], SOUP, field), Says(field), Type(price))
    ],
    Keys(["Tab"], SOUP, fact("page.portions")),
    Says(fact("page.portions")),
    Type(fact("typical.portions")),
    Keys(["Tab", "Tab"], SOUP, fact("page.calculate")),
    Keys(["Return"], SOUP, fact("page.calculate")),
    Says(said(fact("page.budget"), BUDGET)),
    Keys(["Tab"], SOUP, fact("page.back")),
    Keys(["Return"], MENU, None),
    Keys(["shift+Tab", "shift+Tab"], MENU, fact("menu.bill")),
    Keys(["Return"], BILL, fact("bill.ok")),
    Says(BILL),
    Says(said(fact("bill.first"), BUDGET)),
    Keys(["shift+Tab", "shift+Tab", "shift+Tab"], BILL, fact("bill.calculate")),
    Keys(["Return"], BILL, fact("bill.calculate")),
    Says(said(fact("bill.total"), BUDGET)),
    Keys(["Tab", "Tab"], BILL, fact("bill.back")),
    Keys(["Return"], MAIN, fact("main.menu")),
    Says(MAIN),
    Keys(["shift+Tab"], MAIN, fact("main.halls")),
    Keys(["Return"], HALLS, facts("halls.hall")[0]),
    Says(HALLS),
    Keys(["Tab"], HALLS, facts("halls.hall")[0]),
    Keys(["Tab"], HALLS, facts("halls.hall")[1]),
    Says(facts("halls.hall")[1]),
    Keys(["Return"], HALLS, facts("halls.hall")[1]),
    Keys(["Tab"] * 5, HALLS, fact("halls.back")),
    Keys(["Return"], MAIN, fact("main.halls")),
    Keys(["Tab", "Tab", "Tab"], MAIN, fact("main.author")),
    Keys(["Return"], AUTHOR, fact("author.back")),
    Says(AUTHOR),
]


class OrcaLog:
    """What Orca has spoken, as its debug log records it, read on from where it was last read."""

    MARK = "SPEECH OUTPUT: '"

    def __init__(self, path):
        self.path, self.offset, self.spoken = path, 0, []
        self.heard = 0  # how much of spoken the walk has gone past

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        end = data.rfind(b"\n") + 1  # whole lines only
        self.offset += end
        for line in data[:end].decode("utf-8", "replace").splitlines():
            if self.MARK in line:
                self.spoken.append(line.split(self.MARK, 1)[1])

    def await_text(self, text, timeout):
        def probe():
            self.read()
            for index in range(self.heard, len(self.spoken)):
                if text in self.spoken[index]:
                    self.heard = index + 1
                    return True
            return None

        try:
            a11y_walk.wait_for(f"Orca says {text!r}", timeout, probe)
        except WalkError as error:
            recent = "\n  ".join(self.spoken[self.heard :][-15:]) or "nothing"
            raise WalkError(f"{error}; Orca said since:\n  {recent}")


# Debian's /usr/bin/orca with its debug log written line by line: Orca opens the log with Python's
# default buffering, which would hand the walk what Orca said in blocks of 8 KiB, long after.
LINE_BUFFERED_ORCA = """
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def open(file, mode="r", *rest, **named):
    if file == log:
        return plain_open(file, mode, 1, **named)
    return plain_open(file, mode, *rest, **named)
builtins.open = open
sys.argv = ["/usr/bin/orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


def start_orca(work):
    """Orca on the session's buses, with its settings in a home of its own and its debug log."""
    home = os.path.join(work, "home")
    os.makedirs(home)
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    path = os.path.join(work, "orca.log")
    with open(os.path.join(work, "orca.out"), "wb") as out:
        orca = subprocess.Popen([sys.executable, "-c", LINE_BUFFERED_ORCA, path], env=environment,
                                stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
    return orca, OrcaLog(path)


def walk(program, log, timeout):
    keys_walk.focus = keys_walk.FocusWatch()
    application = a11y_walk.find_application(program.pid, timeout, program)
    for step in WALK:
        if isinstance(step, Says):
            log.await_text(step.text, timeout)
        elif isinstance(step, Keys):
            keys_walk.xdotool("key", "--clearmodifiers", "--delay", "150", *step.keys)
            keys_walk.await_step(application, step, timeout)
        elif isinstance(step, Type):
            keys_walk.xdotool("type", "--delay", "80", step.text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("data_dir")
    parser.add_argument("--timeout", type=float, default=15, help="seconds to wait for each step (default 15)")
    args = parser.parse_args()
    for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        if not os.environ.get(variable):
            sys.exit(f"orca_walk: {variable} is not set; run under tests/desktop/a11y_session.sh")

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="orca-walk.") as work:
        orca, log = start_orca(work)
        program = None
        try:
            # Orca greets once it listens; the program starts after that, so that Orca hears it open.
            log.await_text("Screen reader on", args.timeout)
            program = a11y_walk.start_program(os.path.abspath(args.binary), args.data_dir, work)
            walk(program, log, args.timeout)
        except (WalkError, GLib.Error, subprocess.CalledProcessError) as error:
            print(f"orca_walk: FAILED: {error}", file=sys.stderr)
            with open(os.path.join(work, "orca.out"), errors="replace") as out:
                output = out.read().strip()
            if output:
                print("Orca's output:\n" + output[-2000:], file=sys.stderr)
            return 1
        finally:
            if program:
                a11y_walk.stop_program(program)
            orca.kill()
            orca.wait()
    heard = sum(isinstance(step, Says) for step in WALK)
    print(f"orca_walk: {heard} texts spoken by Orca along {len(WALK)} steps in {time.monotonic() - started:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())

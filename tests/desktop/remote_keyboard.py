#!/usr/bin/python3
"""Types key chords into GNOME's mutter as its own keyboard, over its remote-desktop D-Bus API.

    remote_keyboard.py REQUESTS REPLIES

Under mutter as a Wayland compositor, keys sent into Xwayland (xdotool's XTEST) reach the X
clients only: mutter's own key bindings (Alt+F4, Super+H) read the compositor's input. This
opens a remote-desktop session of the session bus's mutter, which feeds its keys in as a
keyboard at the desk, and writes "ready" to the FIFO REPLIES. Then each line read from the FIFO
REQUESTS names a chord of X keysyms, for example "Alt_L F4": the modifiers go down one by one,
the last key is pressed and released, the modifiers come up in reverse, each a moment apart
as a hand types them; "done" follows on REPLIES. Ends when REQUESTS is closed, or with status 1
and the reason on stderr when the session cannot start or a key cannot be sent.

Needs Debian's /usr/bin/python3 with python3-gi.
"""

import sys
import time

from gi.repository import Gio, GLib

BUS_NAME = "org.gnome.Mutter.RemoteDesktop"
SESSION = "org.gnome.Mutter.RemoteDesktop.Session"
# The keys of mutter's own that the desktop run types (close, minimise), by their X keysym names.
KEYSYMS = {
    "Alt_L": 0xFFE9,
    "Super_L": 0xFFEB,
    "F4": 0xFFC1,
    "h": 0x68,
}
# How long a hand holds a modifier before and after the key.
PAUSE_S = 0.2


def call(bus, path, interface, method, arguments=None):
    return bus.call_sync(
        BUS_NAME, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE, 5000, None
    ).unpack()


def send(bus, session, name, pressed):
    call(bus, session, SESSION, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (KEYSYMS[name], pressed)))


def type_chord(bus, session, names):
    *modifiers, key = names
    for name in modifiers:
        send(bus, session, name, True)
        time.sleep(PAUSE_S)
    send(bus, session, key, True)
    send(bus, session, key, False)
    for name in reversed(modifiers):
        time.sleep(PAUSE_S)
        send(bus, session, name, False)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        # The session lives as long as this process's connection to the bus.
        (session,) = call(bus, "/org/gnome/Mutter/RemoteDesktop", BUS_NAME, "CreateSession")
        call(bus, session, SESSION, "Start")
    except GLib.Error as error:
        sys.exit(f"remote_keyboard: no remote-desktop session: {error.message}")
    with open(sys.argv[2], "w", encoding="utf-8") as replies:
        print("ready", file=replies, flush=True)
        with open(sys.argv[1], encoding="utf-8") as requests:
            for line in requests:
                names = line.split()
                unknown = [name for name in names if name not in KEYSYMS]
                if not names or unknown:
                    sys.exit(f"remote_keyboard: no such keys: {line.strip()}")
                try:
                    type_chord(bus, session, names)
                except GLib.Error as error:
                    sys.exit(f"remote_keyboard: {line.strip()}: {error.message}")
                print("done", file=replies, flush=True)


if __name__ == "__main__":
    main()

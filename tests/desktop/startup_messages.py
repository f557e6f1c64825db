"""Prints each start-up notification message that reaches the root window, one a line, as the
window manager and the task bars read them: the pieces of _NET_STARTUP_INFO_BEGIN and
_NET_STARTUP_INFO joined up to their closing nul. Prints "ready" first, once it listens.
Usage: startup_messages.py (on $DISPLAY, until it is ended)"""

import ctypes
import sys

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]

CLIENT_MESSAGE = 33
PROPERTY_CHANGE_MASK = 1 << 22


class Data(ctypes.Union):
    _fields_ = [("b", ctypes.c_char * 20), ("l", ctypes.c_long * 5)]


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", Data),
    ]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("message", ClientMessage), ("pad", ctypes.c_long * 24)]


display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("startup_messages.py: cannot open the display")
root = xlib.XDefaultRootWindow(display)
begin = xlib.XInternAtom(display, b"_NET_STARTUP_INFO_BEGIN", 0)
more = xlib.XInternAtom(display, b"_NET_STARTUP_INFO", 0)
xlib.XSelectInput(display, root, PROPERTY_CHANGE_MASK)
xlib.XFlush(display)
print("ready", flush=True)

pieces = {}  # by sending window: the message so far
event = Event()
while True:
    xlib.XNextEvent(display, ctypes.byref(event))
    if event.type != CLIENT_MESSAGE or event.message.format != 8:
        continue
    kind = event.message.message_type
    if kind not in (begin, more):
        continue
    window = event.message.window
    if kind == begin:
        pieces[window] = b""
    if window not in pieces:
        continue
    chunk = ctypes.string_at(ctypes.addressof(event.message.data), 20)
    end = chunk.find(b"\0")
    pieces[window] += chunk if end < 0 else chunk[:end]
    if end >= 0:
        print(f"0x{window:x} {pieces.pop(window).decode('utf-8', 'replace')}", flush=True)

# A screen reader's view of the program, as a long-lived client of the accessibility bus keeps
# it: it prints "ready" once it listens, then each window the program gains or loses ("added" or
# "removed", with what it is told of the window), and at the end the program's windows, one a
# line, as the bus then gives them. It stops after SECONDS.
#   screen-reader.py SECONDS
import sys

import pyatspi
from gi.repository import GLib


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "figuras":
            return application
    return None


def told(event):
    source = event.source
    if event.type.startswith("object:children-changed") and source.getRoleName() == "application" \
            and source.name == "figuras":
        kind = "added" if event.type.endswith(":add") else "removed"
        print(kind, flush=True)


def finish():
    application = program()
    for index in range(application.childCount if application else 0):
        window = application.getChildAtIndex(index)
        states = window.getState()
        showing = states.contains(pyatspi.STATE_SHOWING)
        print(f"window {window.name}{' showing' if showing else ''}", flush=True)
    pyatspi.Registry.stop()
    return False


# As a screen reader does, it listens to what shows as well: the toolkit tells a window's coming and
# going only to a client that does.
pyatspi.Registry.registerEventListener(told, "object:children-changed", "object:state-changed:showing")
GLib.timeout_add(int(float(sys.argv[1]) * 1000), finish)
GLib.idle_add(lambda: print("ready", flush=True) and False)
pyatspi.Registry.start()

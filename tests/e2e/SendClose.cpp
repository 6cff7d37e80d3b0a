// Asks a window to close the way a window manager does when its close button is clicked: a
// WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: send-close WINDOW-ID\n");
        return 2;
    }
    Display* Screen = XOpenDisplay(nullptr);
    if (Screen == nullptr) {
        std::fprintf(stderr, "send-close: cannot open the display\n");
        return 1;
    }
    XEvent Event{};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = std::strtoul(argv[1], nullptr, 0);
    Event.xclient.message_type = XInternAtom(Screen, "WM_PROTOCOLS", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(XInternAtom(Screen, "WM_DELETE_WINDOW", False));
    Event.xclient.data.l[1] = CurrentTime;
    const Status Sent = XSendEvent(Screen, Event.xclient.window, False, NoEventMask, &Event);
    XCloseDisplay(Screen);
    return Sent != 0 ? 0 : 1;
}

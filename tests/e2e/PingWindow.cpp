// Returns once the program that owns a window has read every event the X server sent it before:
// it pings the window as a window manager does (a _NET_WM_PING message of the WM_PROTOCOLS kind),
// and the program answers on the root window when its turn in the program's queue of events
// comes. What those events do is then in the program's hands, its drawing included.
#include <X11/Xlib.h>

#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ping-window WINDOW-ID\n");
        return 2;
    }
    Display* Screen = XOpenDisplay(nullptr);
    if (Screen == nullptr) {
        std::fprintf(stderr, "ping-window: cannot open the display\n");
        return 1;
    }
    const Window Root = DefaultRootWindow(Screen);
    // The answer goes to the root window for those who follow its structure.
    XSelectInput(Screen, Root, StructureNotifyMask);
    const Atom Protocols = XInternAtom(Screen, "WM_PROTOCOLS", False);
    const Atom Ping = XInternAtom(Screen, "_NET_WM_PING", False);
    // A mark of this ping's own, so that no other answer is taken for its.
    const long Mark =
        static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7FFFFFFF);
    XEvent Event{};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = std::strtoul(argv[1], nullptr, 0);
    Event.xclient.message_type = Protocols;
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(Ping);
    Event.xclient.data.l[1] = Mark;
    Event.xclient.data.l[2] = static_cast<long>(Event.xclient.window);
    if (XSendEvent(Screen, Event.xclient.window, False, NoEventMask, &Event) == 0) {
        std::fprintf(stderr, "ping-window: cannot send to the window\n");
        return 1;
    }
    XFlush(Screen);

    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < Deadline) {
        while (XPending(Screen) > 0) {
            XEvent Answer;
            XNextEvent(Screen, &Answer);
            if (Answer.type == ClientMessage && Answer.xclient.message_type == Protocols &&
                static_cast<Atom>(Answer.xclient.data.l[0]) == Ping &&
                Answer.xclient.data.l[1] == Mark) {
                XCloseDisplay(Screen);
                return 0;
            }
        }
        fd_set Readable;
        FD_ZERO(&Readable);
        FD_SET(ConnectionNumber(Screen), &Readable);
        timeval Wait{0, 100000};
        select(ConnectionNumber(Screen) + 1, &Readable, nullptr, nullptr, &Wait);
    }
    std::fprintf(stderr, "ping-window: no answer from the window in 20 seconds\n");
    XCloseDisplay(Screen);
    return 1;
}

/*
 * Times a program from its launch to the first thing drawn on the X screen, and reads its resident
 * memory at that point. The constructor opens the display and asks for damage events on the root
 * window; Measure starts the child, waits for one such event, ends the child and calls Settle.
 * Settle empties the event queue before the next launch, because any event left over would pass
 * for that program's first frame. If the display cannot be watched, X_ stays null and Measure
 * returns the stored error.
 */
#include "FirstFrame.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKiB(pid_t Pid) {
    std::ifstream ProcessStatus("/proc/" + std::to_string(Pid) + "/status");
    std::string Line;
    while (std::getline(ProcessStatus, Line)) {
        // For a line such as "VmRSS:   51200 kB", the text after the six characters of the label
        // is parsed; stol skips the blanks and stops before the unit, giving 51200. Without such a
        // line the result is -1.
        if (Line.rfind("VmRSS:", 0) == 0) {
            return std::stol(Line.substr(6));
        }
    }
    return -1;
}

// The child gets this environment without the headless platform the benchmark itself runs on.
std::vector<char*> ChildEnvironment() {
    std::vector<char*> Environment;
    for (char** Entry = environ; *Entry; ++Entry) {
        // The 16 characters include the equals sign, so longer names that begin the same way, like
        // QT_QPA_PLATFORMTHEME, are still passed on. The entries are borrowed from environ, not
        // copied.
        if (std::strncmp(*Entry, "QT_QPA_PLATFORM=", 16) != 0) {
            Environment.push_back(*Entry);
        }
    }
    Environment.push_back(nullptr);
    return Environment;
}

} // namespace

struct FirstFrameWatch::Connection {
    Display* Server = nullptr;
    int DamageEventBase = 0;
    Damage ScreenDamage = 0;
};

FirstFrameWatch::FirstFrameWatch() {
    Display* Server = XOpenDisplay(nullptr);
    if (!Server) {
        Error_ = "no X display to start the programs on (DISPLAY)";
        return;
    }
    int DamageEventBase = 0, DamageErrorBase = 0;
    if (!XDamageQueryExtension(Server, &DamageEventBase, &DamageErrorBase)) {
        XCloseDisplay(Server);
        Error_ = "the X display has no DAMAGE extension";
        return;
    }
    const Window Root = DefaultRootWindow(Server);
    // Raw rectangles are reported for each drawing operation, so the damage never has to be
    // subtracted to get further events.
    X_ = new Connection{Server, DamageEventBase,
                        XDamageCreate(Server, Root, XDamageReportRawRectangles)};
    // The pointer in a corner, off every window, so no cursor is drawn into a frame.
    XWarpPointer(Server, None, Root, 0, 0, 0, 0, DisplayWidth(Server, 0) - 1,
                 DisplayHeight(Server, 0) - 1);
    Settle();
}

FirstFrameWatch::~FirstFrameWatch() {
    if (X_) {
        XDamageDestroy(X_->Server, X_->ScreenDamage);
        XCloseDisplay(X_->Server);
        delete X_;
    }
}

// Lets the screen become still (a closed window's place is repainted) and forgets what was drawn.
void FirstFrameWatch::Settle() {
    pollfd Events{ConnectionNumber(X_->Server), POLLIN, 0};
    // The queue is drained before poll because poll sees only the socket, not events Xlib has
    // already read. The loop ends once 100 ms pass with nothing arriving.
    do {
        XSync(X_->Server, False);
        while (XPending(X_->Server)) {
            XEvent Event;
            XNextEvent(X_->Server, &Event);
        }
    } while (poll(&Events, 1, 100) > 0);
}

FirstFrame FirstFrameWatch::Measure(const std::vector<std::string>& Command) {
    FirstFrame Result;
    if (!X_) {
        Result.Error = Error_;
        return Result;
    }
    std::vector<char*> Environment = ChildEnvironment();
    // Arguments points into these copies, so Words must stay alive and unchanged until the spawn.
    // Command must not be empty.
    std::vector<std::string> Words = Command;
    std::vector<char*> Arguments;
    for (std::string& Word : Words) {
        Arguments.push_back(Word.data());
    }
    Arguments.push_back(nullptr);
    // The last word names the program in messages, also when a launcher such as wine comes first.
    const std::string& Program = Command.back();

    const Clock::time_point Start = Clock::now();
    pid_t Pid = 0;
    if (posix_spawnp(&Pid, Words.front().c_str(), nullptr, nullptr, Arguments.data(),
                     Environment.data()) != 0) {
        Result.Error = "cannot start " + Program;
        return Result;
    }
    // The first damage after the start is the program's first frame: nothing else draws.
    pollfd Events{ConnectionNumber(X_->Server), POLLIN, 0};
    bool Painted = false;
    while (!Painted && Clock::now() - Start < std::chrono::seconds(10)) {
        while (XPending(X_->Server)) {
            XEvent Event;
            XNextEvent(X_->Server, &Event);
            if (Event.type == X_->DamageEventBase + XDamageNotify) {
                Painted = true;
                break;
            }
        }
        if (!Painted) {
            // Arriving data wakes poll at once; the 10 ms only bound how long the loop goes
            // without checking the deadline.
            poll(&Events, 1, 10);
        }
    }
    if (Painted) {
        // The time is taken before /proc is read, so that reading is not counted.
        Result.Seconds = std::chrono::duration<double>(Clock::now() - Start).count();
        Result.ResidentKiB = ResidentKiB(Pid);
    } else {
        Result.Error = Program + " painted nothing in 10 s";
    }
    kill(Pid, SIGTERM);
    // Waiting reaps the child and makes sure it has ended before Settle absorbs the repainting its
    // window leaves behind.
    waitpid(Pid, nullptr, 0);
    Settle();
    return Result;
}

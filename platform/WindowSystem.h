#pragma once

#include "platform/String.h"

#include <QtCore/qlogging.h>

#include <vector>

class QString;

// What differs between the window systems Figuras runs on (X11 and Wayland, Windows): each is
// done in a folder of its own, and the build takes the one of the system it builds for.
namespace WindowSystem {

// Before the toolkit starts: throws Exception when there is no display to open a window on.
void CheckThereIsADisplay();

// Said when the toolkit, while starting, cannot open the display and ends the process.
String CannotOpenTheDisplay();

// Whether a message of the running toolkit says the display has gone away (after which the
// toolkit ends the process).
bool SaysTheDisplayWentAway(const QString& Message);

// Where a message of the running toolkit goes: on a desktop, where the toolkit's own handler sends
// it (the terminal, or the system's log); in a browser, the page's console, at the message's level.
void PassOnToolkitMessage(QtMessageHandler Toolkits, QtMsgType Type,
                          const QMessageLogContext& Context, const QString& Message);

// Runs the toolkit's message loop, and says whether it has ended: on a desktop it ends when the
// last window is closed; in a browser the page runs it, so this returns at once, and the program
// ends for the page when its last window is closed.
bool RunMessageLoop();

// After the message loop, with the forms gone: where taking the toolkit down could hang, the
// process ends here, with exit code 0.
void EndWhereTheToolkitCannotBeTakenDown();

// An error where no window of the program can show it: at start-up, or when showing an error
// failed.
void ReportWithoutAWindow(const String& Message);

// The folder the toolkit's own Portuguese texts are loaded from.
QString ToolkitTranslationsFolder();

// How much of the wheel's turn, as the toolkit reports it with an event of Delta, makes one notch
// of a mouse's wheel: on a desktop, the toolkit's own unit for it; in a browser, which reports a
// notch in a unit of its own, a notch is what the event says.
int WheelNotch(int Delta);

// The families to ask for a family a form names, on this system, in order of preference (the
// named one among them where it serves), and whether it is a family of fixed width; none for a
// family with no stand-ins, which is asked for as named.
struct FontStandIns {
    std::vector<String> Families;
    bool FixedWidth = false;
};
FontStandIns StandInsFor(const String& Family);

// The families to draw the picture's readout in, in order of preference, where the view's font
// lacks one of the readout's characters (its arrows, "−", "≤"): families of this system that
// have them, the look of the window's font first. Each is taken only where it is installed and
// does have them all.
std::vector<String> ReadoutFamilies();

} // namespace WindowSystem

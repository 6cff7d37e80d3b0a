#pragma once

#include "platform/String.h"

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

// After the message loop, with the forms gone: where taking the toolkit down could hang, the
// process ends here, with exit code 0.
void EndWhereTheToolkitCannotBeTakenDown();

// An error where no window of the program can show it: at start-up, or when showing an error
// failed.
void ReportWithoutAWindow(const String& Message);

// The folder the toolkit's own Portuguese texts are loaded from.
QString ToolkitTranslationsFolder();

// The families to ask for a family a form names, on this system, in order of preference (the
// named one among them where it serves), and whether it is a family of fixed width; none for a
// family with no stand-ins, which is asked for as named.
struct FontStandIns {
    std::vector<String> Families;
    bool FixedWidth = false;
};
FontStandIns StandInsFor(const String& Family);

} // namespace WindowSystem

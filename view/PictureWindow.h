#pragma once

#include "view/CommandTable.h"

class QEvent;
class QObject;
class QString;

// What a window that shows a picture view does its own way: the dialog, and the window for the
// back of a room.
class PictureWindow {
public:
    virtual ~PictureWindow() = default;

    // Whose keys the window's are (see CommandTable.h).
    virtual KeysOf Keys() const = 0;
    // Says what the check of the sides found.
    virtual void ShowCheck(const QString& Title, const QString& Report) = 0;
    // "Ver em grande": the window for the back of a room, opened or brought to the front.
    virtual void ShowLarge() = 0;
    virtual bool FullScreen() const { return false; }
    virtual void SetFullScreen(bool) {}
    // An event in the window that is the window's own before any command sees it (a report over
    // the picture takes keys and clicks); true when it took it.
    virtual bool TakesFirst(QObject*, QEvent*) { return false; }

protected:
    PictureWindow() = default;
    PictureWindow(const PictureWindow&) = default;
    PictureWindow& operator=(const PictureWindow&) = default;
};

#pragma once

#include "view/CommandTable.h"
#include "view/PictureMenu.h"

#include <QObject>

class PictureView;
class PictureWindow;
class QKeyEvent;

// The commands of a picture view in its window: its menu, and the keys of the table of commands
// from anywhere in the window, ahead of a field that has the keyboard. While a replay is on the
// screen, what would write into a field is kept from it.
class PictureCommands : public QObject {
public:
    PictureCommands(PictureView& View, PictureWindow& Window);

    // What the commands can act on now.
    CommandState State() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // What each command does here.
    CommandVerbs Verbs();
    void ReportTheCheck();
    void ShowMenuAt(QPoint GlobalPosition);
    // An event in the view's window the commands take; true when they took it.
    bool Take(const QWidget& Receiver, QEvent& Event);
    // A key of the table's, or one kept from a field; true when it was taken.
    bool TakeKey(const QKeyEvent& Key);

    PictureView& View_;
    PictureWindow& Window_;
    const CommandVerbs Verbs_;
    PictureMenu Menu_;
};

#pragma once

#include "view/PictureWindow.h"
#include "view/ProjectorWindow.h"

#include <QObject>
#include <QPointer>

class PictureCommands;
class PictureView;
class TCanvas;

// The dialog's picture view as its window has it: its commands; the check's report in a box
// over the dialog; "Ver em grande" opening the window for the back of a room, which closes with
// the dialog; and each change the canvas keeps named by the figure the dialog's list shows.
class DialogPicture : public QObject, public PictureWindow {
public:
    // Made with the dialog's view, and gone with it.
    explicit DialogPicture(PictureView& View);
    ~DialogPicture() override;
    // The dialog's view's own; null for another view.
    static DialogPicture* Of(const PictureView& View);

    void SetCanvas(TCanvas* Canvas);
    PictureView& View() const { return View_; }
    PictureCommands& Commands() const { return *Commands_; }
    // The window for the back of a room while it is open; null otherwise.
    ProjectorWindow* Projector() const { return Projector_; }

    KeysOf Keys() const override { return KeysOf::Dialog; }
    void ShowCheck(const QString& Title, const QString& Report) override;
    void ShowLarge() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The dialog's one list of figures: what it shows as a command ends is the figure drawn.
    void FollowFigureChosen();

    PictureView& View_;
    PictureCommands* Commands_;
    QPointer<ProjectorWindow> Projector_;
    bool FollowsFigure_ = false;
};

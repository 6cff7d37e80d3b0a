#pragma once

#include "view/PictureWindow.h"

#include <QWidget>

class FigureLineLabel;
class PictureCommands;
class PictureView;
class RoomReport;

// The picture for the back of a room: a window of its own, "Figuras: vista", resizable, that can
// go full screen, with a view of the dialog's picture that is live (each command, clear and
// replay of the dialog shows in it at once), magnified and moved on its own, its readout, lines
// and marks sized to be read from afar. Above the picture a line names the figure of the change
// shown and its points, and so does the window's title. The check's report shows over its
// picture, at its readout's size. Closed, it is gone; the dialog is as it was.
class ProjectorWindow : public QWidget, public PictureWindow {
public:
    // A view of what Dialogs shows; the window goes when Dialogs does.
    explicit ProjectorWindow(PictureView& Dialogs);
    ~ProjectorWindow() override;

    PictureView* View() const { return View_; }
    // Brought in front of the other windows, with the keyboard.
    void Raise();
    // The check's report shown over the picture; null while none is.
    const RoomReport* Report() const;

    static constexpr QSize StartingSize{1024, 640};
    // The window's title with a figure's line (see steps/FigureLine.h), or without one.
    static QString Title(const QString& FigureLine);

    KeysOf Keys() const override { return KeysOf::Room; }
    // Over its picture, at its readout's size, never in a box on the teacher's screen.
    void ShowCheck(const QString& Title, const QString& Report) override;
    void ShowLarge() override { Raise(); }
    bool FullScreen() const override { return isFullScreen(); }
    void SetFullScreen(bool On) override;
    // While the report shows, a key or a click is its own.
    bool TakesFirst(QObject* Watched, QEvent* Event) override;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The dialog's picture changed (a command, a clear, an undo or a redo): the view and the
    // figure's line show it, and the report, of a change no longer the last, goes.
    void PictureChanged();
    // The line and the title name the figure of the change the canvas keeps, never the fields.
    void ShowFigure();
    void CloseReport();

    PictureView& Dialogs_;
    FigureLineLabel* Line_;
    PictureView* View_;
    PictureCommands* Commands_;
    // Made when first shown.
    RoomReport* Report_ = nullptr;
};

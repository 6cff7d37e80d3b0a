#pragma once

#include <QWidget>

class FigureLineLabel;
class PictureView;

// The picture for the back of a room: a window of its own, "Figuras: vista", resizable, that can
// go full screen, with a view of the dialog's picture that is live (each command, clear and
// replay of the dialog shows in it at once), magnified and moved on its own, its readout, lines
// and marks sized to be read from afar. Above the picture a line names the figure of the change
// shown and its points, and so does the window's title. Closed, it is gone; the dialog is as it
// was.
class ProjectorWindow : public QWidget {
public:
    explicit ProjectorWindow(PictureView& Dialogs);

    PictureView* View() const { return View_; }
    bool FullScreen() const { return isFullScreen(); }
    void SetFullScreen(bool On);
    // Brought in front of the other windows, with the keyboard.
    void Raise();
    // The picture changed (a command, a clear, an undo or a redo): the view and the figure's line
    // show it.
    void PictureChanged();

    static constexpr QSize StartingSize{1024, 640};
    // The window's title with a figure's line (see steps/FigureLine.h), or without one.
    static QString Title(const QString& FigureLine);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

protected:
    void changeEvent(QEvent* Event) override;

private:
    // The line and the title name the figure of the change the canvas keeps, never the fields.
    void ShowFigure();

    FigureLineLabel* Line_;
    PictureView* View_;
};

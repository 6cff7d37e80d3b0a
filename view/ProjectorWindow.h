#pragma once

#include <QWidget>

class PictureView;

// The picture for the back of a room: a window of its own, "Figuras: vista", resizable, that can
// go full screen, with a view of the dialog's picture that is live (each command, clear and
// replay of the dialog shows in it at once), magnified and moved on its own, its readout, lines
// and marks sized to be read from afar. Closed, it is gone; the dialog is as it was.
class ProjectorWindow : public QWidget {
public:
    explicit ProjectorWindow(PictureView& Dialogs);

    PictureView* View() const { return View_; }
    bool FullScreen() const { return isFullScreen(); }
    void SetFullScreen(bool On);
    // Brought in front of the other windows, with the keyboard.
    void Raise();

    static constexpr QSize StartingSize{1024, 640};

protected:
    void changeEvent(QEvent* Event) override;

private:
    PictureView* View_;
};

#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

// The picture's own menu: undoing and redoing the picture's changes, the zoom, the grid, the ideal
// lines, the check of the last change's sides, the replay in which the class guesses, saving the
// picture, the view or the steps to a file, copying the view or the picture, the replay and
// copying its steps. Made when first shown.
class PictureMenu {
public:
    // What each item does.
    struct Actions {
        std::function<void()> ZoomIn, ZoomOut, RealSize;
        std::function<void(bool)> Grid, Lines;
        std::function<void()> CheckSides;
        std::function<void()> CopyView, CopyPicture, Replay, CopySteps;
        std::function<void()> Guess, Projector;
        std::function<void()> Undo, Redo;
        std::function<void()> SaveImage, SaveView, SaveSteps;
    };
    // A change the picture could go back or forward over: none, a clear, or a figure's drawing,
    // by the figure's name (none where it is not known).
    struct Change {
        bool Any = false;
        bool Clears = false;
        QString Figure;
    };
    // What can act now.
    struct State {
        bool CanZoomIn = false, CanZoomOut = false;
        bool GridOn = false;
        bool LinesOn = false;
        bool HasPicture = false;
        bool HasSteps = false;
        Change Undo, Redo;
    };

    PictureMenu(QWidget* View, Actions Do) : View_(View), Do_(std::move(Do)) {}

    void Show(QPoint GlobalPosition, const State& Now);

private:
    QWidget* View_;
    Actions Do_;
    QMenu* Menu_ = nullptr;
};

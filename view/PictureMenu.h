#pragma once

#include <QPoint>

#include <functional>

class QMenu;
class QWidget;

// The picture's own menu: the zoom, the grid, the ideal lines, the check of the last change's
// sides, the replay in which the class guesses, copying the view or the picture, the replay and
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
    };
    // What can act now.
    struct State {
        bool CanZoomIn = false, CanZoomOut = false;
        bool GridOn = false;
        bool LinesOn = false;
        bool HasPicture = false;
        bool HasSteps = false;
    };

    PictureMenu(QWidget* View, Actions Do) : View_(View), Do_(std::move(Do)) {}

    void Show(QPoint GlobalPosition, const State& Now);

private:
    QWidget* View_;
    Actions Do_;
    QMenu* Menu_ = nullptr;
};

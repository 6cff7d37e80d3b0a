#pragma once

#include "view/IdealLines.h"
#include "view/MagnifiedFrame.h"
#include "view/PictureMenu.h"
#include "view/ReadoutBox.h"
#include "view/ReplayPlayer.h"
#include "view/StepMarker.h"
#include "view/ViewGeometry.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class ChangeRecord;
class PictureReplay;
class ProjectorWindow;
class QPainter;
class RoomReport;
class TCanvas;

// What shows a picture on the screen: the picture, magnified by whole factors so that each
// picture pixel stays a sharp square of screen pixels, moved by dragging, with a grid between the
// pixels from 8x up, a readout of the pixel under the pointer and a menu of its own, from which
// the last change of the picture can be replayed step by step and its steps copied. It reads the
// picture and never writes it: an undo or a redo goes through the canvas's history. What it needs
// beyond the picture itself (the readout, the menu, the magnified frame, the replay) is made when
// first used.
class PictureView : public QWidget {
public:
    // The dialog's view.
    explicit PictureView(QWidget* Parent);
    // A view for the back of a room, in Parent, of the picture and the replay Dialogs shows:
    // with its own factor and place, and its readout, lines and marks sized for its window.
    PictureView(QWidget* Parent, PictureView& Dialogs);
    ~PictureView() override;

    // The window for the back of a room: opened, or brought to the front where it is open.
    void ShowProjector();
    // The dialog's window for the back of a room while it is open; null otherwise.
    ProjectorWindow* Projector() const;
    bool ForTheRoom() const { return Dialogs_ != nullptr; }
    // The room's window went full screen, or back: its view fits the last figure again, as at
    // its first size, unless the person has zoomed or dragged it since it last did.
    void FullScreenChanged();
    // How wide, in device pixels, the marker's rings and the outlines of the rule's two pixels
    // are, and the ideal lines: as a picture pixel at the real size, on an ordinary screen the
    // lines one device pixel; for the back of a room, wider with the window's height.
    int Stroke() const;
    int LineStroke() const;

    // The picture shown: the canvas's, once it is in being. The dialog's view names each change
    // the canvas keeps by the figure its list shows chosen.
    void SetCanvas(TCanvas* Canvas);
    // With Stretch the picture fills the view, centred, its pixels as many device pixels as fit a
    // point of the screen; without it, it sits at the top-left corner, a device pixel a pixel.
    void SetStretch(bool Stretch);
    // How many times the picture has been painted on the screen.
    int PaintCount() const { return PaintCount_; }

    static constexpr int GridFrom = 8;
    static constexpr QRgb GridColour = MagnifiedFrame::GridColour;

    // The factor the person chose, 1 (the real size) to 32.
    int Factor() const { return Geometry_.Factor(); }
    // Screen pixels per picture pixel: the most whole device pixels that fit, times the factor.
    int CellSize() const;
    bool GridShown() const { return GridOn_ && Factor() >= GridFrom; }
    void SetGridOn(bool On);
    bool GridOn() const { return GridOn_; }
    // Outside a replay, the ideal segments of the last change's sides over the picture, from 4x
    // up; during one, the step's side's always are.
    void SetLinesOn(bool On);
    bool LinesOn() const { return LinesOn_; }
    static constexpr QRgb LineColour = IdealLines::Colour;
    static constexpr QRgb ChoiceColour = IdealLines::ChoiceColour;
    static constexpr QRgb MidpointColour = IdealLines::MidpointColour;

    // Zooms one factor in (+1) or out (-1), keeping the picture pixel at Anchor (in the view's
    // device pixels) where it is.
    void ZoomBy(int Steps, QPoint Anchor);
    void ZoomToRealSize();
    // The device pixel of the magnified picture at the view's top-left corner.
    QPoint Origin() const;
    // The picture pixel under a point of the view, in device pixels; (-1, -1) outside the picture.
    QPoint PixelAt(QPoint DevicePoint) const;
    // The picture changed: shows it, and what the pointer now rests on.
    void PictureChanged();
    void CopyPicture() const;
    // The view as the screen shows it, magnified, with the grid and the lines, without the
    // readout, at device pixels; and that put on the clipboard.
    QImage ViewImage() const;
    void CopyView() const;

    // Replays the picture's last change, if it has one; from the start again if one is running.
    // Guessing, the class is asked each decision of the midpoint rule before it is shown.
    void StartReplay(bool Guessing = false);
    // Ends the replay, if one is running: the picture is shown as it is.
    void EndReplay();
    // The replay running, or null.
    const PictureReplay* Replay() const { return Player_.Running(); }
    // Puts the last change's steps on the clipboard as a table.
    void CopySteps() const;
    // Checks the last change's sides against their ideal segments and says what it found, a line
    // a side: in a box over the dialog; in the window for the back of a room, over its picture at
    // its readout's size (see RoomReport), until a key or a click.
    void CheckSides();
    // The check's report shown in the view for the back of a room; null while none is.
    const RoomReport* Report() const;
    // The last change the canvas keeps, step by step; null when there is none that can be shown.
    const ChangeRecord* LastChange() const;
    // Takes the picture back to before its last change, or forward again to after the change last
    // undone; a replay under way ends first.
    void Undo();
    void Redo();
    // Writes to a file the person chooses the picture as it is (PNG), the view as CopyView copies
    // it, or the steps' table as CopySteps copies it.
    void SaveImage();
    void SaveView();
    void SaveSteps();
    // The marker of the step being replayed (see StepMarker).
    static constexpr int OutlineFrom = StepMarker::OutlineFrom;
    static constexpr QRgb MarkerColour = StepMarker::Colour;
    // The screen pixels the marker covers, in device pixels; empty when there is none.
    QRect MarkerBounds() const;

protected:
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    PictureView(QWidget* Parent, PictureView* Dialogs);
    // The factor at which the last change's figure fits whole, centred on it.
    void FitLastFigure();
    // After the person zoomed: the step, the cursor, the screen and the readout follow.
    void Zoomed();
    // The keys of the window for the back of a room: F11 and Escape; true when it was one.
    bool HandleRoomKey(QKeyEvent* Key);
    const QImage* Picture() const;
    // The geometry as the view now is: its size and the screen's scale may have changed since.
    ViewGeometry& Geometry();
    const ViewGeometry& Geometry() const;
    // What the view shows: the picture, or the replay's.
    const QImage* Shown() const;
    std::uint64_t ShownGeneration() const;
    bool HasSteps() const;
    StepMarker Marker() const;
    // Paints the view, but for its readout.
    void PaintOn(QPainter& Painter) const;
    void PaintLines(QPainter& Painter) const;
    // After the geometry changed: the cursor, the screen and the readout follow.
    void Moved();
    void ShowReadout(QPoint DevicePoint);
    void HideReadout();
    // While the check's report shows, a key or a click in the room's window is its own; true
    // when the event was taken.
    bool TakenByReport(QObject* Watched, QEvent* Event);
    void CloseReport();
    // Shows Text in the corner of the view diagonally away from Avoid (in device pixels).
    void PlaceReadout(const QString& Text, QPoint Avoid);
    void ShowReplayStep();
    void ReplayMoved();
    void ReplayEnded();
    // Brings the replay's step into the view, if it has left it.
    void FollowStep();
    // At a question of a replay that guesses, from 8x up, a click on one of the two pixels the
    // rule chooses between answers it; true when it did.
    bool AnswerAt(QPoint DevicePoint);
    // Handles the replay's keys while it runs; true when the key was one of them.
    bool HandleReplayKey(QKeyEvent* Key);
    void ShowMenu(QPoint GlobalPosition);
    void UpdateCursor();
    // Handles the window's zoom keys and the menu key; true when the key was one of them.
    bool HandleCommandKey(QKeyEvent* Key);
    // The window's keys, and, while a replay is on the screen, what would write into a field,
    // kept from it; true when the key was taken.
    bool HandleKey(QKeyEvent* Key);
    // The dialog's view tells the canvas the figure its list shows chosen, to name the changes.
    void FollowFigureChosen();

    TCanvas* Canvas_ = nullptr;
    bool Stretch_ = false;
    int PaintCount_ = 0;
    // Where the picture lies in the view, kept up to date with the view by Geometry().
    mutable ViewGeometry Geometry_;
    bool GridOn_ = true;
    bool LinesOn_ = false;
    mutable MagnifiedFrame Frame_;
    ReadoutBox Readout_{this};
    // For the back of a room, the check's report over the picture; made when first shown.
    RoomReport* Report_ = nullptr;
    PictureMenu Menu_;
    bool Dragging_ = false;
    QPoint DragFrom_;
    // Where the left button went down, and whether the pointer moved since: a click or a drag.
    QPoint PressedAt_{-1, -1};
    bool Moving_ = false;
    QPoint Pointer_{-1, -1};
    int WheelRest_ = 0;
    // The window for the back of a room, for the dialog's view; the dialog's view, for that one's.
    QPointer<ProjectorWindow> Projector_;
    PictureView* Dialogs_ = nullptr;
    // For the back of a room: the factor and the place are still to fit the last figure; and
    // whether the person has zoomed or dragged the view since they last did.
    bool FitPending_ = false;
    bool PlacedByPerson_ = false;
    // The replay, the dialog view's, which every view shows.
    std::unique_ptr<ReplayPlayer> OwnPlayer_;
    ReplayPlayer& Player_;
    // Whether the view keeps the replay's step in sight: from each replay's start until the
    // person drags the picture.
    bool Following_ = true;
    bool FollowsFigure_ = false;
};

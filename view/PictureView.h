#pragma once

#include "view/IdealLines.h"
#include "view/MagnifiedFrame.h"
#include "view/ReadoutBox.h"
#include "view/ReplayPlayer.h"
#include "view/StepMarker.h"
#include "view/ViewGeometry.h"
#include "view/ViewStyle.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ChangeRecord;
class PictureReplay;
class QPainter;
class TCanvas;

// What shows a picture on the screen: the picture, magnified by whole factors so that each
// picture pixel stays a sharp square of screen pixels, moved by dragging, with a grid between the
// pixels from 8x up, a readout of the pixel under the pointer, and the replay of the last change
// step by step. It reads the picture and never writes it. What it needs beyond the picture itself
// (the readout, the magnified frame, the replay) is made when first used. Its commands, menu and
// keys are its window's (see PictureCommands).
class PictureView : public QWidget {
public:
    // The dialog's view, with a replay of its own.
    explicit PictureView(QWidget* Parent);
    // Another view, in Parent, of the picture and the replay Shows shows, in its own style.
    PictureView(QWidget* Parent, PictureView& Shows, ViewStyle Style);
    ~PictureView() override;

    const ViewStyle& Style() const { return Style_; }
    // The picture shown: the canvas's, once it is in being.
    void SetCanvas(TCanvas* Canvas);
    TCanvas* Canvas() const { return Canvas_; }
    const QImage* Picture() const;
    // The last change the canvas keeps, step by step; null when there is none that can be shown.
    const ChangeRecord* LastChange() const;
    // The picture changed: shows it, and what the pointer now rests on.
    void PictureChanged();
    // Who shows this view's picture too (the window for the back of a room) hears of each change
    // of it, and of the view's end, before the view goes.
    void Watch(const void* Who, std::function<void()> Changed, std::function<void()> Gone);
    void StopWatching(const void* Who);
    // With Stretch the picture fills the view, centred, its pixels as many device pixels as fit a
    // point of the screen; without it, it sits at the top-left corner, a device pixel a pixel.
    void SetStretch(bool Stretch);
    // How many times the picture has been painted on the screen.
    int PaintCount() const { return PaintCount_; }

    static constexpr int GridFrom = 8;
    static constexpr QRgb GridColour = MagnifiedFrame::GridColour;
    static constexpr QRgb LineColour = IdealLines::Colour;
    static constexpr QRgb ChoiceColour = IdealLines::ChoiceColour;
    static constexpr QRgb MidpointColour = IdealLines::MidpointColour;
    static constexpr int OutlineFrom = StepMarker::OutlineFrom;
    static constexpr QRgb MarkerColour = StepMarker::Colour;

    // The factor the person chose, 1 (the real size) to 32.
    int Factor() const { return Geometry_.Factor(); }
    // Screen pixels per picture pixel: the most whole device pixels that fit, times the factor.
    int CellSize() const;
    // Whether a zoom by Steps factors would change the factor.
    bool CanZoom(int Steps) const;
    // Zooms Steps factors in (+) or out (-), keeping the picture pixel at Anchor (in the view's
    // device pixels), or at the view's centre, where it is.
    void ZoomBy(int Steps, QPoint Anchor);
    void ZoomBy(int Steps);
    void ZoomToRealSize();
    // The device pixel of the magnified picture at the view's top-left corner.
    QPoint Origin() const;
    // The picture pixel under a point of the view, in device pixels; (-1, -1) outside the picture.
    QPoint PixelAt(QPoint DevicePoint) const;
    bool GridShown() const { return GridOn_ && Factor() >= GridFrom; }
    void SetGridOn(bool On);
    bool GridOn() const { return GridOn_; }
    // Outside a replay, the ideal segments of the last change's sides over the picture, from 4x
    // up; during one, the step's side's always are.
    void SetLinesOn(bool On);
    bool LinesOn() const { return LinesOn_; }
    // The view as the screen shows it, magnified, with the grid and the lines, without the
    // readout, at device pixels.
    QImage ViewImage() const;

    // Replays the picture's last change, if it has one; from the start again if one is running.
    // Guessing, the class is asked each decision of the midpoint rule before it is shown.
    void StartReplay(bool Guessing = false);
    // Ends the replay, if one is running: the picture is shown as it is.
    void EndReplay();
    // The replay running, or null; and what drives it, which every view of the picture shares.
    const PictureReplay* Replay() const { return Player_.Running(); }
    ReplayPlayer& Player() const { return Player_; }
    // The screen pixels the marker of the step replayed covers, in device pixels; empty when
    // there is none.
    QRect MarkerBounds() const;

    // Something lies over the picture (a report): no readout is shown meanwhile.
    void SetCovered(bool Covered);
    // The window went full screen, or back: a view that fits the last figure fits it again,
    // unless the person has zoomed or dragged it since it last did.
    void FullScreenChanged();

protected:
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    PictureView(QWidget* Parent, PictureView* Shows, ViewStyle Style);
    // How wide, in device pixels, the marker's rings and the outlines of the rule's two pixels
    // are, and the ideal lines: as a picture pixel at the real size, on an ordinary screen the
    // lines one device pixel; seen from afar, wider with the window's height.
    int Stroke() const;
    int LineStroke() const;
    // The factor at which the last change's figure fits whole, centred on it.
    void FitLastFigure();
    // After the person zoomed: the step, the cursor, the screen and the readout follow.
    void Zoomed();
    // The geometry as the view now is: its size and the screen's scale may have changed since.
    ViewGeometry& Geometry();
    const ViewGeometry& Geometry() const;
    // What the view shows: the picture, or the replay's.
    const QImage* Shown() const;
    std::uint64_t ShownGeneration() const;
    StepMarker Marker() const;
    // Paints the view, but for its readout.
    void PaintOn(QPainter& Painter) const;
    void PaintLines(QPainter& Painter) const;
    // After the geometry changed: the cursor, the screen and the readout follow.
    void Moved();
    void ShowReadout(QPoint DevicePoint);
    void HideReadout();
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
    void UpdateCursor();

    const ViewStyle Style_;
    TCanvas* Canvas_ = nullptr;
    bool Stretch_ = false;
    int PaintCount_ = 0;
    // Where the picture lies in the view, kept up to date with the view by Geometry().
    mutable ViewGeometry Geometry_;
    bool GridOn_ = true;
    bool LinesOn_ = false;
    mutable MagnifiedFrame Frame_;
    ReadoutBox Readout_{this};
    bool Covered_ = false;
    bool Dragging_ = false;
    QPoint DragFrom_;
    // Where the left button went down, and whether the pointer moved since: a click or a drag.
    QPoint PressedAt_{-1, -1};
    bool Moving_ = false;
    QPoint Pointer_{-1, -1};
    int WheelRest_ = 0;
    // Fitting the last figure: the factor and the place are still to fit it; and whether the
    // person has zoomed or dragged the view since they last did.
    bool FitPending_ = false;
    bool PlacedByPerson_ = false;
    // The replay, the first view's, which every view of its picture shows.
    std::unique_ptr<ReplayPlayer> OwnPlayer_;
    ReplayPlayer& Player_;
    // Whether the view keeps the replay's step in sight: from each replay's start until the
    // person drags the picture.
    bool Following_ = true;
    struct Watcher {
        const void* Who;
        std::function<void()> Changed;
        std::function<void()> Gone;
    };
    std::vector<Watcher> Watchers_;
};

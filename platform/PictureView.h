#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <memory>

class PictureReplay;
class QLabel;
class QMenu;
class QPainter;
class QTimer;
class TImage;

// What shows a picture control on the screen: its picture, magnified by whole factors so that each
// picture pixel stays a sharp square of screen pixels, moved by dragging, with a grid between the
// pixels from 8x up, a readout of the pixel under the pointer and a menu of its own, from which
// the last change of the picture can be replayed step by step and its steps copied. It reads the
// picture and never writes it. What it needs beyond the picture itself (the readout, the menu, the
// magnified frame, the replay) is made when first used.
class PictureView : public QWidget {
public:
    PictureView(TImage* Owner, QWidget* Parent);
    ~PictureView() override;

    static constexpr int Factors[] = {1, 2, 4, 8, 16, 32};
    static constexpr int GridFrom = 8;
    // Between the cells from 8x up: a neutral grey, lighter than blue and red, darker than white.
    static constexpr QRgb GridColour = 0xFFA0A0A0;

    // The factor the person chose, 1 (the real size) to 32.
    int Factor() const { return Factors[FactorIndex_]; }
    // Screen pixels per picture pixel: the most whole device pixels that fit, times the factor.
    int CellSize() const;
    bool GridShown() const { return GridOn_ && Factor() >= GridFrom; }
    void SetGridOn(bool On);
    bool GridOn() const { return GridOn_; }

    // Zooms one factor in (+1) or out (-1), keeping the picture pixel at Anchor (in the view's
    // device pixels) where it is.
    void ZoomBy(int Steps, QPoint Anchor);
    void ZoomToRealSize();
    // The device pixel of the magnified picture at the view's top-left corner.
    QPoint Origin() const { return Origin_; }
    // The picture pixel under a point of the view, in device pixels; (-1, -1) outside the picture.
    QPoint PixelAt(QPoint DevicePoint) const;
    // The picture changed: shows it, and what the pointer now rests on.
    void PictureChanged();
    void CopyPicture() const;

    // Replays the picture's last change, if it has one; from the start again if one is running.
    void StartReplay();
    // Ends the replay, if one is running: the picture is shown as it is.
    void EndReplay();
    // The replay running, or null.
    const PictureReplay* Replay() const { return Replay_.get(); }
    // Puts the last change's steps on the clipboard as a table.
    void CopySteps() const;
    // The marker of the step being replayed: an outline around its cell from this size of cell
    // up, a ring around it below; both in a colour no figure uses, with white next to the cell.
    static constexpr int OutlineFrom = 8;
    static constexpr QRgb MarkerColour = 0xFFFF00FF;
    // The screen pixels the marker covers, in device pixels; empty when there is none.
    QRect MarkerBounds() const;

protected:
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
    const QImage* Picture() const;
    // The replay, while it is of the picture's last change; otherwise null.
    const PictureReplay* Replaying() const;
    // What the view shows: the picture, or the replay's.
    const QImage* Shown() const;
    // Picture pixels as the device pixels of the view they cover.
    QRect OnScreen(QRect Pixels) const;
    std::uint64_t ShownGeneration() const;
    double Ratio() const { return devicePixelRatioF(); }
    QSize DeviceSize() const;
    QPoint ToDevice(QPointF Point) const;
    // The middle of the view, in device pixels: where the keys and the menu zoom about.
    QPoint Centre() const;
    // Keeps the view inside the picture, or centred where the picture is smaller than the view.
    void Clamp();
    // The picture pixels the view shows.
    QRect VisiblePixels() const;
    // Brings the magnified picture up to date, making again only what changed.
    void UpdateFrame();
    void MakeFrame();
    void MakeCell(int Column, int Row, QRgb Colour);
    void ShowReadout(QPoint DevicePoint);
    void HideReadout();
    // Shows Text in the corner of the view diagonally away from Avoid (in device pixels).
    void PlaceReadout(const QString& Text, QPoint Avoid);
    void ShowReplayStep();
    // Shows the replay again if it moved since it had made Changes changes.
    void ShowReplayIfMoved(std::uint64_t Changes);
    void PaintMarker(QPainter& Painter) const;
    // What the marker goes around, in device pixels, and how wide a pixel of it is.
    QRect MarkedCells() const;
    int MarkerScale() const;
    void ReplayTick();
    // Handles the replay's keys while it runs; true when the key was one of them.
    bool HandleReplayKey(QKeyEvent* Key);
    void ShowMenu(QPoint GlobalPosition);
    void UpdateCursor();
    // Handles the window's zoom keys and the menu key; true when the key was one of them.
    bool HandleKey(QKeyEvent* Key);

    TImage* Owner_;
    int FactorIndex_ = 0;
    bool GridOn_ = true;
    // The device pixel of the magnified picture at the view's top-left corner; negative where
    // the picture is smaller than the view and centred in it.
    QPoint Origin_;
    // The magnified picture as last made, what it was made from, and the picture pixels it
    // shows as they were then.
    QImage Frame_;
    QRect SeenArea_;
    QImage Seen_;
    struct FrameSource {
        std::uint64_t Generation = ~std::uint64_t{0};
        QPoint Origin;
        int Cell = 0;
        bool Grid = false;
    } FrameMadeFrom_;
    QLabel* Readout_ = nullptr;
    QMenu* Menu_ = nullptr;
    bool Dragging_ = false;
    QPoint DragFrom_;
    QPoint Pointer_{-1, -1};
    int WheelRest_ = 0;
    std::unique_ptr<PictureReplay> Replay_;
    std::uint64_t ReplaysStarted_ = 0;
    QTimer* ReplayTimer_ = nullptr;
};

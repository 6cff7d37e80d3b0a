#include "view/PictureView.h"

#include "platform/Canvas.h"
#include "platform/WindowSystem.h"
#include "steps/ChangeRecord.h"
#include "steps/StepText.h"
#include "view/ReadoutFont.h"
#include "view/Replay.h"
#include "view/ReplayText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <memory>

PictureView::PictureView(QWidget* Parent) : PictureView(Parent, nullptr, ViewStyle::Dialog()) {}

PictureView::PictureView(QWidget* Parent, PictureView& Shows, ViewStyle Style)
    : PictureView(Parent, &Shows, Style) {}

PictureView::PictureView(QWidget* Parent, PictureView* Shows, ViewStyle Style)
    : QWidget(Parent), Style_(Style), Canvas_(Shows ? Shows->Canvas_ : nullptr),
      Stretch_(Style.Stretched), FitPending_(Style.FitsLastFigure),
      OwnPlayer_(Shows ? nullptr : std::make_unique<ReplayPlayer>(this)),
      Player_(Shows ? Shows->Player_ : *OwnPlayer_) {
    // The picture covers the whole control: nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    Player_.Watch(
        this, [this] { ReplayMoved(); }, [this] { ReplayEnded(); });
}

PictureView::~PictureView() {
    // Those that show this view's replay go first, while it is still in being.
    const std::vector<Watcher> Now = Watchers_;
    for (const Watcher& Of : Now) {
        Of.Gone();
    }
    Player_.StopWatching(this);
}

void PictureView::Watch(const void* Who, std::function<void()> Changed,
                        std::function<void()> Gone) {
    Watchers_.push_back({Who, std::move(Changed), std::move(Gone)});
}

void PictureView::StopWatching(const void* Who) {
    std::erase_if(Watchers_, [Who](const Watcher& Of) { return Of.Who == Who; });
}

void PictureView::SetCanvas(TCanvas* Canvas) {
    Canvas_ = Canvas;
    const std::vector<Watcher> Now = Watchers_;
    for (const Watcher& Of : Now) {
        Of.Changed();
    }
}

int PictureView::Stroke() const {
    const ViewGeometry& Now = Geometry();
    // Three device pixels on a window 1,080 high: a line of a picture pixel at the real size
    // would vanish on a projector's screen.
    return Style_.FromAfar ? std::max(Now.DeviceScale(), (Now.View().height() + 359) / 360)
                           : Now.DeviceScale();
}

int PictureView::LineStroke() const { return Style_.FromAfar ? Stroke() : 1; }

void PictureView::FitLastFigure() {
    if (!Canvas_ || width() <= 0) {
        return;
    }
    FitPending_ = false;
    PlacedByPerson_ = false;
    // The last figure: what its steps changed, but a clear of the whole picture.
    QRect Figure;
    if (const ChangeRecord* Record = Canvas_->LastChange()) {
        const QRect Whole(QPoint(), Canvas_->Bitmap().size());
        for (int Index = 0; Index < Record->StepCount(); ++Index) {
            const QRect Area = Record->StepAt(Index).Area & Whole;
            if (Area != Whole) {
                Figure |= Area;
            }
        }
    }
    Geometry().ShowWhole(Figure.isEmpty() ? QRect(QPoint(), Canvas_->Bitmap().size()) : Figure);
    Moved();
}

void PictureView::FullScreenChanged() {
    if (!Style_.FitsLastFigure || PlacedByPerson_) {
        return;
    }
    // Fitted now, in case the window has its new size already, and again when it gets it.
    FitLastFigure();
    FitPending_ = true;
    if (Player_.Showing() && Following_) {
        FollowStep();
        update();
    }
}

void PictureView::SetStretch(bool Stretch) {
    Stretch_ = Stretch;
    update();
}

const QImage* PictureView::Picture() const { return Canvas_ ? &Canvas_->Bitmap() : nullptr; }

// Brings the view's size, the ratio and the picture's size up to date at each call, so no event
// has to do it; code should come through here and not read Geometry_ itself. Sizes are rounded to
// device pixels: 301 points at a ratio of 1.5 are 451.5, taken as 452.
const ViewGeometry& PictureView::Geometry() const {
    const double Ratio = devicePixelRatioF();
    Geometry_.SetView(QSize(static_cast<int>(std::lround(width() * Ratio)),
                            static_cast<int>(std::lround(height() * Ratio))),
                      Ratio, Stretch_);
    Geometry_.SetPicture(Canvas_ ? Canvas_->Bitmap().size() : QSize());
    return Geometry_;
}

ViewGeometry& PictureView::Geometry() {
    // The const form does the work; without as_const this would call itself without end.
    std::as_const(*this).Geometry();
    return Geometry_;
}

const QImage* PictureView::Shown() const {
    // Showing() can be null while Running() is not: the picture has changed since the replay
    // began, and the canvas's picture is the one to show.
    const PictureReplay* Replay = Player_.Showing();
    return Replay ? &Replay->Picture() : Picture();
}

std::uint64_t PictureView::ShownGeneration() const {
    // Needs a canvas when no replay shows; PaintOn asks only after Shown() has given an image.
    return Player_.Showing() ? Player_.Generation() : Canvas_->Generation();
}

const ChangeRecord* PictureView::LastChange() const {
    return Canvas_ ? Canvas_->LastChange() : nullptr;
}

int PictureView::CellSize() const { return Geometry().CellSize(); }

QPoint PictureView::Origin() const { return Geometry().Origin(); }

QPoint PictureView::PixelAt(QPoint DevicePoint) const { return Geometry().PixelAt(DevicePoint); }

void PictureView::SetGridOn(bool On) {
    GridOn_ = On;
    update();
}

void PictureView::SetLinesOn(bool On) {
    LinesOn_ = On;
    update();
}

bool PictureView::CanZoom(int Steps) const {
    const int Index = Geometry().FactorIndex() + Steps;
    return Steps != 0 && Index >= 0 && Index < ViewGeometry::FactorCount;
}

void PictureView::ZoomBy(int Steps) { ZoomBy(Steps, Geometry().Centre()); }

void PictureView::ZoomBy(int Steps, QPoint Anchor) {
    if (Geometry().ZoomBy(Steps, Anchor)) {
        Zoomed();
    }
}

// At the real size the whole picture shows, wherever the anchor.
void PictureView::ZoomToRealSize() { ZoomBy(-Geometry().FactorIndex(), QPoint()); }

void PictureView::Zoomed() {
    // The person chose the factor: the room's view no longer fits the figure by itself.
    PlacedByPerson_ = true;
    FitPending_ = false;
    if (Player_.Showing() && Following_) {
        FollowStep();
    }
    Moved();
}

void PictureView::Moved() {
    UpdateCursor();
    update();
    // Another picture pixel may now lie under a pointer that has not moved. A negative x means
    // that the pointer is not over the view.
    if (Pointer_.x() >= 0) {
        ShowReadout(Pointer_);
    }
}

void PictureView::PictureChanged() {
    const std::vector<Watcher> Now = Watchers_;
    for (const Watcher& Of : Now) {
        Of.Changed();
    }
    // A new change: what is replayed is no longer the last one.
    if (Player_.Running() && !Player_.Showing()) {
        EndReplay();
    }
    update();
    if (Pointer_.x() >= 0 && Readout_.Shown()) {
        ShowReadout(Pointer_);
    }
}

// Paints through PaintOn, like the screen, so a replay's marker and lines are in the image; the
// readout, which PaintOn does not draw, is not. The ratio is set before the painter is made, so
// that PaintOn can work in the widget's own units.
QImage PictureView::ViewImage() const {
    const ViewGeometry& Now = Geometry();
    QImage Image(Now.View(), QImage::Format_RGB32);
    Image.setDevicePixelRatio(Now.Ratio());
    QPainter Painter(&Image);
    PaintOn(Painter);
    return Image;
}

void PictureView::UpdateCursor() {
    // A drag comes first, as its factor is above 1 too and would otherwise give the open hand.
    if (Dragging_) {
        setCursor(Qt::ClosedHandCursor);
    } else if (Factor() > 1) {
        setCursor(Qt::OpenHandCursor);
    } else {
        unsetCursor();
    }
}

// The replay.

void PictureView::StartReplay(bool Guessing) {
    if (LastChange()) {
        Following_ = true;
        Player_.Start(*Canvas_, Guessing);
    }
}

// Repainting and the readout are left to ReplayEnded, the callback given to Watch.
void PictureView::EndReplay() { Player_.End(); }

void PictureView::ReplayEnded() {
    update();
    // The readout showed the step; it turns to the pixel under the pointer, or goes when the
    // pointer is elsewhere.
    if (Pointer_.x() >= 0) {
        ShowReadout(Pointer_);
    } else {
        Readout_.Hide();
    }
}

void PictureView::ShowReplayStep() {
    const ViewGeometry& Now = Geometry();
    // Callers have to make sure that a replay runs, as the pointer is not checked here.
    const PictureReplay& Replay = *Player_.Running();
    const QRect Area = Replay.StepArea();
    const int Half = Now.CellSize() / 2;
    // The readout keeps clear of the middle of the step's cell: a cell of 16 at (48, 32) gives
    // (56, 40). A step without an area gives the view's centre.
    const QPoint Avoid = Area.isNull() ? Now.Centre()
                                       : Now.OnScreen(QRect(Area.center(), QSize(1, 1))).topLeft() +
                                             QPoint(Half, Half);
    const QString Text = DescribeReplayStep(Replay.Sides(), Replay.Check(), Replay.Reading());
    PlaceReadout(Text, Avoid);
}

void PictureView::ReplayMoved() {
    // The view moves before the readout is placed, since ShowReplayStep reckons the step's place
    // on the screen from the geometry.
    if (Following_) {
        FollowStep();
    }
    update();
    ShowReplayStep();
}

void PictureView::FollowStep() {
    const PictureReplay* Replay = Player_.Showing();
    const QRect Area = Replay ? Replay->StepArea() : QRect();
    // A step over the whole picture, such as a clear, has no spot to follow and leaves the view
    // where it is.
    if (!Area.isNull() && Area != QRect(QPoint(), Geometry().Picture())) {
        // One pixel at the area's middle is followed, so an area larger than the view causes no
        // trouble.
        Geometry().Follow(QRect(Area.center(), QSize(1, 1)));
    }
}

StepMarker PictureView::Marker() const {
    const PictureReplay* Replay = Player_.Showing();
    return StepMarker(Replay ? Replay->StepArea() : QRect(), Geometry(), Stroke());
}

QRect PictureView::MarkerBounds() const { return Marker().Bounds(); }

// The screen.

void PictureView::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    PaintOn(Painter);
    // Paints without a picture are not counted.
    if (Shown()) {
        ++PaintCount_;
    }
}

void PictureView::PaintOn(QPainter& Painter) const {
    const QImage* Image = Shown();
    const QRect Whole(QPoint(), size());
    if (!Image) {
        Painter.fillRect(Whole, Qt::white);
        return;
    }
    const ViewGeometry& Now = Geometry();
    if (Now.CellSize() == 1 && Now.Origin() == QPoint() && Now.Ratio() == 1.0) {
        // The real size on an ordinary screen: the picture as it is.
        Painter.drawImage(0, 0, *Image);
        if (width() > Image->width() || height() > Image->height()) {
            const QRegion Rest = QRegion(Whole) - QRegion(Image->rect());
            for (const QRect& Part : Rest) {
                Painter.fillRect(Part, palette().window());
            }
        }
    } else {
        Painter.drawImage(0, 0,
                          Frame_.Update(*Image, ShownGeneration(), Now, GridShown(),
                                        palette().window().color().rgb()));
    }
    PaintLines(Painter);
    if (const PictureReplay* Replay = Player_.Showing()) {
        // Over the line, which crosses them, so that they show whole; the ring, the outlines
        // and the midpoint's square keep off one another (see MarkWidths).
        Marker().Paint(Painter);
        const int Index = Replay->Position() - 1;
        IdealLines::PaintChoice(Painter, Now, Stroke(), Replay->Sides(), Index, Replay->StepArea(),
                                Replay->Reading().DecisionShown);
        IdealLines::PaintMidpoint(Painter, Now, Stroke(), Replay->Sides(), Index);
    }
}

void PictureView::PaintLines(QPainter& Painter) const {
    if (Factor() < IdealLines::LinesFrom || !LastChange()) {
        return;
    }
    const ChangeRecord& Record = *Canvas_->LastChange();
    if (const PictureReplay* Replay = Player_.Showing()) {
        IdealLines::PaintStep(Painter, Geometry(), LineStroke(), Replay->Sides(),
                              Replay->Position() - 1);
    } else if (LinesOn_) {
        IdealLines::PaintAll(Painter, Geometry(), LineStroke(), Record);
    }
}

void PictureView::resizeEvent(QResizeEvent*) {
    Frame_.Forget();
    if (Style_.FromAfar) {
        Readout_.SetLineHeight(RoomLinePixels(window()->height()));
    }
    if (Style_.FitsLastFigure) {
        // Untouched, the view keeps the figure fitted to the window's size, which may come in
        // steps (the full screen's, then the figure's line above the picture).
        if (FitPending_ || !PlacedByPerson_) {
            FitLastFigure();
        }
        // The step back in sight at once in the window's new size, not at the next key.
        if (Player_.Showing() && Following_) {
            FollowStep();
        }
        if (Pointer_.x() >= 0 || Player_.Showing()) {
            Moved();
            if (Player_.Showing()) {
                ShowReplayStep();
            }
        }
    }
}

void PictureView::showEvent(QShowEvent*) {
    if (FitPending_) {
        FitLastFigure();
    }
    // Opened while a replay runs: it shows the replay's step at once.
    if (!OwnPlayer_ && Player_.Showing()) {
        ReplayMoved();
    }
}

// The pointer.

void PictureView::wheelEvent(QWheelEvent* Event) {
    // One factor per notch, as a mouse's wheel reports it; finer wheels add up to notches.
    WheelRest_ += Event->angleDelta().y();
    const int Notch = WindowSystem::WheelNotch(Event->angleDelta().y());
    // The division drops the fraction towards zero and the rest is kept for later: with a Notch of
    // 120, three turns of 40 make one step, and a rest of -150 makes one step back and leaves -30.
    const int Steps = WheelRest_ / Notch;
    WheelRest_ -= Steps * Notch;
    if (Steps != 0) {
        ZoomBy(Steps, Geometry().ToDevice(Event->position()));
    }
    Event->accept();
}

void PictureView::mousePressEvent(QMouseEvent* Event) {
    const QPoint At = Geometry().ToDevice(Event->position());
    // Asked first, so that a click which answers the replay's question does not also begin a drag.
    if (Event->button() == Qt::LeftButton && AnswerAt(At)) {
        Event->accept();
        return;
    }
    if (Event->button() == Qt::LeftButton) {
        PressedAt_ = At;
        Moving_ = false;
    }
    if (Event->button() == Qt::LeftButton && Factor() > 1) {
        Dragging_ = true;
        DragFrom_ = At;
        UpdateCursor();
    }
    Event->accept();
}

// Takes a click on one of the two outlined pixels as the answer to the replay's question. It
// returns true only when an answer was given; other clicks go on to dragging.
bool PictureView::AnswerAt(QPoint DevicePoint) {
    const PictureReplay* Replay = Player_.Showing();
    // The same limit as in PaintChoice: below it the outlines are not drawn, and there is nothing
    // to click on.
    if (!Replay || !Replay->Asking() || Factor() < IdealLines::MidpointFrom) {
        return false;
    }
    const std::optional<StepSides::Choice> Choice =
        Replay->Sides().ChoiceAfter(Replay->Position() - 1);
    const QPoint Pixel = PixelAt(DevicePoint);
    if (!Choice || (Pixel != Choice->Keeps && Pixel != Choice->Moves)) {
        return false;
    }
    Player_.Answer(Pixel == Choice->Moves);
    return true;
}

void PictureView::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint At = Geometry().ToDevice(Event->position());
    if (Dragging_) {
        // The person looks elsewhere: the view no longer follows the replay's step.
        if (Player_.Running() && At != DragFrom_) {
            Following_ = false;
        }
        if (At != DragFrom_) {
            Moving_ = true;
            PlacedByPerson_ = true;
            FitPending_ = false;
        }
        Geometry().MoveBy(At - DragFrom_);
        DragFrom_ = At;
        update();
    }
    ShowReadout(At);
}

void PictureView::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) {
        return;
    }
    if (Dragging_) {
        Dragging_ = false;
        UpdateCursor();
    }
    // A click, not a drag, on the held end of a replay goes back to the picture.
    const PictureReplay* Replay = Player_.Running();
    // Both tests are needed: Moving_ tells of a drag that came back to its start, and the
    // comparison with PressedAt_ tells of a move at the real size, where no drag begins.
    if (Replay && Replay->AtEnd() && !Moving_ &&
        Geometry().ToDevice(Event->position()) == PressedAt_) {
        EndReplay();
    }
}

void PictureView::leaveEvent(QEvent*) { HideReadout(); }

void PictureView::ShowReadout(QPoint DevicePoint) {
    // Kept before any way out, so that Moved() and ReplayEnded() can renew the readout later.
    Pointer_ = DevicePoint;
    if (Player_.Showing()) {
        ShowReplayStep(); // the step is read, wherever the pointer is
        return;
    }
    const QImage* Image = Picture();
    const QPoint Pixel = PixelAt(DevicePoint);
    // A negative x stands for a point outside the picture, where pixel() must not be asked.
    if (!Image || Pixel.x() < 0) {
        Readout_.Hide();
        return;
    }
    PlaceReadout(DescribePixel(Pixel, Image->height(), Image->pixel(Pixel)), DevicePoint);
}

void PictureView::PlaceReadout(const QString& Text, QPoint Avoid) {
    if (Covered_) {
        return; // the readout would be over what covers the picture, or under it
    }
    Readout_.Show(Text, Geometry().ToPoint(Avoid));
}

void PictureView::HideReadout() {
    Pointer_ = QPoint(-1, -1);
    // A replay's readout tells of the step, not of the pointer, and stays when the pointer leaves.
    if (!Player_.Running()) {
        Readout_.Hide();
    }
}

void PictureView::SetCovered(bool Covered) {
    Covered_ = Covered;
    if (Covered) {
        Readout_.Hide();
    }
}

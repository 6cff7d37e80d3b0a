#include "view/PictureView.h"

#include "platform/Canvas.h"
#include "platform/ChangeRecord.h"
#include "view/Replay.h"
#include "view/StepText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

PictureView::PictureView(QWidget* Parent)
    : QWidget(Parent),
      Menu_(this, {[this] { ZoomBy(1, Geometry().Centre()); },
                   [this] { ZoomBy(-1, Geometry().Centre()); }, [this] { ZoomToRealSize(); },
                   [this](bool On) { SetGridOn(On); }, [this] { CopyPicture(); },
                   [this] { StartReplay(); }, [this] { CopySteps(); }}) {
    // The picture covers the whole control: nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The zoom keys work from anywhere in the window, and the menu key over the picture.
    qApp->installEventFilter(this);
}

PictureView::~PictureView() = default;

void PictureView::SetCanvas(const TCanvas* Canvas) { Canvas_ = Canvas; }

void PictureView::SetStretch(bool Stretch) {
    Stretch_ = Stretch;
    update();
}

const QImage* PictureView::Picture() const { return Canvas_ ? &Canvas_->Bitmap() : nullptr; }

const ViewGeometry& PictureView::Geometry() const {
    const double Ratio = devicePixelRatioF();
    Geometry_.SetView(QSize(static_cast<int>(std::lround(width() * Ratio)),
                            static_cast<int>(std::lround(height() * Ratio))),
                      Ratio, Stretch_);
    Geometry_.SetPicture(Canvas_ ? Canvas_->Bitmap().size() : QSize());
    return Geometry_;
}

ViewGeometry& PictureView::Geometry() {
    std::as_const(*this).Geometry();
    return Geometry_;
}

const PictureReplay* PictureView::Replaying() const {
    return Replay_ && Replay_->Current() ? Replay_.get() : nullptr;
}

const QImage* PictureView::Shown() const {
    const PictureReplay* Replay = Replaying();
    return Replay ? &Replay->Picture() : Picture();
}

std::uint64_t PictureView::ShownGeneration() const {
    // The counts never meet: a replay's is kept apart by its top bit, and each replay's by its
    // number.
    const PictureReplay* Replay = Replaying();
    return Replay ? (std::uint64_t{1} << 63) | (ReplaysStarted_ << 32) | Replay->Changes()
                  : Canvas_->Generation();
}

bool PictureView::HasSteps() const { return Canvas_ && Canvas_->LastChange(); }

int PictureView::CellSize() const { return Geometry().CellSize(); }

QPoint PictureView::Origin() const { return Geometry().Origin(); }

QPoint PictureView::PixelAt(QPoint DevicePoint) const { return Geometry().PixelAt(DevicePoint); }

void PictureView::SetGridOn(bool On) {
    GridOn_ = On;
    update();
}

void PictureView::ZoomBy(int Steps, QPoint Anchor) {
    if (Geometry().ZoomBy(Steps, Anchor)) {
        Moved();
    }
}

// At the real size the whole picture shows, wherever the anchor.
void PictureView::ZoomToRealSize() { ZoomBy(-Geometry().FactorIndex(), QPoint()); }

void PictureView::Moved() {
    UpdateCursor();
    update();
    if (Pointer_.x() >= 0) {
        ShowReadout(Pointer_);
    }
}

void PictureView::PictureChanged() {
    // A new change: what is replayed is no longer the last one.
    if (Replay_ && !Replaying()) {
        EndReplay();
    }
    update();
    if (Pointer_.x() >= 0 && Readout_.Shown()) {
        ShowReadout(Pointer_);
    }
}

void PictureView::CopyPicture() const {
    if (const QImage* Image = Picture()) {
        QGuiApplication::clipboard()->setImage(Image->copy());
    }
}

void PictureView::CopySteps() const {
    if (HasSteps()) {
        QGuiApplication::clipboard()->setText(
            StepsTable(*Canvas_->LastChange(), Canvas_->Bitmap().size()));
    }
}

void PictureView::UpdateCursor() {
    if (Dragging_) {
        setCursor(Qt::ClosedHandCursor);
    } else if (Factor() > 1) {
        setCursor(Qt::OpenHandCursor);
    } else {
        unsetCursor();
    }
}

// The replay.

void PictureView::StartReplay() {
    if (!HasSteps()) {
        return;
    }
    Replay_ = std::make_unique<PictureReplay>(*Canvas_);
    ++ReplaysStarted_;
    if (!ReplayTimer_) {
        ReplayTimer_ = new QTimer(this);
        QObject::connect(ReplayTimer_, &QTimer::timeout, this, [this] { ReplayTick(); });
    }
    ReplayTimer_->start(Replay_->TickMilliseconds());
    update();
    ShowReplayStep();
}

void PictureView::EndReplay() {
    if (!Replay_) {
        return;
    }
    Replay_.reset();
    ReplayTimer_->stop();
    update();
    if (Pointer_.x() >= 0) {
        ShowReadout(Pointer_);
    } else {
        Readout_.Hide();
    }
}

void PictureView::ReplayTick() {
    const std::uint64_t Before = Replay_ ? Replay_->Changes() : 0;
    if (!Replaying() || !Replay_->Advance()) {
        EndReplay();
        return;
    }
    ShowReplayIfMoved(Before);
}

void PictureView::ShowReplayIfMoved(std::uint64_t Changes) {
    if (Replay_->Changes() != Changes) {
        update();
        ShowReplayStep();
    }
}

void PictureView::ShowReplayStep() {
    const ViewGeometry& Now = Geometry();
    const QRect Area = Replay_->StepArea();
    const int Half = Now.CellSize() / 2;
    const QPoint Avoid = Area.isNull() ? Now.Centre()
                                       : Now.OnScreen(QRect(Area.center(), QSize(1, 1))).topLeft() +
                                             QPoint(Half, Half);
    PlaceReadout(DescribeStep(Replay_->Record(), Replay_->Position(), Now.Picture()), Avoid);
}

StepMarker PictureView::Marker() const {
    const PictureReplay* Replay = Replaying();
    return StepMarker(Replay ? Replay->StepArea() : QRect(), Geometry());
}

QRect PictureView::MarkerBounds() const { return Marker().Bounds(); }

// The screen.

void PictureView::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    const QImage* Image = Shown();
    if (!Image) {
        Painter.fillRect(rect(), Qt::white);
        return;
    }
    const ViewGeometry& Now = Geometry();
    if (Now.CellSize() == 1 && Now.Origin() == QPoint() && Now.Ratio() == 1.0) {
        // The real size on an ordinary screen: the picture as it is.
        Painter.drawImage(0, 0, *Image);
        if (width() > Image->width() || height() > Image->height()) {
            const QRegion Rest = QRegion(rect()) - QRegion(Image->rect());
            for (const QRect& Part : Rest) {
                Painter.fillRect(Part, palette().window());
            }
        }
    } else {
        Painter.drawImage(0, 0,
                          Frame_.Update(*Image, ShownGeneration(), Now, GridShown(),
                                        palette().window().color().rgb()));
    }
    if (Replaying()) {
        Marker().Paint(Painter);
    }
    ++PaintCount_;
}

void PictureView::resizeEvent(QResizeEvent*) { Frame_.Forget(); }

// The pointer.

void PictureView::wheelEvent(QWheelEvent* Event) {
    // One factor per notch, as a mouse's wheel reports it; finer wheels add up to notches.
    WheelRest_ += Event->angleDelta().y();
    const int Steps = WheelRest_ / 120;
    WheelRest_ -= Steps * 120;
    if (Steps != 0) {
        ZoomBy(Steps, Geometry().ToDevice(Event->position()));
    }
    Event->accept();
}

void PictureView::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && Factor() > 1) {
        Dragging_ = true;
        DragFrom_ = Geometry().ToDevice(Event->position());
        UpdateCursor();
    }
    Event->accept();
}

void PictureView::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint At = Geometry().ToDevice(Event->position());
    if (Dragging_) {
        Geometry().MoveBy(At - DragFrom_);
        DragFrom_ = At;
        update();
    }
    ShowReadout(At);
}

void PictureView::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && Dragging_) {
        Dragging_ = false;
        UpdateCursor();
    }
}

void PictureView::leaveEvent(QEvent*) { HideReadout(); }

void PictureView::ShowReadout(QPoint DevicePoint) {
    Pointer_ = DevicePoint;
    if (Replaying()) {
        ShowReplayStep(); // the step is read, wherever the pointer is
        return;
    }
    const QImage* Image = Picture();
    const QPoint Pixel = PixelAt(DevicePoint);
    if (!Image || Pixel.x() < 0) {
        Readout_.Hide();
        return;
    }
    PlaceReadout(DescribePixel(Pixel, Image->height(), Image->pixel(Pixel)), DevicePoint);
}

void PictureView::PlaceReadout(const QString& Text, QPoint Avoid) {
    Readout_.Show(Text, Geometry().ToPoint(Avoid));
}

void PictureView::HideReadout() {
    Pointer_ = QPoint(-1, -1);
    if (!Replay_) {
        Readout_.Hide();
    }
}

// The menu and the keys.

void PictureView::contextMenuEvent(QContextMenuEvent* Event) {
    ShowMenu(Event->globalPos());
    Event->accept();
}

void PictureView::ShowMenu(QPoint GlobalPosition) {
    const int Index = Geometry().FactorIndex();
    Menu_.Show(GlobalPosition, {Index<ViewGeometry::FactorCount - 1, Index> 0, GridOn_,
                                Picture() != nullptr, HasSteps()});
}

bool PictureView::HandleReplayKey(QKeyEvent* Key) {
    if (Replay_ && !Replaying()) {
        EndReplay(); // the picture changed since: there is nothing of it left to step through
    }
    if (Key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    if (Key->key() == Qt::Key_F5) {
        if (!HasSteps()) {
            return false;
        }
        StartReplay();
        return true;
    }
    if (!Replay_) {
        return false;
    }
    const std::uint64_t Before = Replay_->Changes();
    switch (Key->key()) {
    case Qt::Key_Space:
        if (Replay_->Paused()) {
            Replay_->Resume();
        } else {
            Replay_->Pause();
        }
        break;
    case Qt::Key_Right:
        Replay_->StepBy(1);
        break;
    case Qt::Key_Left:
        Replay_->StepBy(-1);
        break;
    case Qt::Key_Home:
        Replay_->GoToFirst();
        break;
    case Qt::Key_End:
        Replay_->GoToLast();
        break;
    case Qt::Key_Escape:
        EndReplay();
        return true;
    default:
        return false;
    }
    ShowReplayIfMoved(Before);
    return true;
}

bool PictureView::HandleKey(QKeyEvent* Key) {
    if (HandleReplayKey(Key)) {
        return true;
    }
    const Qt::KeyboardModifiers Modifiers =
        Key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (Key->key() == Qt::Key_Menu && Modifiers == Qt::NoModifier) {
        const QPoint Global = QCursor::pos();
        if (!rect().contains(mapFromGlobal(Global))) {
            return false;
        }
        ShowMenu(Global);
        return true;
    }
    if (Modifiers != Qt::ControlModifier) {
        return false;
    }
    switch (Key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomBy(1, Geometry().Centre());
        return true;
    case Qt::Key_Minus:
        ZoomBy(-1, Geometry().Centre());
        return true;
    case Qt::Key_0:
        ZoomToRealSize();
        return true;
    default:
        return false;
    }
}

bool PictureView::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::KeyPress || !Watched->isWidgetType() || !isVisible()) {
        return false;
    }
    const auto* Receiver = static_cast<QWidget*>(Watched);
    if (Receiver->window() != window()) {
        return false;
    }
    return HandleKey(static_cast<QKeyEvent*>(Event));
}

/*
 * Paints a picture control's canvas magnified by whole factors, and lets the person zoom, drag,
 * read pixels and step through the last change again. Input moves Origin_, FactorIndex_ or the
 * replay and asks for an update; paintEvent then clamps Origin_ and draws either the picture
 * directly or Frame_, a cached image in device pixels. Origin_ is the view's top-left corner
 * within the magnified picture, so it is negative where the picture sits inside the view. Shown
 * gives the replay's picture while one is current, otherwise the canvas's, which is null until
 * there is a canvas.
 */
#include "platform/PictureView.h"

#include "platform/Canvas.h"
#include "platform/ChangeRecord.h"
#include "platform/Image.h"
#include "platform/Replay.h"
#include "platform/StepText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

constexpr int FactorCount = static_cast<int>(std::size(PictureView::Factors));
constexpr int ReadoutMargin = 4;

// Rounds towards minus infinity, where C++ division rounds towards zero: FloorDiv(-3, 8) gives
// -((3 + 7) / 8) = -1, so a point just left of the picture falls in column -1 and not in column 0.
// B must be positive.
int FloorDiv(int A, int B) { return A >= 0 ? A / B : -((-A + B - 1) / B); }

} // namespace

PictureView::PictureView(TImage* Owner, QWidget* Parent) : QWidget(Parent), Owner_(Owner) {
    // The picture covers the whole control: nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The zoom keys work from anywhere in the window, and the menu key over the picture.
    qApp->installEventFilter(this);
}

PictureView::~PictureView() = default;

const QImage* PictureView::Picture() const {
    // Canvas_ is read directly: going through GetCanvas would create the canvas merely because the
    // view was painted.
    const TCanvas* Canvas = Owner_->Canvas_.get();
    return Canvas ? &Canvas->Bitmap() : nullptr;
}

// A replay overtaken by a newer change stays in Replay_ but gives null here, so nothing draws from
// it before EndReplay drops it.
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
    // The third replay after 5 changes gives the top bit, 3 in the bits from 32 up and 5 below.
    // Changes must stay under 2^32, or it would run into the replay's number. Without a replay the
    // canvas must exist.
    return Replay ? (std::uint64_t{1} << 63) | (ReplaysStarted_ << 32) | Replay->Changes()
                  : Owner_->Canvas_->Generation();
}

// Maps picture pixels to device pixels without clipping: with a cell of 8 and Origin_ at 20,
// column 2 starts at 2 * 8 - 20 = -4, partly off the left edge.
QRect PictureView::OnScreen(QRect Pixels) const {
    const int Cell = CellSize();
    return QRect(Pixels.left() * Cell - Origin_.x(), Pixels.top() * Cell - Origin_.y(),
                 Pixels.width() * Cell, Pixels.height() * Cell);
}

QSize PictureView::DeviceSize() const {
    return QSize(static_cast<int>(std::lround(width() * Ratio())),
                 static_cast<int>(std::lround(height() * Ratio())));
}

QPoint PictureView::Centre() const {
    const QSize View = DeviceSize();
    return QPoint(View.width() / 2, View.height() / 2);
}

QPoint PictureView::ToDevice(QPointF Point) const {
    return QPoint(static_cast<int>(std::floor(Point.x() * Ratio())),
                  static_cast<int>(std::floor(Point.y() * Ratio())));
}

int PictureView::CellSize() const {
    // At a fractional scale (1.5, say) the real size is one device pixel per picture pixel, the
    // picture centred: stretching it would make some of its pixels wider than others.
    const int Whole = Owner_->GetStretch() ? std::max(1, static_cast<int>(std::floor(Ratio()))) : 1;
    // With stretch and factor 4, a ratio of 2 gives cells of 8 device pixels and a ratio of 1.5
    // gives 4; without stretch the ratio plays no part.
    return Whole * Factor();
}

// Limits Origin_ on each axis by itself. A magnified side of 200 in a view of 300 gives -50 with
// stretch, centring it, and 0 without; a side of 800 lets the origin run from 0 to 500, so no
// empty band opens at an edge.
void PictureView::Clamp() {
    const QImage* Image = Picture();
    if (!Image) {
        return;
    }
    const int Cell = CellSize();
    const QSize View = DeviceSize();
    const auto Axis = [&](int Origin, int PictureSide, int ViewSide) {
        const int Shown = PictureSide * Cell;
        if (Shown <= ViewSide) {
            return Owner_->GetStretch() ? -(ViewSide - Shown) / 2 : 0;
        }
        return std::clamp(Origin, 0, Shown - ViewSide);
    };
    Origin_ = QPoint(Axis(Origin_.x(), Image->width(), View.width()),
                     Axis(Origin_.y(), Image->height(), View.height()));
}

QPoint PictureView::PixelAt(QPoint DevicePoint) const {
    const QImage* Image = Picture();
    if (!Image) {
        return {-1, -1};
    }
    const int Cell = CellSize();
    const QPoint Pixel(FloorDiv(DevicePoint.x() + Origin_.x(), Cell),
                       FloorDiv(DevicePoint.y() + Origin_.y(), Cell));
    return Image->rect().contains(Pixel) ? Pixel : QPoint(-1, -1);
}

void PictureView::SetGridOn(bool On) {
    GridOn_ = On;
    update();
}

void PictureView::ZoomBy(int Steps, QPoint Anchor) {
    const int Wanted = std::clamp(FactorIndex_ + Steps, 0, FactorCount - 1);
    if (Wanted == FactorIndex_ || !Picture()) {
        return;
    }
    const int Before = CellSize();
    FactorIndex_ = Wanted;
    const int After = CellSize();
    // The device pixel of the whole magnified picture under the anchor stays under it.
    const auto Keep = [&](int Origin, int At) {
        const int Under = Origin + At;
        // With a cell going from 2 to 4, Origin 40 and At 10, this gives 50 * 2 - 10 = 90, and 90
        // + 10 is the same spot magnified. Both quotients are whole-number divisions, so one cell
        // size must be a multiple of the other.
        return (After > Before ? Under * (After / Before) : FloorDiv(Under, Before / After)) - At;
    };
    Origin_ = QPoint(Keep(Origin_.x(), Anchor.x()), Keep(Origin_.y(), Anchor.y()));
    Clamp();
    UpdateCursor();
    update();
    if (Pointer_.x() >= 0) {
        ShowReadout(Pointer_);
    }
}

// At the real size the whole picture shows, wherever the anchor.
void PictureView::ZoomToRealSize() { ZoomBy(-FactorIndex_, QPoint()); }

void PictureView::PictureChanged() {
    // A new change: what is replayed is no longer the last one.
    if (Replay_ && !Replaying()) {
        EndReplay();
    }
    update();
    if (Pointer_.x() >= 0 && Readout_ && Readout_->isVisible()) {
        ShowReadout(Pointer_);
    }
}

// Begins a new replay of the last recorded change, replacing one already running. The new number
// in ReplaysStarted_ makes ShownGeneration differ even if the change counts match, so the frame is
// brought up to date.
void PictureView::StartReplay() {
    const TCanvas* Canvas = Owner_->Canvas_.get();
    if (!Canvas || !Canvas->LastChange()) {
        return;
    }
    Replay_ = std::make_unique<PictureReplay>(*Canvas);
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
    // Replay_ goes first: ShowReadout asks Replaying, and would otherwise show the step again and
    // not the pixel under the pointer. The timer exists whenever Replay_ does, since StartReplay
    // makes both.
    Replay_.reset();
    ReplayTimer_->stop();
    update();
    if (Pointer_.x() >= 0) {
        ShowReadout(Pointer_);
    } else if (Readout_) {
        Readout_->hide();
    }
}

void PictureView::ReplayTick() {
    // Taken before Advance, so that a tick that moves nothing on causes no repaint.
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

void PictureView::CopySteps() const {
    const TCanvas* Canvas = Owner_->Canvas_.get();
    if (const ChangeRecord* Record = Canvas ? Canvas->LastChange() : nullptr) {
        QGuiApplication::clipboard()->setText(StepsTable(*Record, Canvas->Bitmap().size()));
    }
}

void PictureView::CopyPicture() const {
    if (const QImage* Image = Picture()) {
        // A deep copy, so later drawing on the canvas cannot reach what the clipboard holds.
        // During a replay this is still the canvas's picture, not the replayed one.
        QGuiApplication::clipboard()->setImage(Image->copy());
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

// The picture pixels at least partly in view; a canvas must exist. With Origin_ at 20, a cell of 8
// and a view 100 wide, the first column is 20 / 8 = 2 and the end is 119 / 8 + 1 = 15, so 13
// columns.
QRect PictureView::VisiblePixels() const {
    const QImage& Image = *Picture();
    const QSize View = DeviceSize();
    const int Cell = CellSize();
    const int FirstColumn = std::max(0, FloorDiv(Origin_.x(), Cell));
    const int FirstRow = std::max(0, FloorDiv(Origin_.y(), Cell));
    const int EndColumn =
        std::min(Image.width(), FloorDiv(Origin_.x() + View.width() - 1, Cell) + 1);
    const int EndRow =
        std::min(Image.height(), FloorDiv(Origin_.y() + View.height() - 1, Cell) + 1);
    return QRect(FirstColumn, FirstRow, EndColumn - FirstColumn, EndRow - FirstRow);
}

// Draws the whole of Frame_ from Shown, which must not be null, then keeps in Seen_ the pixels it
// was drawn from, for UpdateFrame to compare with. Reading the scan lines as 32-bit values needs a
// picture with 32 bits per pixel.
void PictureView::MakeFrame() {
    const QImage& Image = *Shown();
    const QSize View = DeviceSize();
    if (Frame_.size() != View) {
        Frame_ = QImage(View, QImage::Format_RGB32);
    }
    const int Cell = CellSize();
    // The device pixels the picture covers in the view.
    const int Left = std::max(0, -Origin_.x());
    const int Top = std::max(0, -Origin_.y());
    const int Right = std::min(View.width(), Image.width() * Cell - Origin_.x());
    const int Bottom = std::min(View.height(), Image.height() * Cell - Origin_.y());
    if (Left > 0 || Top > 0 || Right < View.width() || Bottom < View.height()) {
        Frame_.fill(palette().window().color());
    }
    const bool Grid = GridShown();
    int LastRow = -1;
    const std::uint32_t* LastLine = nullptr;
    for (int Y = Top; Y < Bottom; ++Y) {
        auto* Line = reinterpret_cast<std::uint32_t*>(Frame_.scanLine(Y));
        const int Row = (Y + Origin_.y()) / Cell;
        const bool GridRow = Grid && (Y + Origin_.y()) % Cell == 0;
        if (Row == LastRow && !GridRow && LastLine) {
            std::memcpy(Line + Left, LastLine + Left, sizeof(std::uint32_t) * (Right - Left));
            continue;
        }
        const auto* Source = reinterpret_cast<const std::uint32_t*>(Image.constScanLine(Row));
        for (int X = Left; X < Right;) {
            const int Column = (X + Origin_.x()) / Cell;
            const int End = std::min(Right, (Column + 1) * Cell - Origin_.x());
            std::fill(Line + X, Line + End, Source[Column]);
            if (Grid && (X + Origin_.x()) % Cell == 0) {
                Line[X] = GridColour;
            }
            X = End;
        }
        if (GridRow) {
            std::fill(Line + Left, Line + Right, GridColour);
        } else {
            LastRow = Row;
            LastLine = Line;
        }
    }
    Frame_.setDevicePixelRatio(Ratio());
    SeenArea_ = VisiblePixels();
    Seen_ = Image.copy(SeenArea_);
}

// Redraws one cell of Frame_ as MakeFrame would, cut to the view. For a cell of side 8 starting at
// -4, Left is 0 and Right is 4; its left grid line lies outside, so it is drawn only where Left
// equals CellLeft.
void PictureView::MakeCell(int Column, int Row, QRgb Colour) {
    const QSize View = DeviceSize();
    const int Cell = CellSize();
    const int CellLeft = Column * Cell - Origin_.x(), CellTop = Row * Cell - Origin_.y();
    const int Left = std::max(0, CellLeft), Top = std::max(0, CellTop);
    const int Right = std::min(View.width(), CellLeft + Cell);
    const int Bottom = std::min(View.height(), CellTop + Cell);
    const bool Grid = GridShown();
    for (int Y = Top; Y < Bottom; ++Y) {
        auto* Line = reinterpret_cast<std::uint32_t*>(Frame_.scanLine(Y));
        if (Grid && Y == CellTop) {
            std::fill(Line + Left, Line + Right, GridColour);
            continue;
        }
        std::fill(Line + Left, Line + Right, Colour);
        if (Grid && Left == CellLeft) {
            Line[Left] = GridColour;
        }
    }
}

// Does the least work that brings Frame_ up to date: a new size, origin, cell or grid means
// drawing all of it, a new generation alone means comparing pixels, and otherwise it stays. Call
// it after Clamp, since Origin_ is part of the comparison.
void PictureView::UpdateFrame() {
    const QImage& Image = *Shown();
    const FrameSource Source{ShownGeneration(), Origin_, CellSize(), GridShown()};
    if (Frame_.size() != DeviceSize() || Source.Origin != FrameMadeFrom_.Origin ||
        Source.Cell != FrameMadeFrom_.Cell || Source.Grid != FrameMadeFrom_.Grid) {
        MakeFrame();
    } else if (Source.Generation != FrameMadeFrom_.Generation) {
        // The picture changed: only the cells of the pixels that changed are made again, which
        // costs little at a high factor, where few pixels show; past a quarter of them, all.
        int Changed = 0;
        // For 40 by 30 pixels in view this is 300; the row that passes it is finished, then the
        // scan stops and MakeFrame draws everything and takes a new Seen_.
        const int Most = SeenArea_.width() * SeenArea_.height() / 4;
        for (int Y = 0; Y < SeenArea_.height() && Changed <= Most; ++Y) {
            const auto* Now =
                reinterpret_cast<const QRgb*>(Image.constScanLine(SeenArea_.top() + Y)) +
                SeenArea_.left();
            auto* Then = reinterpret_cast<QRgb*>(Seen_.scanLine(Y));
            for (int X = 0; X < SeenArea_.width(); ++X) {
                if (Now[X] != Then[X]) {
                    Then[X] = Now[X];
                    MakeCell(SeenArea_.left() + X, SeenArea_.top() + Y, Now[X]);
                    ++Changed;
                }
            }
        }
        if (Changed > Most) {
            MakeFrame();
        }
    }
    FrameMadeFrom_ = Source;
}

// The widget is declared opaque, so each path has to cover its whole area: white without a canvas,
// window colour around a smaller picture. The count rises only when a picture was painted.
void PictureView::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    const QImage* Image = Shown();
    if (!Image) {
        Painter.fillRect(rect(), Qt::white);
        return;
    }
    Clamp();
    if (CellSize() == 1 && Origin_ == QPoint() && Ratio() == 1.0) {
        // The real size on an ordinary screen: the picture as it is.
        Painter.drawImage(0, 0, *Image);
        if (width() > Image->width() || height() > Image->height()) {
            const QRegion Rest = QRegion(rect()) - QRegion(Image->rect());
            for (const QRect& Part : Rest) {
                Painter.fillRect(Part, palette().window());
            }
        }
    } else {
        UpdateFrame();
        Painter.drawImage(0, 0, Frame_);
    }
    if (Replaying()) {
        PaintMarker(Painter);
    }
    ++Owner_->PaintCount_;
}

QRect PictureView::MarkedCells() const {
    const PictureReplay* Replay = Replaying();
    const QRect Area = Replay ? Replay->StepArea() : QRect();
    if (Area.isNull() || Area == Picture()->rect()) {
        return {}; // nothing changing yet, or the whole picture: nothing to point at
    }
    const QRect Cells = OnScreen(Area);
    if (CellSize() < OutlineFrom && Area.width() == 1 && Area.height() == 1) {
        // A pixel too small to outline: a ring a few pixels away, around its neighbours.
        const int Gap = 3 * MarkerScale();
        // With a cell of 1, a marker scale of 1 and the origin at 0, a pixel at (10, 10) gives a 7
        // by 7 square from (7, 7), leaving its neighbours visible.
        return Cells.adjusted(-Gap, -Gap, Gap, Gap);
    }
    return Cells;
}

int PictureView::MarkerScale() const { return std::max(1, static_cast<int>(std::floor(Ratio()))); }

QRect PictureView::MarkerBounds() const {
    const QRect Inside = MarkedCells();
    const int Width = 3 * MarkerScale();
    return Inside.isNull() ? QRect() : Inside.adjusted(-Width, -Width, Width, Width);
}

void PictureView::PaintMarker(QPainter& Painter) const {
    const QRect Inside = MarkedCells();
    if (Inside.isNull()) {
        return;
    }
    // In device pixels, so that each ring is exactly one or two of them wide.
    Painter.save();
    Painter.resetTransform();
    Painter.scale(1 / Ratio(), 1 / Ratio());
    // Four bars: top and bottom run the full outer width, the sides only the height of Around, so
    // no corner is painted twice. QRect's right() and bottom() are the last pixels inside, hence
    // the + 1.
    const auto Ring = [&Painter](QRect Around, int Width, QColor Colour) {
        const QRect Outside = Around.adjusted(-Width, -Width, Width, Width);
        Painter.fillRect(QRect(Outside.left(), Outside.top(), Outside.width(), Width), Colour);
        Painter.fillRect(QRect(Outside.left(), Around.bottom() + 1, Outside.width(), Width),
                         Colour);
        Painter.fillRect(QRect(Outside.left(), Around.top(), Width, Around.height()), Colour);
        Painter.fillRect(QRect(Around.right() + 1, Around.top(), Width, Around.height()), Colour);
    };
    const int Scale = MarkerScale();
    Ring(Inside, Scale, Qt::white);
    Ring(Inside.adjusted(-Scale, -Scale, Scale, Scale), 2 * Scale, QColor::fromRgb(MarkerColour));
    Painter.restore();
}

void PictureView::resizeEvent(QResizeEvent*) {
    Clamp();
    // Without a frame, UpdateFrame draws all of it when it is next needed.
    Frame_ = QImage();
}

void PictureView::wheelEvent(QWheelEvent* Event) {
    // One factor per notch, as a mouse's wheel reports it; finer wheels add up to notches.
    WheelRest_ += Event->angleDelta().y();
    // Three turns of 50 add up to 150: one step, with 30 kept for later. Division towards zero
    // works the same way backwards, -150 giving -1 and leaving -30.
    const int Steps = WheelRest_ / 120;
    WheelRest_ -= Steps * 120;
    if (Steps != 0) {
        ZoomBy(Steps, ToDevice(Event->position()));
    }
    Event->accept();
}

void PictureView::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && Factor() > 1) {
        Dragging_ = true;
        DragFrom_ = ToDevice(Event->position());
        UpdateCursor();
    }
    Event->accept();
}

void PictureView::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint At = ToDevice(Event->position());
    if (Dragging_) {
        // Dragging 10 to the right lowers the origin by 10, so the picture follows the pointer.
        // DragFrom_ moves along each time, so distance lost to the clamp at an edge is not saved
        // up and turning back moves the picture at once.
        Origin_ -= At - DragFrom_;
        DragFrom_ = At;
        Clamp();
        update();
    }
    ShowReadout(At);
}

void PictureView::mouseReleaseEvent(QMouseEvent* Event) {
    // Tests Dragging_ and not the factor, since the person may have zoomed back to the real size
    // with the button still down.
    if (Event->button() == Qt::LeftButton && Dragging_) {
        Dragging_ = false;
        UpdateCursor();
    }
}

void PictureView::leaveEvent(QEvent*) { HideReadout(); }

void PictureView::ShowReadout(QPoint DevicePoint) {
    // Kept even while a replay shows its step, so EndReplay can return to the pixel under the
    // pointer.
    Pointer_ = DevicePoint;
    if (Replaying()) {
        ShowReplayStep(); // the step is read, wherever the pointer is
        return;
    }
    const QImage* Image = Picture();
    const QPoint Pixel = PixelAt(DevicePoint);
    if (!Image || Pixel.x() < 0) {
        if (Readout_) {
            Readout_->hide();
        }
        return;
    }
    PlaceReadout(DescribePixel(Pixel, Image->height(), Image->pixel(Pixel)), DevicePoint);
}

// Needs Replay_ set. The label keeps away from the middle of the step's area: with a cell of 8 and
// the origin at 0, a centre pixel (5, 2) gives (40, 16) plus 4 each way, (44, 20). With no area
// yet, the middle of the view stands in.
void PictureView::ShowReplayStep() {
    const QRect Area = Replay_->StepArea();
    const int Half = CellSize() / 2;
    const QPoint Avoid =
        Area.isNull() ? Centre()
                      : OnScreen(QRect(Area.center(), QSize(1, 1))).topLeft() + QPoint(Half, Half);
    PlaceReadout(DescribeStep(Replay_->Record(), Replay_->Position(), Picture()->size()), Avoid);
}

void PictureView::PlaceReadout(const QString& Text, QPoint Avoid) {
    if (!Readout_) {
        Readout_ = new QLabel(this);
        Readout_->setObjectName(QStringLiteral("figuras-readout"));
        Readout_->setTextFormat(Qt::PlainText);
        Readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
        Readout_->setAutoFillBackground(true);
        Readout_->setMargin(2);
        Readout_->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A screen reader reads its text, the pixel itself, as its name.
        Readout_->setAccessibleDescription(
            QStringLiteral("O pixel da imagem sob o ponteiro, ou o passo que se revê"));
        QPalette Colours = Readout_->palette();
        Colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
        Colours.setColor(QPalette::WindowText, Qt::black);
        Readout_->setPalette(Colours);
    }
    Readout_->setText(Text);
    Readout_->adjustSize();
    // In the corner farthest from what is read, so that it never covers it.
    const QPoint Point(static_cast<int>(Avoid.x() / Ratio()),
                       static_cast<int>(Avoid.y() / Ratio()));
    const int X =
        Point.x() < width() / 2 ? width() - Readout_->width() - ReadoutMargin : ReadoutMargin;
    const int Y =
        Point.y() < height() / 2 ? height() - Readout_->height() - ReadoutMargin : ReadoutMargin;
    Readout_->move(X, Y);
    Readout_->show();
}

// The pointer at (-1, -1) counts as gone, which other methods test by its x. During a replay the
// label stays, because it shows the step and not the pixel.
void PictureView::HideReadout() {
    Pointer_ = QPoint(-1, -1);
    if (Readout_ && !Replay_) {
        Readout_->hide();
    }
}

void PictureView::contextMenuEvent(QContextMenuEvent* Event) {
    ShowMenu(Event->globalPos());
    Event->accept();
}

// Builds the menu once and sets what is enabled afresh at each opening. Item finds actions by
// object name, so the names given and the names asked for must match, or the pointer used would be
// null.
void PictureView::ShowMenu(QPoint GlobalPosition) {
    if (!Menu_) {
        Menu_ = new QMenu(this);
        const auto Add = [this](const char* Text, QKeySequence Keys, auto Act) {
            QAction* Action = Menu_->addAction(QString::fromUtf8(Text));
            Action->setShortcut(Keys);
            // Shown in the menu; the keys themselves are taken by the view, from anywhere in the
            // window.
            Action->setShortcutContext(Qt::WidgetShortcut);
            QObject::connect(Action, &QAction::triggered, this, Act);
            return Action;
        };
        Add("Ampliar", QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] {
            ZoomBy(1, Centre());
        })->setObjectName(QStringLiteral("ampliar"));
        Add("Reduzir", QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] {
            ZoomBy(-1, Centre());
        })->setObjectName(QStringLiteral("reduzir"));
        Add("Tamanho real", QKeySequence(Qt::CTRL | Qt::Key_0), [this] {
            ZoomToRealSize();
        })->setObjectName(QStringLiteral("tamanho-real"));
        Menu_->addSeparator();
        QAction* Grid = Menu_->addAction(QStringLiteral("Grelha de pixels"));
        Grid->setObjectName(QStringLiteral("grelha"));
        Grid->setCheckable(true);
        QObject::connect(Grid, &QAction::toggled, this, [this](bool On) { SetGridOn(On); });
        Menu_->addSeparator();
        Menu_->addAction(QStringLiteral("Copiar imagem"), this, [this] { CopyPicture(); })
            ->setObjectName(QStringLiteral("copiar-imagem"));
        Add("Rever passo a passo", QKeySequence(Qt::Key_F5), [this] {
            StartReplay();
        })->setObjectName(QStringLiteral("rever-passos"));
        Menu_->addAction(QStringLiteral("Copiar os passos"), this, [this] { CopySteps(); })
            ->setObjectName(QStringLiteral("copiar-passos"));
    }
    const auto Item = [this](const char* Name) {
        return Menu_->findChild<QAction*>(QLatin1String(Name));
    };
    Item("ampliar")->setEnabled(FactorIndex_ < FactorCount - 1);
    Item("reduzir")->setEnabled(FactorIndex_ > 0);
    Item("tamanho-real")->setEnabled(FactorIndex_ > 0);
    Item("grelha")->setChecked(GridOn_);
    Item("copiar-imagem")->setEnabled(Picture() != nullptr);
    const bool Recorded = Owner_->Canvas_ && Owner_->Canvas_->LastChange();
    Item("rever-passos")->setEnabled(Recorded);
    Item("copiar-passos")->setEnabled(Recorded);
    Menu_->popup(GlobalPosition);
}

// Returns true where the key is used up. Outside a replay only F5 is taken, and only when a change
// is recorded, so arrows, Space and Escape still reach the window's fields; during one they are
// taken wherever the focus is.
bool PictureView::HandleReplayKey(QKeyEvent* Key) {
    if (Replay_ && !Replaying()) {
        EndReplay(); // the picture changed since: there is nothing of it left to step through
    }
    if (Key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    if (Key->key() == Qt::Key_F5) {
        if (!Owner_->Canvas_ || !Owner_->Canvas_->LastChange()) {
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
        // EndReplay has cleared Replay_, so this must not go on to ShowReplayIfMoved.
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
    // Shift is ignored here because on many keyboards plus is typed with it; Key_Equal answers the
    // same key without Shift.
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
        ZoomBy(1, Centre());
        return true;
    case Qt::Key_Minus:
        ZoomBy(-1, Centre());
        return true;
    case Qt::Key_0:
        ZoomToRealSize();
        return true;
    default:
        return false;
    }
}

// Sees the application's events and acts only on key presses sent to a widget of this view's own
// window while the view is visible. A press also reaches the QWindow before the widget; the
// isWidgetType test skips that one, so a press acts once, and makes the cast below valid.
// Returning true stops the event there.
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

#include "view/PictureView.h"

#include "platform/Canvas.h"
#include "platform/FixedDialog.h"
#include "platform/WindowSystem.h"
#include "steps/ChangeHistory.h"
#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"
#include "steps/StepText.h"
#include "steps/StepsTable.h"
#include "view/ProjectorWindow.h"
#include "view/ReadoutFont.h"
#include "view/Replay.h"
#include "view/ReplayText.h"
#include "view/RoomReport.h"
#include "view/SaveFile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <memory>

PictureView::PictureView(QWidget* Parent) : PictureView(Parent, nullptr) {}

PictureView::PictureView(QWidget* Parent, PictureView& Dialogs) : PictureView(Parent, &Dialogs) {}

PictureView::PictureView(QWidget* Parent, PictureView* Dialogs)
    : QWidget(Parent),
      Menu_(this,
            {[this] { ZoomBy(1, Geometry().Centre()); },
             [this] { ZoomBy(-1, Geometry().Centre()); }, [this] { ZoomToRealSize(); },
             [this](bool On) { SetGridOn(On); }, [this](bool On) { SetLinesOn(On); },
             [this] { CheckSides(); }, [this] { CopyView(); }, [this] { CopyPicture(); },
             [this] { StartReplay(); }, [this] { CopySteps(); }, [this] { StartReplay(true); },
             [this] { ShowProjector(); }, [this] { Undo(); }, [this] { Redo(); },
             [this] { SaveImage(); }, [this] { SaveView(); }, [this] { SaveSteps(); }}),
      Dialogs_(Dialogs), FitPending_(Dialogs != nullptr),
      OwnPlayer_(Dialogs ? nullptr : std::make_unique<ReplayPlayer>(this)),
      Player_(Dialogs ? Dialogs->Player_ : *OwnPlayer_) {
    // The picture covers the whole control: nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    Player_.Watch(
        this, [this] { ReplayMoved(); }, [this] { ReplayEnded(); });
    if (Dialogs) {
        // Centred, its cells as many device pixels as fit a point, like the dialog's.
        Canvas_ = Dialogs->Canvas_;
        Stretch_ = true;
    }
    // The zoom keys work from anywhere in the window, and the menu key over the picture.
    qApp->installEventFilter(this);
}

PictureView::~PictureView() {
    delete Projector_;
    Player_.StopWatching(this);
}

namespace {

// What the menu says an undo or a redo would go over.
PictureMenu::Change MenuChange(const ChangeHistory::Change* What) {
    if (!What) {
        return {};
    }
    return {true, What->Clears, QString::fromStdString(What->Figure)};
}

} // namespace

void PictureView::SetCanvas(TCanvas* Canvas) {
    Canvas_ = Canvas;
    FollowFigureChosen();
    if (Projector_) {
        Projector_->View()->SetCanvas(Canvas);
        Projector_->PictureChanged();
    }
}

ProjectorWindow* PictureView::Projector() const { return Projector_; }

void PictureView::ShowProjector() {
    if (Dialogs_) {
        Dialogs_->ShowProjector();
        return;
    }
    if (!Projector_) {
        Projector_ = new ProjectorWindow(*this);
        Projector_->show();
    }
    Projector_->Raise();
}

int PictureView::Stroke() const {
    const ViewGeometry& Now = Geometry();
    // Three device pixels on a window 1,080 high: a line of a picture pixel at the real size
    // would vanish on a projector's screen.
    return Dialogs_ ? std::max(Now.DeviceScale(), (Now.View().height() + 359) / 360)
                    : Now.DeviceScale();
}

int PictureView::LineStroke() const { return Dialogs_ ? Stroke() : 1; }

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
    if (!Dialogs_ || PlacedByPerson_) {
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

const QImage* PictureView::Shown() const {
    const PictureReplay* Replay = Player_.Showing();
    return Replay ? &Replay->Picture() : Picture();
}

std::uint64_t PictureView::ShownGeneration() const {
    return Player_.Showing() ? Player_.Generation() : Canvas_->Generation();
}

bool PictureView::HasSteps() const { return LastChange() != nullptr; }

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
    if (Pointer_.x() >= 0) {
        ShowReadout(Pointer_);
    }
}

void PictureView::PictureChanged() {
    if (Projector_) {
        Projector_->PictureChanged();
    }
    // The report spoke of a change that is no longer the last.
    CloseReport();
    // A new change: what is replayed is no longer the last one.
    if (Player_.Running() && !Player_.Showing()) {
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

QImage PictureView::ViewImage() const {
    const ViewGeometry& Now = Geometry();
    QImage Image(Now.View(), QImage::Format_RGB32);
    Image.setDevicePixelRatio(Now.Ratio());
    QPainter Painter(&Image);
    PaintOn(Painter);
    return Image;
}

void PictureView::CopyView() const {
    if (Picture()) {
        QImage Image = ViewImage();
        Image.setDevicePixelRatio(1);
        QGuiApplication::clipboard()->setImage(Image);
    }
}

void PictureView::CopySteps() const {
    if (HasSteps()) {
        QGuiApplication::clipboard()->setText(
            StepsTable(*Canvas_->LastChange(), Canvas_->Bitmap().size()));
    }
}

void PictureView::CheckSides() {
    if (!HasSteps()) {
        return;
    }
    EndReplay();
    const QString Title = QStringLiteral("Conferir os lados");
    const QString Report = CheckReport(*Canvas_->LastChange());
    if (Dialogs_) {
        // In the room's window, at its size, never in a box on the teacher's screen.
        if (!Report_) {
            Report_ = new RoomReport(this);
        }
        Readout_.Hide();
        Report_->Show(Title, Report, RoomLinePixels(window()->height()));
        return;
    }
    auto Box = std::make_unique<QMessageBox>(QMessageBox::Information, Title, Report,
                                             QMessageBox::Ok, window());
    Box->setTextFormat(Qt::PlainText);
    KeepAsFixedDialog(Box.get());
    RunModal(std::move(Box));
}

const RoomReport* PictureView::Report() const {
    return Report_ && Report_->isVisible() ? Report_ : nullptr;
}

void PictureView::CloseReport() {
    if (Report_) {
        Report_->hide();
    }
}

bool PictureView::TakenByReport(QObject* Watched, QEvent* Event) {
    if (!Report()) {
        return false;
    }
    switch (Event->type()) {
    case QEvent::KeyPress:
        Report_->TakeKey(*static_cast<QKeyEvent*>(Event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Its scroll bar scrolls it; a click anywhere else closes it, and does nothing more.
        const auto* Bar = static_cast<QWidget*>(Report_->Scroll()->verticalScrollBar());
        if (Watched == Bar || Bar->isAncestorOf(static_cast<QWidget*>(Watched))) {
            return false;
        }
        if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            CloseReport();
        }
        return true;
    }
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// Undo and redo.

void PictureView::FollowFigureChosen() {
    if (FollowsFigure_ || !Canvas_ || Dialogs_) {
        return;
    }
    // The dialog's one list of figures: what it shows as a command ends is the figure drawn.
    const QList<QComboBox*> Lists = window()->findChildren<QComboBox*>();
    if (Lists.size() != 1) {
        return;
    }
    FollowsFigure_ = true;
    const auto Name = [this](const QString& Figure) {
        Canvas_->NameChangesFrom(Figure.toStdString());
    };
    Name(Lists.front()->currentText());
    connect(Lists.front(), &QComboBox::currentTextChanged, this, Name);
}

void PictureView::Undo() {
    if (Canvas_) {
        EndReplay();
        Canvas_->Undo();
    }
}

void PictureView::Redo() {
    if (Canvas_) {
        EndReplay();
        Canvas_->Redo();
    }
}

// Saving.

void PictureView::SaveImage() {
    if (const QImage* Image = Picture()) {
        SavePictureFile(this, *Image);
    }
}

void PictureView::SaveView() {
    if (Picture()) {
        SaveViewFile(this, ViewImage());
    }
}

void PictureView::SaveSteps() {
    if (HasSteps()) {
        SaveStepsFile(this, StepsTable(*Canvas_->LastChange(), Canvas_->Bitmap().size()));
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

void PictureView::StartReplay(bool Guessing) {
    if (HasSteps()) {
        Following_ = true;
        Player_.Start(*Canvas_, Guessing);
    }
}

void PictureView::EndReplay() { Player_.End(); }

void PictureView::ReplayEnded() {
    update();
    if (Pointer_.x() >= 0) {
        ShowReadout(Pointer_);
    } else {
        Readout_.Hide();
    }
}

void PictureView::ShowReplayStep() {
    const ViewGeometry& Now = Geometry();
    const PictureReplay& Replay = *Player_.Running();
    const QRect Area = Replay.StepArea();
    const int Half = Now.CellSize() / 2;
    const QPoint Avoid = Area.isNull() ? Now.Centre()
                                       : Now.OnScreen(QRect(Area.center(), QSize(1, 1))).topLeft() +
                                             QPoint(Half, Half);
    const QString Text = DescribeReplayStep(Replay.Sides(), Replay.Check(), Replay.Reading());
    PlaceReadout(Text, Avoid);
}

void PictureView::ReplayMoved() {
    // A replay started from the dialog: the room watches it, not the report.
    CloseReport();
    if (Following_) {
        FollowStep();
    }
    update();
    ShowReplayStep();
}

void PictureView::FollowStep() {
    const PictureReplay* Replay = Player_.Showing();
    const QRect Area = Replay ? Replay->StepArea() : QRect();
    if (!Area.isNull() && Area != QRect(QPoint(), Geometry().Picture())) {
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
    if (Factor() < IdealLines::LinesFrom || !HasSteps()) {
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
    if (Dialogs_) {
        Readout_.SetLineHeight(RoomLinePixels(window()->height()));
        if (Report()) {
            Report_->Fit(RoomLinePixels(window()->height()));
        }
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
    FollowFigureChosen();
    if (FitPending_) {
        FitLastFigure();
    }
    if (Dialogs_ && Player_.Showing()) {
        ReplayMoved();
    }
}

// The pointer.

void PictureView::wheelEvent(QWheelEvent* Event) {
    // One factor per notch, as a mouse's wheel reports it; finer wheels add up to notches.
    WheelRest_ += Event->angleDelta().y();
    const int Notch = WindowSystem::WheelNotch(Event->angleDelta().y());
    const int Steps = WheelRest_ / Notch;
    WheelRest_ -= Steps * Notch;
    if (Steps != 0) {
        ZoomBy(Steps, Geometry().ToDevice(Event->position()));
    }
    Event->accept();
}

void PictureView::mousePressEvent(QMouseEvent* Event) {
    const QPoint At = Geometry().ToDevice(Event->position());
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

bool PictureView::AnswerAt(QPoint DevicePoint) {
    const PictureReplay* Replay = Player_.Showing();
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
    if (Replay && Replay->AtEnd() && !Moving_ &&
        Geometry().ToDevice(Event->position()) == PressedAt_) {
        EndReplay();
    }
}

void PictureView::leaveEvent(QEvent*) { HideReadout(); }

void PictureView::ShowReadout(QPoint DevicePoint) {
    Pointer_ = DevicePoint;
    if (Player_.Showing()) {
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
    if (Report()) {
        return; // the readout would be over the report, or under it
    }
    Readout_.Show(Text, Geometry().ToPoint(Avoid));
}

void PictureView::HideReadout() {
    Pointer_ = QPoint(-1, -1);
    if (!Player_.Running()) {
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
    PictureMenu::State Now;
    Now.CanZoomIn = Index + 1 < ViewGeometry::FactorCount;
    Now.CanZoomOut = Index > 0;
    Now.GridOn = GridOn_;
    Now.LinesOn = LinesOn_;
    Now.HasPicture = Picture() != nullptr;
    Now.HasSteps = HasSteps();
    if (const ChangeHistory* History = Canvas_ ? Canvas_->History() : nullptr) {
        Now.Undo = MenuChange(History->ToUndo());
        Now.Redo = MenuChange(History->ToRedo());
    }
    Menu_.Show(GlobalPosition, Now);
}

bool PictureView::HandleReplayKey(QKeyEvent* Key) {
    if (Player_.Running() && !Player_.Showing()) {
        EndReplay(); // the picture changed since: there is nothing of it left to step through
    }
    // + is a shifted key on many keyboards.
    const Qt::KeyboardModifiers Allowed = Key->key() == Qt::Key_Plus || Key->key() == Qt::Key_F5
                                              ? Qt::KeypadModifier | Qt::ShiftModifier
                                              : Qt::KeypadModifier;
    if (Key->modifiers() & ~Allowed) {
        return false;
    }
    if (Key->key() == Qt::Key_F5 && Key->modifiers() == Qt::ShiftModifier) {
        if (!HasSteps()) {
            return false;
        }
        StartReplay(true);
        return true;
    }
    if (Key->key() == Qt::Key_F5 || Key->key() == Qt::Key_F6) {
        if (!HasSteps()) {
            return false;
        }
        if (Key->key() == Qt::Key_F5) {
            StartReplay();
        } else {
            CheckSides();
        }
        return true;
    }
    return Player_.HandleKey(Key->key());
}

bool PictureView::HandleRoomKey(QKeyEvent* Key) {
    const Qt::KeyboardModifiers Modifiers = Key->modifiers() & ~Qt::KeypadModifier;
    if (Modifiers != Qt::NoModifier) {
        return false;
    }
    if (Key->key() == Qt::Key_F11) {
        if (auto* Room = Dialogs_ ? static_cast<ProjectorWindow*>(window()) : nullptr) {
            Room->SetFullScreen(!Room->FullScreen());
        } else {
            ShowProjector();
        }
        return true;
    }
    // Escape leaves the full screen first; only then does it end a replay.
    if (Key->key() == Qt::Key_Escape && Dialogs_ && window()->isFullScreen()) {
        static_cast<ProjectorWindow*>(window())->SetFullScreen(false);
        return true;
    }
    return false;
}

namespace {

// Whether a key would write into a field, or take from it: a character, a deletion, a paste, a
// cut, or all of it selected to be typed over.
bool WritesIntoAField(const QKeyEvent& Key) {
    for (const QKeySequence::StandardKey Edit :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::SelectAll, QKeySequence::Delete,
          QKeySequence::Backspace, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine}) {
        if (Key.matches(Edit)) {
            return true;
        }
    }
    if (Key.key() == Qt::Key_Backspace || Key.key() == Qt::Key_Delete) {
        return true;
    }
    // A character typed, AltGr's included (Ctrl+Alt on Windows).
    const Qt::KeyboardModifiers Held =
        Key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier | Qt::GroupSwitchModifier);
    const QString Text = Key.text();
    return (Held == Qt::NoModifier || Held == (Qt::ControlModifier | Qt::AltModifier)) &&
           !Text.isEmpty() && Text.at(0).isPrint();
}

} // namespace

bool PictureView::HandleKey(QKeyEvent* Key) {
    if (HandleRoomKey(Key) || HandleReplayKey(Key) || HandleCommandKey(Key)) {
        return true;
    }
    // While a replay is on the screen the person is watching the picture, not a field: what
    // would change a field unseen is kept from it (a click in the field ends the replay, and
    // Enter still draws, ending it first).
    if (Player_.Running() && WritesIntoAField(*Key)) {
        Player_.KeepFieldKey();
        return true;
    }
    return false;
}

bool PictureView::HandleCommandKey(QKeyEvent* Key) {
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
    // The picture's undo and redo, over a field's own: the picture is what a person fears to lose.
    const Qt::KeyboardModifiers Held = Key->modifiers() & ~Qt::KeypadModifier;
    if ((Key->key() == Qt::Key_Z && Held == Qt::ControlModifier)) {
        Undo();
        return true;
    }
    if ((Key->key() == Qt::Key_Z && Held == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (Key->key() == Qt::Key_Y && Held == Qt::ControlModifier)) {
        Redo();
        return true;
    }
    if (Modifiers != Qt::ControlModifier) {
        return false;
    }
    if (Key->key() == Qt::Key_S) {
        if ((Key->modifiers() & Qt::ShiftModifier) || !Picture()) {
            return false;
        }
        SaveImage();
        return true;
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
    // The dialog closed: the window for the back of a room goes with it.
    if (Watched == window() && Event->type() == QEvent::Close && Projector_) {
        Projector_->close();
    }
    const bool Key = Event->type() == QEvent::KeyPress;
    const bool Press = Event->type() == QEvent::MouseButtonPress;
    const bool Composed = Event->type() == QEvent::InputMethod;
    // What the report takes too while it shows.
    const bool ReportsToo =
        Event->type() == QEvent::ContextMenu || Event->type() == QEvent::MouseButtonDblClick;
    if ((!Key && !Press && !Composed && !ReportsToo) || !Watched->isWidgetType() || !isVisible()) {
        return false;
    }
    const auto* Receiver = static_cast<QWidget*>(Watched);
    if (Receiver->window() != window()) {
        return false;
    }
    if (TakenByReport(Watched, Event)) {
        return true;
    }
    if (ReportsToo) {
        return false; // the view's own, past the report
    }
    if (Composed) {
        // A letter composed by the keyboard's input method (a dead key's accent) is typed too.
        if (Player_.Running() &&
            !static_cast<QInputMethodEvent*>(Event)->commitString().isEmpty()) {
            Player_.KeepFieldKey();
            return true;
        }
        return false;
    }
    if (Press) {
        // The person turns to a field: what is typed there is the field's, never the replay's.
        if (Player_.Running() && qobject_cast<const QLineEdit*>(Receiver)) {
            EndReplay();
        }
        return false;
    }
    return HandleKey(static_cast<QKeyEvent*>(Event));
}

#include "view/PictureCommands.h"

#include "platform/Canvas.h"
#include "steps/ChangeHistory.h"
#include "steps/CheckText.h"
#include "view/PictureCopies.h"
#include "view/PictureView.h"
#include "view/PictureWindow.h"
#include "view/Replay.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// What the menu says an undo or a redo would go over.
ChangeOver Over(const ChangeHistory::Change* What) {
    if (!What) {
        return {};
    }
    return {true, What->Clears, QString::fromStdString(What->Figure)};
}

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

PictureCommands::PictureCommands(PictureView& View, PictureWindow& Window)
    : QObject(&View), View_(View), Window_(Window), Menu_(&View, *this) {
    // The keys work from anywhere in the window, the menu key over the picture.
    qApp->installEventFilter(this);
}

CommandState PictureCommands::Now() const {
    CommandState Now;
    Now.HasPicture = View_.Picture() != nullptr;
    Now.HasSteps = View_.LastChange() != nullptr;
    Now.CanZoomIn = View_.CanZoom(1);
    Now.CanZoomOut = View_.CanZoom(-1);
    Now.GridOn = View_.GridOn();
    Now.LinesOn = View_.LinesOn();
    if (const ChangeHistory* History = View_.Canvas() ? View_.Canvas()->History() : nullptr) {
        Now.Undo = Over(History->ToUndo());
        Now.Redo = Over(History->ToRedo());
    }
    if (const PictureReplay* Replay = View_.Replay()) {
        Now.Replaying = true;
        Now.Guessing = Replay->Guessing();
        Now.Faults = Replay->Check().FaultsAnyStep();
    }
    Now.FullScreen = Window_.FullScreen();
    Now.PointerOver = View_.rect().contains(View_.mapFromGlobal(QCursor::pos()));
    return Now;
}

void PictureCommands::Undo() {
    if (TCanvas* Canvas = View_.Canvas()) {
        View_.EndReplay();
        Canvas->Undo();
    }
}

void PictureCommands::Redo() {
    if (TCanvas* Canvas = View_.Canvas()) {
        View_.EndReplay();
        Canvas->Redo();
    }
}

void PictureCommands::ZoomIn() { View_.ZoomBy(1); }
void PictureCommands::ZoomOut() { View_.ZoomBy(-1); }
void PictureCommands::RealSize() { View_.ZoomToRealSize(); }
void PictureCommands::SwitchGrid() { View_.SetGridOn(!View_.GridOn()); }
void PictureCommands::SwitchLines() { View_.SetLinesOn(!View_.LinesOn()); }

void PictureCommands::CheckSides() {
    const ChangeRecord* Last = View_.LastChange();
    if (!Last) {
        return;
    }
    View_.EndReplay();
    const StepSides Sides(*Last);
    Window_.ShowCheck(QStringLiteral("Conferir os lados"), CheckReport(Sides, SideCheck(Sides)));
}

void PictureCommands::ShowLarge() { Window_.ShowLarge(); }
void PictureCommands::SwitchFullScreen() { Window_.SetFullScreen(!Window_.FullScreen()); }
void PictureCommands::LeaveFullScreen() { Window_.SetFullScreen(false); }
void PictureCommands::Guess() { View_.StartReplay(true); }
void PictureCommands::SaveImage() { SavePicture(View_); }
void PictureCommands::SaveView() { ::SaveView(View_); }
void PictureCommands::SaveSteps() { ::SaveSteps(View_); }
void PictureCommands::CopyView() { ::CopyView(View_); }
void PictureCommands::CopyPicture() { ::CopyPicture(View_); }
void PictureCommands::Replay() { View_.StartReplay(); }
void PictureCommands::CopySteps() { ::CopySteps(View_); }
void PictureCommands::ShowMenu() { ShowMenuAt(QCursor::pos()); }
void PictureCommands::PauseOrGoOn() { View_.Player().PauseOrGoOn(); }
void PictureCommands::StepBack() { View_.Player().StepBack(); }
void PictureCommands::StepForward() { View_.Player().StepForward(); }
void PictureCommands::ToFirst() { View_.Player().ToFirst(); }
void PictureCommands::ToLast() { View_.Player().ToLast(); }
void PictureCommands::SideBack() { View_.Player().ToSide(-1); }
void PictureCommands::NextSide() { View_.Player().ToSide(1); }
void PictureCommands::NextFault() { View_.Player().ToNextFault(); }
void PictureCommands::Faster() { View_.Player().ChangePace(1); }
void PictureCommands::Slower() { View_.Player().ChangePace(-1); }
void PictureCommands::EndReplay() { View_.EndReplay(); }
void PictureCommands::AnswerKeeps() { View_.Player().Answer(false); }
void PictureCommands::AnswerMoves() { View_.Player().Answer(true); }

void PictureCommands::ShowMenuAt(QPoint GlobalPosition) { Menu_.Show(GlobalPosition, Now()); }

bool PictureCommands::TakeKey(const QKeyEvent& Key) {
    ReplayPlayer& Player = View_.Player();
    if (Player.Running() && !Player.Showing()) {
        View_.EndReplay(); // the picture changed since: there is nothing of it left to step through
    }
    if (const PictureCommand* Command = CommandOfKey(Key.keyCombination(), Window_.Keys(), Now())) {
        (this->*Command->Act)();
        return true;
    }
    // While a replay is on the screen the person is watching the picture, not a field: what
    // would change a field unseen is kept from it (a click in the field ends the replay, and
    // Enter still draws, ending it first).
    if (Player.Running() && WritesIntoAField(Key)) {
        Player.KeepFieldKey();
        return true;
    }
    return false;
}

bool PictureCommands::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type Type = Event->type();
    if ((Type != QEvent::KeyPress && Type != QEvent::MouseButtonPress &&
         Type != QEvent::InputMethod && Type != QEvent::ContextMenu &&
         Type != QEvent::MouseButtonDblClick) ||
        !Watched->isWidgetType() || !View_.isVisible()) {
        return false;
    }
    const auto* Receiver = static_cast<QWidget*>(Watched);
    if (Receiver->window() != View_.window()) {
        return false;
    }
    if (Window_.TakesFirst(Watched, Event)) {
        return true;
    }
    switch (Type) {
    case QEvent::ContextMenu:
        if (Receiver != &View_) {
            return false;
        }
        ShowMenuAt(static_cast<QContextMenuEvent*>(Event)->globalPos());
        return true;
    case QEvent::InputMethod:
        // A letter composed by the keyboard's input method (a dead key's accent) is typed too.
        if (View_.Replay() && !static_cast<QInputMethodEvent*>(Event)->commitString().isEmpty()) {
            View_.Player().KeepFieldKey();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
        // The person turns to a field: what is typed there is the field's, never the replay's.
        if (View_.Replay() && qobject_cast<const QLineEdit*>(Receiver)) {
            View_.EndReplay();
        }
        return false;
    case QEvent::KeyPress:
        return TakeKey(*static_cast<QKeyEvent*>(Event));
    default:
        return false;
    }
}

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
ChangeOver ChangeOf(const ChangeHistory::Change* What) {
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
    : QObject(&View), View_(View), Window_(Window), Verbs_(Verbs()), Menu_(&View, Verbs_) {
    // The keys work from anywhere in the window, the menu key over the picture.
    qApp->installEventFilter(this);
}

CommandState PictureCommands::State() const {
    CommandState Now;
    Now.HasPicture = View_.Picture() != nullptr;
    Now.HasSteps = View_.LastChange() != nullptr;
    Now.CanZoomIn = View_.CanZoom(1);
    Now.CanZoomOut = View_.CanZoom(-1);
    Now.GridOn = View_.GridOn();
    Now.LinesOn = View_.LinesOn();
    if (const ChangeHistory* History = View_.Canvas() ? View_.Canvas()->History() : nullptr) {
        Now.Undo = ChangeOf(History->ToUndo());
        Now.Redo = ChangeOf(History->ToRedo());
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

CommandVerbs PictureCommands::Verbs() {
    PictureView& View = View_;
    PictureWindow& Window = Window_;
    ReplayPlayer& Player = View.Player();
    const auto Undo = [&View](bool (TCanvas::*Go)()) {
        return [&View, Go] {
            if (TCanvas* Canvas = View.Canvas()) {
                View.EndReplay();
                (Canvas->*Go)();
            }
        };
    };
    return {
        .Undo = Undo(&TCanvas::Undo),
        .Redo = Undo(&TCanvas::Redo),
        .ZoomIn = [&View] { View.ZoomBy(1); },
        .ZoomOut = [&View] { View.ZoomBy(-1); },
        .RealSize = [&View] { View.ZoomToRealSize(); },
        .SwitchGrid = [&View] { View.SetGridOn(!View.GridOn()); },
        .SwitchLines = [&View] { View.SetLinesOn(!View.LinesOn()); },
        .CheckSides = [this] { ReportTheCheck(); },
        .ShowLarge = [&Window] { Window.ShowLarge(); },
        .SwitchFullScreen = [&Window] { Window.SetFullScreen(!Window.FullScreen()); },
        .LeaveFullScreen = [&Window] { Window.SetFullScreen(false); },
        .Guess = [&View] { View.StartReplay(true); },
        .SaveImage = [&View] { SavePicture(View); },
        .SaveView = [&View] { SaveView(View); },
        .SaveSteps = [&View] { SaveSteps(View); },
        .CopyView = [&View] { CopyView(View); },
        .CopyPicture = [&View] { CopyPicture(View); },
        .Replay = [&View] { View.StartReplay(); },
        .CopySteps = [&View] { CopySteps(View); },
        .ShowMenu = [this] { ShowMenuAt(QCursor::pos()); },
        .PauseOrGoOn = [&Player] { Player.PauseOrGoOn(); },
        .StepBack = [&Player] { Player.StepBack(); },
        .StepForward = [&Player] { Player.StepForward(); },
        .ToFirst = [&Player] { Player.ToFirst(); },
        .ToLast = [&Player] { Player.ToLast(); },
        .SideBack = [&Player] { Player.ToSide(-1); },
        .NextSide = [&Player] { Player.ToSide(1); },
        .NextFault = [&Player] { Player.ToNextFault(); },
        .Faster = [&Player] { Player.ChangePace(1); },
        .Slower = [&Player] { Player.ChangePace(-1); },
        .EndReplay = [&View] { View.EndReplay(); },
        .AnswerKeeps = [&Player] { Player.Answer(false); },
        .AnswerMoves = [&Player] { Player.Answer(true); },
    };
}

void PictureCommands::ReportTheCheck() {
    const ChangeRecord* Last = View_.LastChange();
    if (!Last) {
        return;
    }
    View_.EndReplay();
    Window_.ShowCheck(QStringLiteral("Conferir os lados"), CheckReport(*Last));
}

void PictureCommands::ShowMenuAt(QPoint GlobalPosition) { Menu_.Show(GlobalPosition, State()); }

bool PictureCommands::TakeKey(const QKeyEvent& Key) {
    ReplayPlayer& Player = View_.Player();
    if (Player.Running() && !Player.Showing()) {
        View_.EndReplay(); // the picture changed since: there is nothing of it left to step through
    }
    if (const PictureCommand* Command =
            CommandOfKey(Key.keyCombination(), Window_.Keys(), State())) {
        (Verbs_.*Command->Act)();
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
    return Window_.TakesFirst(Watched, Event) || Take(*Receiver, *Event);
}

bool PictureCommands::Take(const QWidget& Receiver, QEvent& Event) {
    switch (Event.type()) {
    case QEvent::ContextMenu:
        if (&Receiver != &View_) {
            return false;
        }
        ShowMenuAt(static_cast<QContextMenuEvent&>(Event).globalPos());
        return true;
    case QEvent::InputMethod:
        // A letter composed by the keyboard's input method (a dead key's accent) is typed too.
        if (View_.Replay() && !static_cast<QInputMethodEvent&>(Event).commitString().isEmpty()) {
            View_.Player().KeepFieldKey();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
        // The person turns to a field: what is typed there is the field's, never the replay's.
        if (View_.Replay() && qobject_cast<const QLineEdit*>(&Receiver)) {
            View_.EndReplay();
        }
        return false;
    case QEvent::KeyPress:
        return TakeKey(static_cast<QKeyEvent&>(Event));
    default:
        return false;
    }
}

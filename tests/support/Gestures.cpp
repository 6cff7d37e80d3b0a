/*
 * Plays a person's mouse and keyboard on the window's controls and on the picture's view, by
 * sending events straight to the widgets. DrawFigure joins the smaller gestures into a whole
 * command: choose the figure, type the fields, click the button. The events are handled before the
 * call that sends them returns, so a caller can look at the result at once. The one state kept is
 * the message handler that PickItem installs on first use.
 */
#include "support/Gestures.h"

#include "platform/ComboBox.h"
#include "view/PictureView.h"
#include "window/Form1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

void ClickOption(TControl* Option) {
    QWidget* Widget = Option->Handle();
    // A point near the left edge at half height; without one, mouseClick would take the widget's
    // centre, which may lie beyond a short label.
    QTest::mouseClick(Widget, Qt::LeftButton, Qt::NoModifier, QPoint(6, Widget->height() / 2));
}

void ClickButton(TControl* Button) { QTest::mouseClick(Button->Handle(), Qt::LeftButton); }

namespace {

// Keys go where the keyboard focus is, as when a person has clicked into the control first.
QWidget* Focused(TControl* Control) {
    QWidget* Widget = Control->Handle();
    Widget->setFocus(Qt::MouseFocusReason);
    return Widget;
}

} // namespace

void TypeInto(TControl* Field, const String& Text) {
    QWidget* Widget = Focused(Field);
    // Selecting all first makes the new text replace the old; an empty Text therefore just clears
    // the field.
    QTest::keyClick(Widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Widget, Qt::Key_Backspace);
    // One key per character; a character with no key of its own comes as the text of a key, as
    // an input method sends it.
    for (const char32_t Character : QString::fromStdString(Text).toUcs4()) {
        // The loop runs over whole code points, so a character outside the 16-bit range is still
        // one key event, not two surrogate halves.
        if (Character < 0x80) {
            QTest::keyClick(Widget, static_cast<char>(Character));
        } else {
            QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key_unknown,
                                QString::fromUcs4(&Character, 1), Qt::NoModifier);
        }
    }
}

void DrawFigure(TForm1& Form, int Figure, const FieldTexts& Fields) {
    // A figure already chosen is not picked again, which spares opening the pop-up.
    if (Form.Figura->GetItemIndex() != Figure) {
        PickItem(Form.Figura, Figure);
    }
    const auto Controls = FieldControls(Form);
    for (std::size_t I = 0; I < Controls.size(); ++I) {
        // Only fields that differ are typed into. The button comes last, since the command reads
        // what the fields hold when it is clicked.
        if (Controls[I]->GetText() != Fields[I]) {
            TypeInto(Controls[I], Fields[I]);
        }
    }
    ClickButton(Form.Desenha);
}

void PressEnter(TControl* Control) { QTest::keyClick(Focused(Control), Qt::Key_Return); }

namespace {

// The headless platform warns that it cannot raise a pop-up or grab the keyboard for it; neither
// matters to a test, and the warnings would bury its report.
QtMessageHandler ReportMessage = nullptr;

void ReportAllButPopUpWarnings(QtMsgType Type, const QMessageLogContext& Context,
                               const QString& Message) {
    if (Type == QtWarningMsg && (Message == QLatin1String("This plugin does not support raise()") ||
                                 Message == QLatin1String("This plugin does not support grabbing "
                                                          "the keyboard"))) {
        return;
    }
    ReportMessage(Type, Context, Message);
}

} // namespace

void PickItem(TComboBox* List, int Index) {
    // Installed once only: a second call would return this same handler as the previous one, and
    // it would then forward messages to itself without end.
    if (ReportMessage == nullptr) {
        ReportMessage = qInstallMessageHandler(ReportAllButPopUpWarnings);
    }
    auto* Box = static_cast<QComboBox*>(List->Handle());
    Box->showPopup();
    QAbstractItemView* View = Box->view();
    // The row's rectangle is asked for once the list is on screen and laid out. If it does not
    // show in time, QVERIFY records a failure and leaves before the click.
    QVERIFY(QTest::qWaitForWindowExposed(View->window()));
    const QRect Item = View->visualRect(View->model()->index(Index, 0));
    QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, Item.center());
}

void Wheel(PictureView* View, QPoint At, int Notches) {
    // Qt counts 120 units for one notch of a common wheel. Notches = -3 sends three events of
    // -120, and 0 sends none.
    const QPoint Step(0, Notches > 0 ? 120 : -120);
    for (int I = 0; I < std::abs(Notches); ++I) {
        QWheelEvent Event(QPointF(At), QPointF(View->mapToGlobal(At)), QPoint(), Step, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View, &Event);
    }
}

void Drag(PictureView* View, QPoint From, QPoint To) {
    QTest::mousePress(View, Qt::LeftButton, Qt::NoModifier, From);
    // Through a few points on the way, as a hand moves.
    for (int I = 1; I <= 4; ++I) {
        // Multiplying before dividing makes the last step land exactly on To: from x = 0 to 100
        // the moves go to 25, 50, 75 and 100.
        const QPoint At = From + (To - From) * I / 4;
        // A move has no button that caused it, but the left one is listed as held, which sets it
        // apart from the move Hover sends.
        QMouseEvent Move(QEvent::MouseMove, QPointF(At), QPointF(View->mapToGlobal(At)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View, &Move);
    }
    QTest::mouseRelease(View, Qt::LeftButton, Qt::NoModifier, To);
}

void Hover(PictureView* View, QPoint At) {
    QMouseEvent Move(QEvent::MouseMove, QPointF(At), QPointF(View->mapToGlobal(At)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(View, &Move);
}

// Returns null when no pop-up is open afterwards or when the open one is not a QMenu, so check the
// result before passing it to MenuItem.
QMenu* RightClickMenu(PictureView* View, QPoint At) {
    QContextMenuEvent Click(QContextMenuEvent::Mouse, At, View->mapToGlobal(At));
    QApplication::sendEvent(View, &Click);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The text must match in full, including any "&" that marks a shortcut letter. Submenus are not
// searched, and null means no such entry.
QAction* MenuItem(QMenu* Menu, const QString& Text) {
    for (QAction* Action : Menu->actions()) {
        if (Action->text() == Text) {
            return Action;
        }
    }
    return nullptr;
}

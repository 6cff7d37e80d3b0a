// The window and the error box are dialogs of fixed size as Windows frames them: a title bar with
// the system menu and close only, no minimise or maximise, a dialog border that does not resize.
// Runs on the Windows platform (under Wine, on a display of its own).
#include "support/Gestures.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <windows.h>

#include <memory>

namespace {

// What is wrong with the frame of a top-level window, or nothing.
QString FrameFaults(QWidget* Window) {
    const auto Handle = reinterpret_cast<HWND>(Window->winId());
    const LONG_PTR Style = GetWindowLongPtrW(Handle, GWL_STYLE);
    const LONG_PTR Extended = GetWindowLongPtrW(Handle, GWL_EXSTYLE);
    QStringList Faults;
    const struct {
        LONG_PTR Bit;
        bool Wanted;
        const char* Name;
    } Bits[] = {{WS_CAPTION, true, "title bar"},
                {WS_SYSMENU, true, "system menu"},
                {WS_MINIMIZEBOX, false, "minimise box"},
                {WS_MAXIMIZEBOX, false, "maximise box"},
                {WS_THICKFRAME, false, "resizing border"}};
    for (const auto& Bit : Bits) {
        if (((Style & Bit.Bit) == Bit.Bit) != Bit.Wanted) {
            Faults << QString(Bit.Wanted ? "no %1" : "a %1").arg(Bit.Name);
        }
    }
    if (!(Extended & WS_EX_DLGMODALFRAME)) {
        Faults << "no dialog border";
    }
    HMENU Menu = GetSystemMenu(Handle, FALSE);
    for (const UINT Command : {SC_MINIMIZE, SC_MAXIMIZE, SC_SIZE}) {
        const UINT State = GetMenuState(Menu, Command, MF_BYCOMMAND);
        if (State != static_cast<UINT>(-1) && !(State & (MF_GRAYED | MF_DISABLED))) {
            Faults << QString("system menu offers command 0x%1").arg(Command, 0, 16);
        }
    }
    return Faults.join(", ");
}

} // namespace

class WindowsFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_window_is_a_fixed_dialog();
    void the_error_box_is_a_fixed_dialog();
};

void WindowsFrameTest::the_window_is_a_fixed_dialog() {
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    const QString Faults = FrameFaults(Form->Handle());
    QVERIFY2(Faults.isEmpty(), qPrintable(Faults));
}

void WindowsFrameTest::the_error_box_is_a_fixed_dialog() {
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    QString Faults = "no error box";
    QTimer::singleShot(200, [&Faults] {
        if (QWidget* Box = QApplication::activeModalWidget()) {
            Faults = FrameFaults(Box);
            Box->close();
        }
    });
    Form->EdX1->SetText("abc");
    ClickButton(Form->Desenha);
    QVERIFY2(Faults.isEmpty(), qPrintable(Faults));
}

QTEST_MAIN(WindowsFrameTest)
#include "WindowsFrameTest.moc"

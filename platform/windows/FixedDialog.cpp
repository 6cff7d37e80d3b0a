// Windows frames a dialog from the window's styles: a dialog border that does not resize, the
// title with the system menu and close, and nothing to minimise or maximise. The toolkit gives the
// border and leaves out the buttons; the double border of a dialog, and a system menu of a fixed
// window (move and close only), are set here on the native window. Windows does not put such a
// window in another state by itself, so nothing has to bring it back.
#include "platform/FixedDialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

void KeepAsFixedDialog(QWidget* Window) {
    Window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    // Other platforms (the headless one) give no native window of Windows' own.
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        return;
    }
    const auto Handle = reinterpret_cast<HWND>(Window->winId());
    SetWindowLongPtrW(Handle, GWL_EXSTYLE,
                      GetWindowLongPtrW(Handle, GWL_EXSTYLE) | WS_EX_DLGMODALFRAME);
    SetWindowPos(Handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (HMENU Menu = GetSystemMenu(Handle, FALSE)) {
        for (const UINT Command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
            DeleteMenu(Menu, Command, MF_BYCOMMAND);
        }
    }
}

void RunModal(std::unique_ptr<QDialog> Dialog) { Dialog->exec(); }

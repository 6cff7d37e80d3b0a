// Windows draws a dialog's frame from the window's flags: a thin dialog border, the title with
// the system menu and close, nothing to minimise or maximise, and no resizing. Windows does not
// put such a window in another state by itself, so nothing has to bring it back.
#include "platform/FixedDialog.h"

#include <QWidget>

void KeepAsFixedDialog(QWidget* Window) {
    Window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
}

bool WasMadeAnew(QWidget*) { return false; }

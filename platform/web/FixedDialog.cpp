// The browser: the toolkit draws each window's frame in the page itself, from the window's flags,
// and offers to maximise or resize only a window that asks for it or whose size can change. It
// runs no loop of its own for a modal dialog (the page's script must return to the browser), so a
// modal dialog is shown and left modal, and the call returns.
#include "platform/FixedDialog.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void KeepAsFixedDialog(QWidget* Window) {
    Window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void RunModal(std::unique_ptr<QDialog> Dialog) {
    QDialog* Shown = Dialog.release();
    Shown->setAttribute(Qt::WA_DeleteOnClose);
    Shown->setWindowModality(Qt::ApplicationModal);
    // The window under it is given back the keys once it is dismissed, as a desktop does.
    QPointer<QWidget> Under = Shown->parentWidget() ? Shown->parentWidget()->window() : nullptr;
    QObject::connect(Shown, &QDialog::finished, [Under] {
        QTimer::singleShot(0, [Under] {
            if (Under != nullptr && Under->windowHandle() != nullptr) {
                Under->activateWindow();
                Under->windowHandle()->requestActivate();
            }
        });
    });
    Shown->show();
}

// The browser: the toolkit draws each window's frame in the page itself, from the window's flags,
// and offers to maximise or resize only a window that asks for it or whose size can change. It
// runs no loop of its own for a modal dialog (the page's script must return to the browser), so a
// modal dialog is shown and left modal, and the call returns.
#include "platform/FixedDialog.h"

#include <QDialog>
#include <QGuiApplication>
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
    // The page gives the keys to the window last clicked, even to one the dialog keeps from input:
    // the dialog takes them back, as a desktop keeps them with it.
    const auto TakeTheKeys = [Shown] {
        if (QWindow* Native = Shown->windowHandle(); Native != nullptr && Shown->isVisible()) {
            Shown->raise();
            Native->requestActivate();
        }
    };
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, Shown,
                     [Shown, TakeTheKeys](QWindow* Focused) {
                         if (Focused != Shown->windowHandle()) {
                             QTimer::singleShot(0, Shown, TakeTheKeys);
                         }
                     });
    // Once it is dismissed, the window it was over has the keys again.
    QPointer<QWidget> Under = Shown->parentWidget() ? Shown->parentWidget()->window() : nullptr;
    QObject::connect(Shown, &QDialog::finished, [Under] {
        if (Under != nullptr && Under->windowHandle() != nullptr) {
            Under->windowHandle()->requestActivate();
        }
    });
    Shown->show();
}

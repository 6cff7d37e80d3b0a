#include "view/ProjectorWindow.h"

#include "platform/FullScreen.h"
#include "view/PictureView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

ProjectorWindow::ProjectorWindow(PictureView& Dialogs)
    : QWidget(nullptr, Qt::Window), View_(new PictureView(this, Dialogs)) {
    setWindowTitle(QStringLiteral("Figuras: vista"));
    setObjectName(QStringLiteral("figuras-vista"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its dialog, never for this window.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(View_);
    // On the dialog's screen, as large as it fits there.
    const QScreen* Screen = Dialogs.screen() ? Dialogs.screen() : QGuiApplication::primaryScreen();
    QSize Size = StartingSize;
    if (Screen) {
        Size = Size.boundedTo(Screen->availableSize() * 9 / 10);
        move(Screen->availableGeometry().center() - QPoint(Size.width(), Size.height()) / 2);
    }
    resize(Size);
}

void ProjectorWindow::SetFullScreen(bool On) { ::SetFullScreen(this, On); }

void ProjectorWindow::Raise() {
    raise();
    activateWindow();
}

void ProjectorWindow::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(Event)->oldState() & Qt::WindowFullScreen) !=
            (windowState() & Qt::WindowFullScreen)) {
        View_->FullScreenChanged();
    }
    QWidget::changeEvent(Event);
}

#include "view/ProjectorWindow.h"

#include "platform/FullScreen.h"
#include "steps/ChangeRecord.h"
#include "steps/FigureLine.h"
#include "view/FigureLineLabel.h"
#include "view/PictureView.h"
#include "view/ReadoutFont.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

ProjectorWindow::ProjectorWindow(PictureView& Dialogs)
    : QWidget(nullptr, Qt::Window), Line_(new FigureLineLabel(this)),
      View_(new PictureView(this, Dialogs)) {
    setObjectName(QStringLiteral("figuras-vista"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its dialog, never for this window.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    // Above the picture: the bottom of a projected picture is what the heads in front hide first.
    Layout->addWidget(Line_);
    Layout->addWidget(View_, 1);
    // On the dialog's screen, as large as it fits there.
    const QScreen* Screen = Dialogs.screen() ? Dialogs.screen() : QGuiApplication::primaryScreen();
    QSize Size = StartingSize;
    if (Screen) {
        Size = Size.boundedTo(Screen->availableSize() * 9 / 10);
        move(Screen->availableGeometry().center() - QPoint(Size.width(), Size.height()) / 2);
    }
    resize(Size);
    Line_->SetLineHeight(RoomLinePixels(Size.height()));
    ShowFigure();
}

QString ProjectorWindow::Title(const QString& FigureLine) {
    const QString Name = QStringLiteral("Figuras: vista");
    return FigureLine.isEmpty() ? Name : Name + QStringLiteral(" · ") + FigureLine;
}

void ProjectorWindow::SetFullScreen(bool On) { ::SetFullScreen(this, On); }

void ProjectorWindow::Raise() {
    raise();
    activateWindow();
}

void ProjectorWindow::PictureChanged() {
    ShowFigure();
    View_->PictureChanged();
}

void ProjectorWindow::ShowFigure() {
    const ChangeRecord* Last = View_->LastChange();
    const QString Line = Last ? FigureLine(Last->Figure()) : QString();
    Line_->SetLine(Line);
    setWindowTitle(Title(Line));
}

void ProjectorWindow::resizeEvent(QResizeEvent* Event) {
    Line_->SetLineHeight(RoomLinePixels(height()));
    QWidget::resizeEvent(Event);
}

void ProjectorWindow::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(Event)->oldState() & Qt::WindowFullScreen) !=
            (windowState() & Qt::WindowFullScreen)) {
        View_->FullScreenChanged();
    }
    QWidget::changeEvent(Event);
}

void ProjectorWindow::closeEvent(QCloseEvent* Event) {
    QWidget::closeEvent(Event);
    // A screen reader that keeps its own tree of the program's windows hears only that this one
    // is hidden: it is told the window is gone, as the program's child, before it goes.
    if (Event->isAccepted()) {
        QAccessibleEvent Gone(this, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&Gone);
    }
}

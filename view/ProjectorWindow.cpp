#include "view/ProjectorWindow.h"

#include "platform/FullScreen.h"
#include "steps/ChangeRecord.h"
#include "steps/FigureLine.h"
#include "view/FigureLineLabel.h"
#include "view/PictureCommands.h"
#include "view/PictureView.h"
#include "view/ReadoutFont.h"
#include "view/RoomReport.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

ProjectorWindow::ProjectorWindow(PictureView& Dialogs)
    : QWidget(nullptr, Qt::Window), Dialogs_(Dialogs), Line_(new FigureLineLabel(this)) {
    setObjectName(QStringLiteral("figuras-vista"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its dialog, never for this window.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A replay started from the dialog: the room watches it, not the report. Told before the
    // view, so that the view shows the step's readout once the report has gone.
    Dialogs.Player().Watch(
        this, [this] { CloseReport(); }, [] {});
    View_ = new PictureView(this, Dialogs, ViewStyle::Room());
    Commands_ = new PictureCommands(*View_, *this);
    View_->installEventFilter(this);
    Dialogs.Watch(
        this, [this] { PictureChanged(); }, [this] { delete this; });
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

ProjectorWindow::~ProjectorWindow() {
    // Its commands go first: none may reach a window that is going.
    delete Commands_;
    Dialogs_.StopWatching(this);
    Dialogs_.Player().StopWatching(this);
}

QString ProjectorWindow::Title(const QString& FigureLine) {
    const QString Name = QStringLiteral("Figuras: vista");
    return FigureLine.isEmpty() ? Name : Name + QStringLiteral(" · ") + FigureLine;
}

// The leading :: is needed because the member's name hides the free function.
void ProjectorWindow::SetFullScreen(bool On) { ::SetFullScreen(this, On); }

void ProjectorWindow::Raise() {
    raise();
    activateWindow();
}

void ProjectorWindow::PictureChanged() {
    CloseReport();
    View_->SetCanvas(Dialogs_.Canvas());
    ShowFigure();
    View_->PictureChanged();
}

void ProjectorWindow::ShowFigure() {
    const ChangeRecord* Last = View_->LastChange();
    const QString Line = Last ? FigureLine(Last->Figure()) : QString();
    Line_->SetLine(Line);
    setWindowTitle(Title(Line));
}

void ProjectorWindow::ShowCheck(const QString& Title, const QString& Report) {
    if (!Report_) {
        Report_ = new RoomReport(View_);
    }
    View_->SetCovered(true);
    Report_->Show(Title, Report, RoomLinePixels(height()));
}

const RoomReport* ProjectorWindow::Report() const {
    return Report_ && Report_->isVisible() ? Report_ : nullptr;
}

void ProjectorWindow::CloseReport() {
    if (Report_) {
        Report_->hide();
    }
    View_->SetCovered(false);
}

bool ProjectorWindow::TakesFirst(QObject* Watched, QEvent* Event) {
    if (!Report()) {
        return false;
    }
    switch (Event->type()) {
    case QEvent::KeyPress:
        Report_->TakeKey(*static_cast<QKeyEvent*>(Event));
        if (!Report()) {
            View_->SetCovered(false);
        }
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Its scroll bar scrolls it; a click anywhere else closes it, and does nothing more.
        const auto* Bar = static_cast<QWidget*>(Report_->Scroll()->verticalScrollBar());
        if (Watched == Bar || Bar->isAncestorOf(static_cast<QWidget*>(Watched))) {
            return false;
        }
        if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            CloseReport();
        }
        return true;
    }
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool ProjectorWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == View_ && Event->type() == QEvent::Resize && Report()) {
        Report_->Fit(RoomLinePixels(height()));
    }
    return false;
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

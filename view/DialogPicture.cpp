#include "view/DialogPicture.h"

#include "platform/Canvas.h"
#include "platform/FixedDialog.h"
#include "view/PictureCommands.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QMessageBox>

#include <memory>

DialogPicture::DialogPicture(PictureView& View)
    : QObject(&View), View_(View), Commands_(new PictureCommands(View, *this)) {
    setObjectName(QStringLiteral("figuras-imagem-do-dialogo"));
    // Shown, the view is in the dialog, with its list of figures, and the dialog may close.
    View.installEventFilter(this);
}

// Its commands go first: none may reach a window that is going.
DialogPicture::~DialogPicture() { delete Commands_; }

DialogPicture* DialogPicture::Of(const PictureView& View) {
    return View.findChild<DialogPicture*>(QString(), Qt::FindDirectChildrenOnly);
}

void DialogPicture::SetCanvas(TCanvas* Canvas) {
    View_.SetCanvas(Canvas);
    FollowFigureChosen();
}

void DialogPicture::ShowCheck(const QString& Title, const QString& Report) {
    auto Box = std::make_unique<QMessageBox>(QMessageBox::Information, Title, Report,
                                             QMessageBox::Ok, View_.window());
    Box->setTextFormat(Qt::PlainText);
    KeepAsFixedDialog(Box.get());
    RunModal(std::move(Box));
}

void DialogPicture::ShowLarge() {
    if (!Projector_) {
        Projector_ = new ProjectorWindow(View_);
        Projector_->show();
    }
    Projector_->Raise();
}

bool DialogPicture::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == &View_ && Event->type() == QEvent::Show) {
        FollowFigureChosen();
        // The dialog closed: the window for the back of a room goes with it.
        View_.window()->installEventFilter(this);
    } else if (Watched == View_.window() && Event->type() == QEvent::Close && Projector_) {
        Projector_->close();
    }
    return false;
}

void DialogPicture::FollowFigureChosen() {
    TCanvas* Canvas = View_.Canvas();
    if (FollowsFigure_ || !Canvas) {
        return;
    }
    const QList<QComboBox*> Lists = View_.window()->findChildren<QComboBox*>();
    if (Lists.size() != 1) {
        return;
    }
    FollowsFigure_ = true;
    const auto Name = [this](const QString& Figure) {
        if (TCanvas* Shown = View_.Canvas()) {
            Shown->NameChangesFrom(Figure.toStdString());
        }
    };
    Name(Lists.front()->currentText());
    connect(Lists.front(), &QComboBox::currentTextChanged, this, Name);
}

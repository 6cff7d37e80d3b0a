#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace {

// The first of the family's candidates on this system that is installed (the family itself when it
// has none); failing all, all of them and then the desktop's font of the same kind, for the
// toolkit to try in turn. Asked
// first for a family it does not have, the toolkit would search all the fonts for look-alikes, at
// every start, and might settle on any of them.
QStringList FamiliesToAsk(const QString& Name) {
    const QStringList Installed = QFontDatabase::families();
    const WindowSystem::FontStandIns StandIns = WindowSystem::StandInsFor(Name.toStdString());
    QStringList Candidates;
    if (StandIns.Families.empty()) {
        Candidates << Name;
    }
    for (const String& Family : StandIns.Families) {
        Candidates << QString::fromStdString(Family);
    }
    for (const QString& Family : Candidates) {
        if (Installed.contains(Family, Qt::CaseInsensitive)) {
            return {Family};
        }
    }
    if (!StandIns.Families.empty()) {
        Candidates << QFontDatabase::systemFont(StandIns.FixedWidth ? QFontDatabase::FixedFont
                                                                    : QFontDatabase::GeneralFont)
                          .family();
    }
    return Candidates;
}

} // namespace

TControl::TControl(TWinControl* Parent, QWidget* Widget)
    : Parent_(Parent), Widget_(Widget), Form_(Parent ? Parent->Form_ : nullptr), TabOrder_(0) {
    if (Form_) {
        TabOrder_ = Form_->Adopt(this);
    }
    // Given outright rather than left to the toolkit, which loses it inside a frame drawn by a
    // style sheet.
    if (Parent_) {
        Widget_->setFont(Parent_->Handle()->font());
    }
}

QWidget* TControl::ParentWidget(TWinControl* Parent) { return Parent ? Parent->Handle() : nullptr; }

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
    Widget_->setGeometry(Left, Top, Width, Height);
}

int TControl::GetLeft() const { return Widget_->x(); }
int TControl::GetTop() const { return Widget_->y(); }
int TControl::GetWidth() const { return Widget_->width(); }
int TControl::GetHeight() const { return Widget_->height(); }

void TControl::SetVisible(bool Visible) { Widget_->setVisible(Visible); }
bool TControl::GetVisible() const { return !Widget_->isHidden(); }

void TControl::SetEnabled(bool Enabled) { Widget_->setEnabled(Enabled); }
bool TControl::GetEnabled() const { return Widget_->isEnabled(); }

void TControl::SetFont(const String& Name, int Height) {
    QFont Font = Widget_->font();
    Font.setFamilies(FamiliesToAsk(QString::fromStdString(Name)));
    Font.setPixelSize(Height);
    Widget_->setFont(Font);
    OwnFont_ = true;
    PassFontOn();
    // A window's font is the program's too, so that what the toolkit makes on its own (the
    // field inside the figure list, the error box) is set in it, and no other font is loaded.
    if (!Parent_) {
        QApplication::setFont(Font);
    }
}

void TControl::PassFontOn() {
    if (!Form_) {
        return;
    }
    const auto Inside = [this](const TControl* Control) {
        for (const TControl* Parent = Control->Parent_; Parent; Parent = Parent->Parent_) {
            if (Parent == this) {
                return true;
            }
        }
        return false;
    };
    // Controls are kept in the order they were made, each after its parent.
    for (const auto& Control : Form_->Controls_) {
        if (!Control->OwnFont_ && Inside(Control.get())) {
            Control->Widget_->setFont(Control->Parent_->Widget_->font());
        }
    }
}

bool TControl::CaptionClipped() const {
    QString Caption;
    QSize Needed;
    if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget_)) {
        Caption = Button->text();
        Needed = Button->sizeHint();
    } else if (const auto* Label = qobject_cast<const QLabel*>(Widget_)) {
        Caption = Label->text();
        Needed = Label->sizeHint();
    } else if (const auto* Frame = qobject_cast<const QGroupBox*>(Widget_)) {
        Caption = Frame->title();
        Needed = Frame->minimumSizeHint();
    }
    return !Caption.isEmpty() &&
           (Needed.width() > Widget_->width() || Needed.height() > Widget_->height());
}

void TControl::FitFontToCaptions() {
    QFont Font = Widget_->font();
    // One family asked means it is installed, as named or as a stand-in of the same metrics.
    if (!OwnFont_ || !Form_ || Font.families().size() <= 1) {
        return;
    }
    const auto AnyClipped = [this] {
        for (const auto& Control : Form_->Controls_) {
            if (Control->Widget_->font() == Widget_->font() && Control->CaptionClipped()) {
                return true;
            }
        }
        return false;
    };
    constexpr int SmallestReadable = 8;
    while (Font.pixelSize() > SmallestReadable && AnyClipped()) {
        Font.setPixelSize(Font.pixelSize() - 1);
        Widget_->setFont(Font);
        PassFontOn();
    }
}

void TControl::SetConstraints(int MinWidth, int MinHeight, int MaxWidth, int MaxHeight) {
    // A maximum of 0 sets no limit.
    Widget_->setMinimumSize(MinWidth, MinHeight);
    Widget_->setMaximumSize(MaxWidth > 0 ? MaxWidth : QWIDGETSIZE_MAX,
                            MaxHeight > 0 ? MaxHeight : QWIDGETSIZE_MAX);
}

void TControl::SetAccessibleName(const String& Name) {
    Widget_->setAccessibleName(QString::fromStdString(Name));
}

void TControl::SetAccessibleDescription(const String& Description) {
    Widget_->setAccessibleDescription(QString::fromStdString(Description));
}

void TControl::SetHint(const String& Hint) {
    // Made into markup that shows it as written, even where it looks like markup itself.
    Widget_->setToolTip(Qt::convertFromPlainText(QString::fromStdString(Hint)));
}

String TControl::GetText() const { return Widget_->windowTitle().toStdString(); }
void TControl::SetText(const String& Text) {
    Widget_->setWindowTitle(QString::fromStdString(Text));
}

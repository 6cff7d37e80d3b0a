#include "platform/Control.h"

#include "platform/Form.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QTextDocument>
#include <QWidget>

namespace {

// The Windows families a form may name, and the Linux families of the same metrics that stand
// in for them, in order of preference.
const QHash<QString, QStringList>& StandIns() {
    static const QHash<QString, QStringList> Families{
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
          QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")}},
    };
    return Families;
}

// The family named if it is installed, otherwise its first stand-in that is; failing both, all
// of them, for the toolkit to try in turn. Asked first for a family it does not have, the toolkit
// would search all the fonts for look-alikes, at every start.
QStringList FamiliesToAsk(const QString& Name) {
    const QStringList Installed = QFontDatabase::families();
    QStringList Candidates = StandIns().value(Name);
    Candidates.prepend(Name);
    for (const QString& Family : Candidates) {
        if (Installed.contains(Family, Qt::CaseInsensitive)) {
            return {Family};
        }
    }
    return Candidates;
}

} // namespace

TControl::TControl(TWinControl* Parent, QWidget* Widget)
    : Parent_(Parent), Widget_(Widget), Form_(Parent ? Parent->Form_ : nullptr), TabOrder_(0) {
    if (Form_) {
        TabOrder_ = Form_->Adopt(this);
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

#include "platform/Control.h"

#include "platform/Form.h"

#include <QWidget>

TControl::TControl(TWinControl* Parent, QWidget* Widget)
    : Parent_(Parent), Widget_(Widget), Form_(Parent ? Parent->Form_ : nullptr) {
    if (Form_) {
        Form_->Adopt(this);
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

String TControl::GetText() const { return Widget_->windowTitle().toStdString(); }
void TControl::SetText(const String& Text) {
    Widget_->setWindowTitle(QString::fromStdString(Text));
}

#include "platform/BitBtn.h"

#include "platform/Application.h"

#include <QPushButton>

namespace {
QPushButton* Button(QWidget* Widget) { return static_cast<QPushButton*>(Widget); }
} // namespace

TBitBtn::TBitBtn(TWinControl* Parent) : TWinControl(Parent, new QPushButton(ParentWidget(Parent))) {
    QObject::connect(Button(Handle()), &QPushButton::clicked, Handle(),
                     [this] { CallEventHandler(OnClick, this); });
}

String TBitBtn::GetText() const { return Button(Handle())->text().toStdString(); }

void TBitBtn::SetText(const String& Text) {
    Button(Handle())->setText(QString::fromStdString(Text));
}

void TBitBtn::SetDefault(bool Default) { Button(Handle())->setDefault(Default); }

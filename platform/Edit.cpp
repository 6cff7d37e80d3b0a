#include "platform/Edit.h"

#include <QLineEdit>

namespace {
QLineEdit* Field(QWidget* Widget) { return static_cast<QLineEdit*>(Widget); }
} // namespace

TEdit::TEdit(TWinControl* Parent) : TWinControl(Parent, new QLineEdit(ParentWidget(Parent))) {
    // Told of every change, typed or set, before anything else that listens; the form ends the
    // field's widget before the control.
    QObject::connect(Field(Handle()), &QLineEdit::textChanged, Handle(),
                     [this] { Text_ = Field(Handle())->text().toStdString(); });
}

String TEdit::GetText() const { return Text_; }

void TEdit::SetText(const String& Text) { Field(Handle())->setText(QString::fromStdString(Text)); }

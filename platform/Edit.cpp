/*
 * Presents a QLineEdit as a control whose text is the field's content, converted between String
 * and QString as UTF-8.
 */
#include "platform/Edit.h"

#include <QLineEdit>

namespace {
QLineEdit* Field(QWidget* Widget) { return static_cast<QLineEdit*>(Widget); }
} // namespace

TEdit::TEdit(TWinControl* Parent) : TWinControl(Parent, new QLineEdit(ParentWidget(Parent))) {}

String TEdit::GetText() const { return Field(Handle())->text().toStdString(); }

void TEdit::SetText(const String& Text) { Field(Handle())->setText(QString::fromStdString(Text)); }

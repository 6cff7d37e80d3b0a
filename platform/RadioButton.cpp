/*
 * Wraps a toolkit radio button as a control; text and checked state live in the button itself,
 * with no copy kept here.
 */
#include "platform/RadioButton.h"

#include "platform/Application.h"

#include <QRadioButton>

namespace {
QRadioButton* Option(QWidget* Widget) { return static_cast<QRadioButton*>(Widget); }
} // namespace

TRadioButton::TRadioButton(TWinControl* Parent)
    : TWinControl(Parent, new QRadioButton(ParentWidget(Parent))) {
    // setChecked does not emit clicked, so SetChecked changes the state without running OnClick.
    QObject::connect(Option(Handle()), &QRadioButton::clicked, Handle(),
                     [this] { CallEventHandler(OnClick, this); });
}

String TRadioButton::GetText() const { return Option(Handle())->text().toStdString(); }

void TRadioButton::SetText(const String& Text) {
    Option(Handle())->setText(QString::fromStdString(Text));
}

bool TRadioButton::GetChecked() const { return Option(Handle())->isChecked(); }

void TRadioButton::SetChecked(bool Checked) { Option(Handle())->setChecked(Checked); }

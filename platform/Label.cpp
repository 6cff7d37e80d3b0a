/*
 * Keeps a caption's text in the QLabel itself, so GetText reads back what the widget holds,
 * converted to and from UTF-8.
 */
#include "platform/Label.h"

#include <QLabel>

namespace {

// The cast is unchecked: it holds because TLabel's constructor hands over a QLabel.
QLabel* Caption(QWidget* Widget) { return static_cast<QLabel*>(Widget); }

QLabel* MakeCaption(QWidget* Parent) {
    auto* Label = new QLabel(Parent);
    Label->setTextFormat(Qt::PlainText);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return Label;
}

} // namespace

TLabel::TLabel(TWinControl* Parent) : TControl(Parent, MakeCaption(ParentWidget(Parent))) {}

String TLabel::GetText() const { return Caption(Handle())->text().toStdString(); }

void TLabel::SetFocusControl(TControl* Control) {
    Caption(Handle())->setBuddy(Control ? Control->Handle() : nullptr);
}

void TLabel::SetText(const String& Text) {
    Caption(Handle())->setText(QString::fromStdString(Text));
    Handle()->adjustSize();
}

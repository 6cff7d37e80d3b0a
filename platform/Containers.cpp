#include "platform/Containers.h"

#include <QFrame>
#include <QGroupBox>

namespace {

QGroupBox* Frame(QWidget* Widget) { return static_cast<QGroupBox*>(Widget); }

QFrame* MakePanel(QWidget* Parent) {
    auto* Panel = new QFrame(Parent);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return Panel;
}

} // namespace

TGroupBox::TGroupBox(TWinControl* Parent)
    : TWinControl(Parent, new QGroupBox(ParentWidget(Parent))) {}

String TGroupBox::GetText() const { return Frame(Handle())->title().toStdString(); }

void TGroupBox::SetText(const String& Text) {
    Frame(Handle())->setTitle(QString::fromStdString(Text));
}

TPanel::TPanel(TWinControl* Parent) : TWinControl(Parent, MakePanel(ParentWidget(Parent))) {}

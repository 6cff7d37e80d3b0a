#include "platform/Containers.h"

#include <QFrame>
#include <QGroupBox>

namespace {

QGroupBox* Frame(QWidget* Widget) { return static_cast<QGroupBox*>(Widget); }

// A frame whose title sits on its top line, so that the controls placed inside it keep clear of
// both (the style's own frames put the title above the line and the line lower down).
QGroupBox* MakeFrame(QWidget* Parent) {
    auto* Box = new QGroupBox(Parent);
    Box->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 7px; padding: 0px 2px; }"));
    return Box;
}

QFrame* MakePanel(QWidget* Parent) {
    auto* Panel = new QFrame(Parent);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return Panel;
}

} // namespace

TGroupBox::TGroupBox(TWinControl* Parent) : TWinControl(Parent, MakeFrame(ParentWidget(Parent))) {}

String TGroupBox::GetText() const { return Frame(Handle())->title().toStdString(); }

void TGroupBox::SetText(const String& Text) {
    Frame(Handle())->setTitle(QString::fromStdString(Text));
}

TPanel::TPanel(TWinControl* Parent) : TWinControl(Parent, MakePanel(ParentWidget(Parent))) {}

// What the desktops' window systems (X11 and Wayland, Windows) do alike: the toolkit runs its own
// message loop, its messages go where its own handler sends them, and a mouse's wheel turns in
// the toolkit's unit.
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QWheelEvent>

namespace WindowSystem {

bool RunMessageLoop() {
    QApplication::exec();
    return true;
}

void PassOnToolkitMessage(QtMessageHandler Toolkits, QtMsgType Type,
                          const QMessageLogContext& Context, const QString& Message) {
    Toolkits(Type, Context, Message);
}

int WheelNotch(int) { return QWheelEvent::DefaultDeltasPerStep; }

} // namespace WindowSystem

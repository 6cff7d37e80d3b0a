// X11 and Wayland: the window manager reads the frame from hints the toolkit does not set right,
// and a window manager or a compositor may still maximise, minimise or put the window full screen,
// which the window undoes.
#include "platform/FixedDialog.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const char* const MadeAnew = "figuras-made-anew";
const char* const KeeperName = "figuras-normal-state-keeper";

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The Motif hints every X11 window manager reads for a window's frame: the toolkit always offers
// the resize function and the resize handles, even to a window of fixed size.
void DeclareFrameToX11(QWidget* Window) {
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Other platforms may answer for X11 too (the headless one does), without a connection.
    xcb_connection_t* Connection =
        X11 != nullptr && QGuiApplication::platformName() == "xcb" ? X11->connection() : nullptr;
    if (Connection == nullptr) {
        return;
    }
    const char Name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* Atom = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, std::strlen(Name), Name), nullptr);
    if (Atom == nullptr) {
        return;
    }
    enum : std::uint32_t {
        HasFunctions = 1u << 0,
        HasDecorations = 1u << 1,
        MoveFunction = 1u << 2,
        CloseFunction = 1u << 5,
        Border = 1u << 1,
        Title = 1u << 3,
        SystemMenu = 1u << 4,
    };
    // Flags, functions, decorations, input mode, status.
    const std::uint32_t Hints[5] = {HasFunctions | HasDecorations, MoveFunction | CloseFunction,
                                    Border | Title | SystemMenu, 0, 0};
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(Window->winId()), Atom->atom, Atom->atom, 32, 5,
                        Hints);
    xcb_flush(Connection);
    std::free(Atom);
}

// Keeps the window in its normal state, whatever the window system does with it.
class NormalStateKeeper : public QObject {
public:
    NormalStateKeeper(QWidget* Window, QWindow* Native) : QObject(Window), Window_(Window) {
        setObjectName(QLatin1String(KeeperName));
        Native->installEventFilter(this);
        // A Wayland compositor is only asked to minimise and never says it did: the request is
        // the one sign of it.
        QObject::connect(Native, &QWindow::windowStateChanged, this, [this](Qt::WindowState State) {
            if (State == Qt::WindowMinimized && OnWayland()) {
                QTimer::singleShot(0, this, [this] { MakeAnew(); });
            }
        });
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::WindowStateChange && Event->spontaneous()) {
            KeepNormal(static_cast<QWindow*>(Watched));
        }
        return false;
    }

private:
    void KeepNormal(QWindow* Native) {
        const Qt::WindowStates States = Native->windowStates();
        if (!OnWayland()) {
            // An X11 window manager takes the window back to its own size, and shows a
            // minimised window again when it is mapped anew, which this does.
            if (States & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
                Native->setWindowStates(Qt::WindowNoState);
            }
            return;
        }
        if (States & Qt::WindowMaximized) {
            // The compositor now expects the window at its size: nothing may be drawn until
            // it has the window in another state. A compositor may not answer a request for
            // the normal state that it takes for no change, so the way back passes through
            // full screen, where drawing smaller is allowed.
            Window_->setUpdatesEnabled(false);
            Returning_ = true;
            Native->setWindowStates(Qt::WindowFullScreen);
        } else if (States & Qt::WindowFullScreen) {
            // Drawn once in full screen, so that the compositor has the window in that state
            // when it is asked to leave it.
            Returning_ = true;
            Window_->setUpdatesEnabled(true);
            Window_->repaint();
            QTimer::singleShot(0, this, [Native] { Native->setWindowStates(Qt::WindowNoState); });
        } else if (Returning_) {
            // Back at its own size, in a new buffer: all of it is drawn anew, the controls that
            // paint all of their area too (the window alone would leave them out).
            Returning_ = false;
            Window_->setUpdatesEnabled(true);
            QTimer::singleShot(0, Window_, [this] {
                Window_->update();
                for (QWidget* Control : Window_->findChildren<QWidget*>()) {
                    Control->update();
                }
            });
        }
    }

    // A window minimised on Wayland may have no way back (a compositor without a task bar): the
    // window is made anew, as a new surface.
    void MakeAnew() {
        Window_->hide();
        if (Window_->testAttribute(Qt::WA_ShowModal)) {
            Window_->setProperty(MadeAnew, true);
        } else {
            Window_->show();
        }
    }

    QWidget* Window_;
    bool Returning_ = false;
};

} // namespace

void KeepAsFixedDialog(QWidget* Window) {
    Window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Window->winId(); // the native window, made now so that its hints are right when first shown
    if (QWindow* Native = Window->windowHandle();
        Native != nullptr && Window->findChild<QObject*>(QLatin1String(KeeperName),
                                                         Qt::FindDirectChildrenOnly) == nullptr) {
        new NormalStateKeeper(Window, Native);
    }
    DeclareFrameToX11(Window);
}

void RunModal(std::unique_ptr<QDialog> Dialog) {
    // A dialog whose window had to be sent away and made anew (a minimised window has no way
    // back on some compositors) has seen its modal loop end, and is shown again until it is
    // dismissed.
    do {
        Dialog->setProperty(MadeAnew, QVariant());
        Dialog->exec();
    } while (Dialog->property(MadeAnew).toBool());
}

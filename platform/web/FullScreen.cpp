// The browser: the page's full screen is the browser's to give, and asked for while the key that
// wants it is being handled; the toolkit's screen is the page, so a window over the whole of it
// follows the page's new size by itself.
#include "platform/FullScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace {

// The window put over the whole page, while it is.
QPointer<QWidget> Over;

// The toolkit on a page shows every window that is not a dialog over the whole page, with no
// frame to move, resize or close it by: a window of the program's is full screen only when asked,
// as on a desktop. Put back before it is first drawn.
class ShownAsOnADesktop : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Show && Watched->isWidgetType()) {
            auto* Window = static_cast<QWidget*>(Watched);
            if (Window->isWindow() && Window->isFullScreen() && Window != Over) {
                Window->setWindowState(Window->windowState() & ~Qt::WindowFullScreen);
            }
        }
        return false;
    }
};

// The person left the page's full screen the browser's own way (its Escape, its menu): the window
// leaves it too, or the next F11 would only give it its frame back.
EM_BOOL PageFullScreenChanged(int, const EmscriptenFullscreenChangeEvent* Change, void*) {
    if (!Change->isFullscreen && Over) {
        QWidget* Window = Over;
        Over = nullptr;
        Window->showNormal();
    }
    return EM_FALSE;
}

void WatchTheWindows() {
    QCoreApplication::instance()->installEventFilter(
        new ShownAsOnADesktop(QCoreApplication::instance()));
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE,
                                             PageFullScreenChanged);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheWindows)

void SetFullScreen(QWidget* Window, bool On) {
    // No arrow functions in the scripts: formatting C++ would split their "=>".
    if (On) {
        Over = Window;
        EM_ASM({
            const Page = document.documentElement;
            if (!document.fullscreenElement && Page.requestFullscreen) {
                Page.requestFullscreen().catch(function(){});
            }
        });
        Window->showFullScreen();
    } else {
        if (Over == Window) {
            Over = nullptr;
        }
        EM_ASM({
            if (document.fullscreenElement && document.exitFullscreen) {
                document.exitFullscreen().catch(function(){});
            }
        });
        Window->showNormal();
    }
}

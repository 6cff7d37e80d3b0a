#include "platform/FullScreen.h"

#include <QWidget>

#include <emscripten/emscripten.h>

void SetFullScreen(QWidget* Window, bool On) {
    // Asked while the key that wants it is being handled, as browsers require; the page's new
    // size then reaches the toolkit's screen, and the window follows it.
    if (On) {
        EM_ASM({
            const Page = document.documentElement;
            if (!document.fullscreenElement && Page.requestFullscreen) {
                Page.requestFullscreen().catch(() = > {});
            }
        });
        Window->showFullScreen();
    } else {
        EM_ASM({
            if (document.fullscreenElement && document.exitFullscreen) {
                document.exitFullscreen().catch(() = > {});
            }
        });
        Window->showNormal();
    }
}

/*
 * Shows a window full screen, or returns it to normal.
 */
#include "platform/FullScreen.h"

#include <QWidget>

void SetFullScreen(QWidget* Window, bool On) {
    if (On) {
        Window->showFullScreen();
    } else {
        Window->showNormal();
    }
}

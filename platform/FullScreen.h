#pragma once

class QWidget;

// A window of the program's own over the whole screen, and back: on a desktop, the window
// system's full screen; in a browser, the page's, which the page asks the browser for, the
// window then filling the page.
void SetFullScreen(QWidget* Window, bool On);

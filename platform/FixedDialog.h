#pragma once

class QWidget;

// Makes a top-level window a dialog of fixed size for whatever window system shows it: a title
// and a close button, nothing to minimise, maximise, resize or put full screen. Where a window
// manager or a compositor still puts the window in such a state, the window goes back to its
// normal state, and on Wayland nothing is drawn in it until the compositor has it back at its
// own size (drawing at another size than the one it asked for ends the connection). Call it
// before the window is first shown.
void KeepAsFixedDialog(QWidget* Window);

// For a modal dialog: true, once, when its window had to be sent away and made anew (a
// minimised window has no way back on some compositors); its modal loop has then ended and
// must be run again.
bool WasMadeAnew(QWidget* Dialog);

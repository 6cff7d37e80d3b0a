#pragma once

#include <memory>

class QDialog;
class QWidget;

// Makes a top-level window a dialog of fixed size for whatever window system shows it: a title
// and a close button, nothing to minimise, maximise, resize or put full screen. Where a window
// manager or a compositor still puts the window in such a state, the window goes back to its
// normal state, and on Wayland nothing is drawn in it until the compositor has it back at its
// own size (drawing at another size than the one it asked for ends the connection). Call it
// before the window is first shown.
void KeepAsFixedDialog(QWidget* Window);

// Shows a dialog made fixed as above, modal over the program's windows, until it is dismissed;
// then it is gone. Where the window system runs no loop of its own for a modal dialog (a page in
// a browser), the call returns at once and the dialog keeps the other windows from any input
// until it is dismissed, after which the window it was over is active again.
void RunModal(std::unique_ptr<QDialog> Dialog);

#pragma once

#include "platform/Control.h"

#include <memory>
#include <vector>

// A top-level dialog window of fixed size, with a title and a close button only. Its default
// button answers Enter from any field; Escape does not close it; closing it hides it, and closing
// the last one ends the application's message loop. It owns every control made with it as the
// ancestor.
class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    // The caption is the window title (SetText / GetText).
    void SetClientSize(int Width, int Height);
    void SetPosition(int Left, int Top);
    // Shows the window, with the Tab key visiting its controls in their tab order, depth first.
    void Show();
    void Close();

private:
    friend class TControl;
    // Keeps the control; returns how many controls of the same parent were made before it.
    int Adopt(TControl* Control);
    void ChainTabOrder();

    std::vector<std::unique_ptr<TControl>> Controls_;
};

#pragma once

#include "platform/Control.h"

// An option; the options that share a parent exclude each other.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TWinControl* Parent);

    String GetText() const override;
    void SetText(const String& Text) override;
    bool GetChecked() const;
    void SetChecked(bool Checked);

    // Runs when the person chooses the option, with the mouse or the keyboard.
    TNotifyEvent OnClick;
};

/*
 * Declares a text field whose content passes through GetText and SetText.
 */
#pragma once

#include "platform/Control.h"

// A one-line text field.
class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl* Parent);

    String GetText() const override;
    void SetText(const String& Text) override;
};

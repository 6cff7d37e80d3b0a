#pragma once

#include "platform/Control.h"

// A one-line text field.
class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl* Parent);

    String GetText() const override;
    void SetText(const String& Text) override;

private:
    // The field's text in UTF-8, kept as it changes: a draw command reads each field several
    // times, and the toolkit's own copy would be converted at every read.
    String Text_;
};

#pragma once

#include "platform/Control.h"

// A push button, with a caption or a small picture. The form's default button is pressed by
// Enter in any field.
class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TWinControl* Parent);

    String GetText() const override;
    void SetText(const String& Text) override;
    void SetDefault(bool Default);

    TNotifyEvent OnClick;
};

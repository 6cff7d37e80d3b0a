#pragma once

#include "platform/Control.h"

// A titled frame around other controls.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TWinControl* Parent);

    String GetText() const override;
    void SetText(const String& Text) override;
};

// A titled frame for a group of options; here it holds no options of its own.
class TRadioGroup : public TGroupBox {
public:
    using TGroupBox::TGroupBox;
};

// A raised panel without a caption.
class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* Parent);
};

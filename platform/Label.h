#pragma once

#include "platform/Control.h"

// A caption. Its text is always shown as plain text, never interpreted as markup. It takes the
// size of its text, within its constraints, whenever the text changes.
class TLabel : public TControl {
public:
    explicit TLabel(TWinControl* Parent);

    String GetText() const override;
    void SetText(const String& Text) override;

    // The control the caption names: a screen reader announces the caption as that control's
    // name.
    void SetFocusControl(TControl* Control);
};

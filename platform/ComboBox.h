#pragma once

#include "platform/Control.h"

// An editable drop-down list. Picking an item, with the mouse or the arrow keys, selects it and
// fires OnChange; typing in the box fires OnChange with no item selected (index -1) unless the
// text is exactly an item's. Selecting from code fires nothing. Typed text never becomes an item.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TWinControl* Parent);

    void AddItem(const String& Item);
    int GetItemIndex() const { return ItemIndex_; }
    void SetItemIndex(int Index);

    String GetText() const override;
    void SetText(const String& Text) override;

    TNotifyEvent OnChange;

private:
    int ItemIndex_ = -1;
};

#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"

// A push button, with a caption or a small picture. The form's default button is pressed by
// Enter in any field.
class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TWinControl* Parent);

    String GetText() const override;
    void SetText(const String& Text) override;
    void SetDefault(bool Default);

    // The button's picture: NumGlyphs images of equal width side by side, the first shown when
    // the button is enabled, the second when it is disabled. Pixels of the colour of the
    // bottom-left pixel are transparent.
    void SetGlyph(const TCanvas& Glyph, int NumGlyphs);

    TNotifyEvent OnClick;
};

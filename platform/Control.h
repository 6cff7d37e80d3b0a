#pragma once

#include "platform/String.h"

#include <functional>

class QWidget;
class TForm;
class TWinControl;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A visible element of a form, placed in its parent. Its widget belongs to the parent's widget;
// the control object itself belongs to the form and lives as long as it.
class TControl : public TObject {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    void SetBounds(int Left, int Top, int Width, int Height);
    int GetLeft() const;
    int GetTop() const;
    int GetWidth() const;
    int GetHeight() const;

    // The control's own visibility: a control whose parent is hidden may still be "visible".
    void SetVisible(bool Visible);
    bool GetVisible() const;
    void SetEnabled(bool Enabled);
    bool GetEnabled() const;

    // The font of the control and of the controls inside it that do not set their own: a
    // family, and the height of its characters in pixels. Windows families get their Linux
    // equivalent of the same metrics. Until it is set, a control has its parent's font.
    void SetFont(const String& Name, int Height);

    // The size the control may take when it sizes itself; a maximum of 0 sets no limit.
    void SetConstraints(int MinWidth, int MinHeight, int MaxWidth, int MaxHeight);

    // The control's place among its parent's in the order the Tab key visits them; until it is
    // set, the number of them made before it.
    void SetTabOrder(int TabOrder) { TabOrder_ = TabOrder; }
    int GetTabOrder() const { return TabOrder_; }

    // What a screen reader announces for the control, and the longer description it may read.
    void SetAccessibleName(const String& Name);
    void SetAccessibleDescription(const String& Description);
    // The short help shown when the pointer rests on the control.
    void SetHint(const String& Hint);

    // The caption, or the content for a field.
    virtual String GetText() const;
    virtual void SetText(const String& Text);

    TWinControl* GetParent() const { return Parent_; }
    // The native widget, for the layer itself and for tests that click and type.
    QWidget* Handle() const { return Widget_; }

protected:
    // Widget must already be a child of the parent's widget (see ParentWidget).
    TControl(TWinControl* Parent, QWidget* Widget);
    static QWidget* ParentWidget(TWinControl* Parent);
    void BelongTo(TForm* Form) { Form_ = Form; }

private:
    friend class TForm;
    TWinControl* Parent_;
    QWidget* Widget_;
    // Gives the controls inside this one that do not set their own font this one's.
    void PassFontOn();
    // True when the control shows a caption that its font makes too large for it.
    bool CaptionClipped() const;
    // Where the family set for the control and its stand-ins are all missing, a wider one may
    // take their place: the font is then made smaller until the captions it shows all fit.
    void FitFontToCaptions();

    TForm* Form_;
    int TabOrder_;
    bool OwnFont_ = false;
};

// A control that holds other controls.
class TWinControl : public TControl {
protected:
    using TControl::TControl;
};

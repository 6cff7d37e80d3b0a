#include "platform/Form.h"

#include "platform/FixedDialog.h"

#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {

class FormWindow : public QDialog {
protected:
    void keyPressEvent(QKeyEvent* Event) override {
        // A dialog closes on Escape; this window must stay until it is closed on purpose.
        if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
            Event->accept();
            return;
        }
        QDialog::keyPressEvent(Event);
    }
};

} // namespace

TForm::TForm() : TWinControl(nullptr, new FormWindow) { BelongTo(this); }

TForm::~TForm() {
    // The window takes its child widgets with it; the control objects go afterwards and touch no
    // widget on their way out.
    delete Handle();
    Controls_.clear();
}

void TForm::SetClientSize(int Width, int Height) { Handle()->setFixedSize(Width, Height); }

void TForm::SetPosition(int Left, int Top) { Handle()->move(Left, Top); }

void TForm::Show() {
    ChainTabOrder();
    if (!Handle()->isVisible()) {
        FitFontToCaptions();
        KeepAsFixedDialog(Handle());
    }
    Handle()->show();
}

void TForm::Close() { Handle()->close(); }

int TForm::Adopt(TControl* Control) {
    const auto Siblings = std::count_if(Controls_.begin(), Controls_.end(), [&](const auto& Other) {
        return Other->GetParent() == Control->GetParent();
    });
    Controls_.emplace_back(Control);
    return static_cast<int>(Siblings);
}

void TForm::ChainTabOrder() {
    // Depth first from the window: each parent's children by tab order, equal ones in the order
    // they were made; the chain links the controls that take focus from the Tab key.
    std::vector<QWidget*> Chain;
    const auto Visit = [&](const auto& Self, const TControl* Parent) -> void {
        std::vector<TControl*> Children;
        for (const auto& Control : Controls_) {
            if (Control->GetParent() == Parent) {
                Children.push_back(Control.get());
            }
        }
        std::stable_sort(Children.begin(), Children.end(), [](TControl* A, TControl* B) {
            return A->GetTabOrder() < B->GetTabOrder();
        });
        for (TControl* Child : Children) {
            if (Child->Handle()->focusPolicy() & Qt::TabFocus) {
                Chain.push_back(Child->Handle());
            }
            Self(Self, Child);
        }
    };
    Visit(Visit, this);
    for (std::size_t I = 1; I < Chain.size(); ++I) {
        QWidget::setTabOrder(Chain[I - 1], Chain[I]);
    }
}

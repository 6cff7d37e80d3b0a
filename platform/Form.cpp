#include "platform/Form.h"

#include <QDialog>
#include <QKeyEvent>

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

void TForm::Show() { Handle()->show(); }

void TForm::Close() { Handle()->close(); }

void TForm::Adopt(TControl* Control) { Controls_.emplace_back(Control); }

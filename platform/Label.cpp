#include "platform/Label.h"

#include <QEvent>
#include <QLabel>

namespace {

// A caption that knows whether it still has the size it took for its text: a draw command sets
// its message at every command, and sizing the same text again costs more than the rest of the
// message. Its font or its style changed, or its size or limits, it takes its size anew.
class Caption : public QLabel {
public:
    explicit Caption(QWidget* Parent) : QLabel(Parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void Show(const QString& Text) {
        if (Sized_ && text() == Text && size() == SizedTo_ && minimumSize() == Least_ &&
            maximumSize() == Most_) {
            return;
        }
        setText(Text);
        adjustSize();
        Sized_ = true;
        SizedTo_ = size();
        Least_ = minimumSize();
        Most_ = maximumSize();
    }

protected:
    void changeEvent(QEvent* Event) override {
        if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) {
            Sized_ = false;
        }
        QLabel::changeEvent(Event);
    }

private:
    bool Sized_ = false;
    QSize SizedTo_, Least_, Most_;
};

Caption* CaptionOf(QWidget* Widget) { return static_cast<Caption*>(Widget); }

} // namespace

TLabel::TLabel(TWinControl* Parent) : TControl(Parent, new Caption(ParentWidget(Parent))) {}

String TLabel::GetText() const { return CaptionOf(Handle())->text().toStdString(); }

void TLabel::SetFocusControl(TControl* Control) {
    CaptionOf(Handle())->setBuddy(Control ? Control->Handle() : nullptr);
}

void TLabel::SetText(const String& Text) {
    CaptionOf(Handle())->Show(QString::fromStdString(Text));
}

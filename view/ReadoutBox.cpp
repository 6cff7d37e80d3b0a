#include "view/ReadoutBox.h"

#include "view/ReadoutFont.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <cmath>

namespace {

constexpr int Margin = 4;

// The readout's label, painted from a picture of itself for as long as what it shows stays as it
// was: the view's every repaint (a drag, a zoom) paints it again over the frame, and its text is
// most of such a frame's cost in the room's window (at twice the density a letter is over 64
// device pixels, and the toolkit draws each one's outline anew every time). The picture is the
// label's own painting, so the screen shows the same pixels; it is kept only at a whole density,
// where the label lies on whole device pixels.
class ReadoutLabel : public QLabel {
public:
    explicit ReadoutLabel(QWidget* Parent) : QLabel(Parent) {}

    // Takes the picture of what the label now shows, unless it has it.
    void KeepPicture() {
        if (!Keeps() || (!Picture_.isNull() && Now() == Pictured_)) {
            return;
        }
        Picture_ = grab();
        Pictured_ = Now();
    }

protected:
    void paintEvent(QPaintEvent* Event) override {
        if (Keeps() && !Picture_.isNull() && Now() == Pictured_) {
            QPainter(this).drawPixmap(0, 0, Picture_);
        } else {
            QLabel::paintEvent(Event);
        }
    }

private:
    struct Shows {
        QString Text;
        QSize Size;
        QFont Font;
        qint64 Colours;
        qreal Ratio;
        bool Wrapped;
        bool operator==(const Shows&) const = default;
    };
    Shows Now() const {
        return {text(), size(), font(), palette().cacheKey(), devicePixelRatioF(), wordWrap()};
    }
    bool Keeps() const { return devicePixelRatioF() == std::floor(devicePixelRatioF()); }

    QPixmap Picture_;
    Shows Pictured_;
};

} // namespace

QPoint ReadoutBox::PlaceFor(QSize Size, QSize View, QPoint Avoid) {
    return QPoint(Avoid.x() < View.width() / 2 ? View.width() - Size.width() - Margin : Margin,
                  Avoid.y() < View.height() / 2 ? View.height() - Size.height() - Margin : Margin);
}

void ReadoutBox::Show(const QString& Text, QPoint Avoid) {
    if (!Label_) {
        Label_ = new ReadoutLabel(View_);
        Label_->setObjectName(QStringLiteral("figuras-readout"));
        Label_->setTextFormat(Qt::PlainText);
        Label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        Label_->setAutoFillBackground(true);
        Label_->setMargin(2);
        Label_->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A screen reader reads its text, the pixel itself, as its name.
        Label_->setAccessibleDescription(
            QStringLiteral("O pixel da imagem sob o ponteiro, ou o passo que se revê"));
        QPalette Colours = Label_->palette();
        Colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
        Colours.setColor(QPalette::WindowText, Qt::black);
        Label_->setPalette(Colours);
        Label_->setFont(ReadoutFont(View_->font(), LinePixels_));
    }
    Label_->setText(Text);
    Label_->resize(SizeFor(Text));
    Label_->move(PlaceFor(Label_->size(), View_->size(), Avoid));
    Label_->show();
    static_cast<ReadoutLabel*>(Label_)->KeepPicture();
}

// The label's own size for its plain text, as its size hint gives it, but with one layout of the
// text where the hint makes three: a replay shows a new text at every step. What the label adds
// around the text is the same for every text in one font at one density, so the hint is asked
// once for each. A text too wide for the view is wrapped at its words, to the view's width.
QSize ReadoutBox::SizeFor(const QString& Text) {
    Label_->ensurePolished();
    const QFontMetrics Metrics = Label_->fontMetrics();
    // The flags the label lays a plain text out with.
    constexpr int Flags = Qt::AlignLeft | Qt::TextExpandTabs;
    QSize TextSize = Metrics.boundingRect(0, 0, 2000, 2000, Flags, Text).size();
    const int Dpi = Label_->logicalDpiX() * 10000 + Label_->logicalDpiY();
    if (Around_.isEmpty() || AroundFont_ != Label_->font() || AroundDpi_ != Dpi) {
        Label_->setWordWrap(false); // the hint of a wrapped label guesses a width of its own
        Around_ = Label_->sizeHint() - TextSize;
        AroundFont_ = Label_->font();
        AroundDpi_ = Dpi;
    }
    const int Room = View_->width() - 2 * Margin - Around_.width();
    const bool Wrap = TextSize.width() > Room && Room > 0;
    Label_->setWordWrap(Wrap);
    if (Wrap) {
        TextSize = Metrics.boundingRect(0, 0, Room, 100000, Flags | Qt::TextWordWrap, Text).size();
    }
    return TextSize + Around_;
}

void ReadoutBox::SetLineHeight(int LinePixels) {
    if (LinePixels == LinePixels_) {
        return;
    }
    LinePixels_ = LinePixels;
    if (Label_) {
        Label_->setFont(ReadoutFont(View_->font(), LinePixels_));
    }
}

void ReadoutBox::Hide() {
    if (Label_) {
        Label_->hide();
    }
}

bool ReadoutBox::Shown() const { return Label_ && Label_->isVisible(); }

#include "view/RoomReport.h"

#include "view/ReadoutFont.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

QLabel* PlainLabel(QWidget* Parent) {
    auto* Label = new QLabel(Parent);
    // A field's text can reach a report: it is never read as rich text.
    Label->setTextFormat(Qt::PlainText);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Wrapped to the window's width, never cut at its side.
    Label->setWordWrap(true);
    return Label;
}

} // namespace

RoomReport::RoomReport(QWidget* View)
    : QFrame(View), Title_(PlainLabel(this)), Text_(PlainLabel(nullptr)), Keys_(PlainLabel(this)),
      Scroll_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("figuras-relatorio"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    // The readout's colours.
    QPalette Colours = palette();
    Colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    Colours.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    Colours.setColor(QPalette::WindowText, Qt::black);
    Colours.setColor(QPalette::Text, Qt::black);
    setPalette(Colours);
    Text_->setObjectName(QStringLiteral("figuras-relatorio-texto"));
    Keys_->setText(QStringLiteral("Esc ou um clique: fecha"));
    Scroll_->setFrameShape(QFrame::NoFrame);
    Scroll_->setWidgetResizable(true);
    Scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroll_->setWidget(Text_);
    Scroll_->viewport()->setAutoFillBackground(false);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(Margin, Margin, Margin, Margin);
    Layout->setSpacing(Margin);
    Layout->addWidget(Title_);
    Layout->addWidget(Scroll_, 1);
    Layout->addWidget(Keys_);
    hide();
}

QString RoomReport::Text() const { return Text_->text(); }

void RoomReport::Show(const QString& Title, const QString& Text, int LinePixels) {
    Title_->setText(Title);
    setAccessibleName(Title);
    Text_->setText(Text);
    Fit(LinePixels);
    Scroll_->verticalScrollBar()->setValue(0);
    show();
    raise();
    // A screen reader reads what has the keyboard.
    Scroll_->setFocus();
}

void RoomReport::Fit(int LinePixels) {
    LinePixels_ = LinePixels;
    const QFont Font = ReadoutFont(parentWidget()->font(), LinePixels);
    setFont(Font);
    QFont Bold = Font;
    Bold.setBold(true);
    Title_->setFont(Bold);
    Text_->setFont(Font);
    const QFontMetrics Metrics(Font);
    Scroll_->verticalScrollBar()->setSingleStep(Metrics.lineSpacing());
    // As wide as its longest line, where the view has the room, and as high as its lines then
    // wrap to; no more than the view less a margin all round, and scrolled beyond that.
    const QSize View = parentWidget()->size();
    const int Around = 2 * (Margin + frameWidth());
    const int Spacing = layout()->spacing();
    const int Widest =
        std::max({Metrics
                      .boundingRect(QRect(0, 0, 1 << 20, 1 << 20),
                                    Qt::AlignLeft | Qt::TextExpandTabs, Text_->text())
                      .width(),
                  QFontMetrics(Bold).horizontalAdvance(Title_->text()),
                  Metrics.horizontalAdvance(Keys_->text())});
    const int MostWidth = std::max(1, View.width() - 2 * Margin);
    const int MostHeight = std::max(1, View.height() - 2 * Margin);
    // A pixel more than the widest line: a line laid out exactly at its width may still wrap.
    int Width = std::min(MostWidth, Widest + 1 + Around);
    const auto HeightAt = [&](int TextWidth) {
        return Around + Title_->heightForWidth(TextWidth) + Keys_->heightForWidth(TextWidth) +
               2 * Spacing + Text_->heightForWidth(TextWidth);
    };
    int Height = HeightAt(Width - Around);
    if (Height > MostHeight) {
        // Scrolled: its bar takes a little of the width.
        const int Bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Scroll_);
        Width = std::min(MostWidth, Width + Bar);
        Height = MostHeight;
    }
    setGeometry((View.width() - Width) / 2, (View.height() - Height) / 2, Width, Height);
}

void RoomReport::TakeKey(const QKeyEvent& Key) {
    QScrollBar* Bar = Scroll_->verticalScrollBar();
    switch (Key.key()) {
    case Qt::Key_Up:
        Bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Down:
        Bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_PageUp:
        Bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        return;
    case Qt::Key_PageDown:
        Bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
    case Qt::Key_Home:
        Bar->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    case Qt::Key_End:
        Bar->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    // A modifier alone is the start of a key, not a key.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return;
    default:
        hide();
    }
}

void RoomReport::wheelEvent(QWheelEvent* Event) { Event->accept(); }

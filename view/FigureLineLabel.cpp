#include "view/FigureLineLabel.h"

#include "view/ReadoutFont.h"

#include <QFontMetrics>

namespace {

// Between the line and the window's edges, and between the line and the picture, in points.
constexpr int Margin = 4;

} // namespace

FigureLineLabel::FigureLineLabel(QWidget* Parent) : QLabel(Parent) {
    setObjectName(QStringLiteral("figuras-figura"));
    // A field's text never reaches it, but the line is read as it is written.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setMargin(Margin);
    // The window stays as narrow as a person makes it: the line then gets smaller.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAccessibleDescription(QStringLiteral("A figura desenhada e os seus pontos"));
    hide();
}

void FigureLineLabel::SetLine(const QString& Line) {
    if (Line == text() && isVisibleTo(parentWidget()) == !Line.isEmpty()) {
        return;
    }
    setText(Line);
    Fit();
    setVisible(!Line.isEmpty());
}

void FigureLineLabel::SetLineHeight(int LinePixels) {
    if (LinePixels == LinePixels_) {
        return;
    }
    LinePixels_ = LinePixels;
    Fit();
}

void FigureLineLabel::resizeEvent(QResizeEvent* Event) {
    QLabel::resizeEvent(Event);
    Fit();
}

void FigureLineLabel::Fit() {
    QFont Font = ReadoutFont(parentWidget()->font(), LinePixels_);
    // Its height is the full line's, whatever the width: the picture below does not move as the
    // line changes.
    setFixedHeight(QFontMetrics(Font).height() + 2 * Margin);
    const int Room = width() - 2 * Margin;
    while (Font.pixelSize() > 8 && QFontMetrics(Font).horizontalAdvance(text()) > Room) {
        Font.setPixelSize(Font.pixelSize() - 1);
    }
    if (Font != font()) {
        setFont(Font);
    }
}

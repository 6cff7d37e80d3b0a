#include "view/ReadoutFont.h"

#include <QFontMetrics>

QFont ReadoutFont(const QFont& Base, int LinePixels) {
    QFont Font = Base;
    if (LinePixels > 0) {
        // A line's height is the font's pixel size and a little more: the largest size whose
        // line still fits, and never less than the line asked for.
        int Size = LinePixels;
        Font.setPixelSize(Size);
        while (Size > 1 && QFontMetrics(Font).lineSpacing() > LinePixels) {
            Font.setPixelSize(--Size);
        }
        while (QFontMetrics(Font).lineSpacing() < LinePixels) {
            Font.setPixelSize(++Size);
        }
    }
    return Font;
}

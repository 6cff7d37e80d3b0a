#pragma once

#include <QLabel>

// The line above the room's picture that names the figure of the change shown and its points
// (see steps/FigureLine.h), at the size of the readout's lines, so that the back of the room reads
// what was drawn with what. It takes no room while there is no figure to name; a line too long for
// the window is set smaller rather than cut.
class FigureLineLabel : public QLabel {
public:
    explicit FigureLineLabel(QWidget* Parent);

    // The line, or no line where Line is empty.
    void SetLine(const QString& Line);
    // Each line LinePixels high, in the window's points.
    void SetLineHeight(int LinePixels);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The font at the line's height, or smaller where the line would not fit the width.
    void Fit();

    int LinePixels_ = 0;
};

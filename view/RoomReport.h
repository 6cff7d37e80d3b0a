#pragma once

#include <QFrame>

class QKeyEvent;
class QLabel;
class QScrollArea;

// A report shown in the view for the back of a room, over its picture, in the room's own size:
// what the check of the sides says, where the dialog shows a box. Its lines are a 28th of the
// window's height; where they are more than the view holds, they scroll (the wheel, ↑ ↓, Page Up,
// Page Down, Home, End). Any other key closes it; so does a click, which the view that shows it
// takes (see PictureView::eventFilter).
class RoomReport : public QFrame {
public:
    explicit RoomReport(QWidget* View);

    // Shows Text under the title Title, each line LinePixels high, in the middle of the view.
    void Show(const QString& Title, const QString& Text, int LinePixels);
    // Takes a key pressed in the room's window while it shows: it scrolls, or it closes.
    void TakeKey(const QKeyEvent& Key);
    // The view's size or the line's height changed: it fits the view again.
    void Fit(int LinePixels);
    // What is scrolled, and the text, for those who read it.
    QScrollArea* Scroll() const { return Scroll_; }
    QString Text() const;

    static constexpr int Margin = 8;

protected:
    // The wheel over it scrolls it, and never reaches the picture underneath.
    void wheelEvent(QWheelEvent* Event) override;

private:
    QLabel* Title_;
    QLabel* Text_;
    QLabel* Keys_;
    QScrollArea* Scroll_;
    int LinePixels_ = 0;
};

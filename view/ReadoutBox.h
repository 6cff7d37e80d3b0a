#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class QString;
class QWidget;

// The small box over the view that reads a pixel or a step, in the corner of the view across
// from what it reads, so that it never covers it. Made when first shown.
class ReadoutBox {
public:
    explicit ReadoutBox(QWidget* View) : View_(View) {}

    // Shows Text away from Avoid, a point of the view.
    void Show(const QString& Text, QPoint Avoid);
    // Each line of its text LinePixels high (in the view's points), or of the system's size at 0.
    void SetLineHeight(int LinePixels);
    int LineHeight() const { return LinePixels_; }
    void Hide();
    bool Shown() const;

    // Where a box of Size goes in a view of Size View, away from Avoid.
    static QPoint PlaceFor(QSize Size, QSize View, QPoint Avoid);

private:
    QSize SizeFor(const QString& Text);

    QWidget* View_;
    QLabel* Label_ = nullptr;
    int LinePixels_ = 0;
    // What the label adds around its text (its margin, frame and indent), in the font and at the
    // density it was taken for.
    QSize Around_;
    QFont AroundFont_;
    int AroundDpi_ = 0;
};

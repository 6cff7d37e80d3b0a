#pragma once

#include "support/CommandOracle.h"

#include "window/Form1.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class PictureView;

// What the replay's tests start from: each test on a window of its own, shown, and the view of
// its picture; and the gestures they draw, replay and read a change with. A test program of the
// replay derives from it and declares its own test functions.
class ReplayFixture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

protected:
    // Sets the figure and the points, and clicks "Desenha".
    void Draw(int Figure, const FieldTexts& Fields);
    // Opens the picture's menu with a right click and chooses the item.
    void Choose(const QString& Item);
    // A key to the control with the focus, as when the person types anywhere in the window.
    void Press(Qt::Key Key);
    // The replay shows exactly Expected, in its own picture and on the screen.
    void ShowsExactly(const QImage& Expected);
    // The steps shown at each tick until the end, and how long each one waited since the tick
    // before (in milliseconds); -1 if it did not get there.
    std::vector<int> ShownUntilTheEnd(std::vector<qint64>* Waits = nullptr);

    std::unique_ptr<TForm1> Form;
    PictureView* View = nullptr;
};

using Pixels = std::vector<QPoint>;

// The 44 pixel calls of the parallelogram (10, 10, 30, 14, 20), in the order the routine makes
// them, from the worked example: bottom run, top run, left side, right side.
Pixels WorkedParallelogram();

// The readout's lines: during a replay, the step, then how the replay goes, then its keys; a line
// counted from the end with -1. Empty while the readout is not shown.
QString ReadoutLine(PictureView* View, int Line);
QString ReadoutText(PictureView* View);

// The view following the replayed step, magnified: each step's cell kept in sight, by the keys and
// running, the view moving only when the step nears its edge, also along the picture's edges and
// in the room's window; a notice followed to its middle, a clear left where the view is, and a
// drag, the person looking elsewhere, that stops the following until the next replay.
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/ReplayFixture.h"
#include "support/ShippedFigures.h"
#include "support/ViewCheck.h"

#include "view/PictureView.h"
#include "view/ProjectorWindow.h"
#include "view/Replay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <string>
#include <utility>

class ReplayFollowTest : public ReplayFixture {
    Q_OBJECT

private Q_SLOTS:
    void the_view_follows_a_notice_to_its_middle();
    void the_view_keeps_the_step_in_sight_data();
    void the_view_keeps_the_step_in_sight();
    void a_drag_stops_the_following_until_the_next_replay();
    void what_keeps_and_what_stops_the_following_data();
    void what_keeps_and_what_stops_the_following();
    void a_clear_leaves_the_view_where_it_is();
    void the_view_moves_seldom_along_the_picture_s_edges_data();
    void the_view_moves_seldom_along_the_picture_s_edges();

private:
    // The replayed step's cell is whole on the screen.
    bool StepInSight() const;
};

bool ReplayFollowTest::StepInSight() const {
    const QRect Area = View->Replay()->StepArea();
    const int Cell = View->CellSize();
    return QRect(QPoint(), View->size() * View->devicePixelRatioF())
        .contains(QRect(Area.center() * Cell - View->Origin(), QSize(Cell, Cell)));
}

// Magnified 16x at the picture's far corner, the view goes to the notice's step so that its middle
// is in the middle of the view, not one of its corners.
void ReplayFollowTest::the_view_follows_a_notice_to_its_middle() {
    SKIP_UNLESS_SHIPPED(1);
    Draw(1, {"0", "0", "10", "10", "50"}); // the triangle: a notice
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(639, 479) / Ratio).toPoint(), 4);
    QCOMPARE(View->Factor(), 16);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    const QRect Area = View->Replay()->StepArea();
    QVERIFY(Area.width() > 40 && Area.height() > 2);
    const int Cell = View->CellSize();
    const QSize Device = View->size() * Ratio;
    const QPoint Middle = (View->Origin() + QPoint(Device.width() / 2, Device.height() / 2)) / Cell;
    QVERIFY2((Middle - Area.center()).manhattanLength() <= 2,
             qPrintable(QString("(%1, %2) in the middle of the view, the notice's (%3, %4)")
                            .arg(Middle.x())
                            .arg(Middle.y())
                            .arg(Area.center().x())
                            .arg(Area.center().y())));
}

void ReplayFollowTest::the_view_keeps_the_step_in_sight_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("figure");
    QTest::addColumn<FieldTexts>("fields");
    const FieldTexts Rectangle{"50", "30", "500", "400", "300"};    // 1,647 steps
    const FieldTexts Parallelogram{"20", "10", "620", "470", "80"}; // slanted sides, tall
    for (const auto& [Name, Notches] : {std::pair{"8x", 3}, {"16x", 4}, {"32x", 5}}) {
        QTest::newRow(qPrintable(QString("%1, rectangle").arg(Name))) << Notches << 0 << Rectangle;
        QTest::newRow(qPrintable(QString("%1, parallelogram").arg(Name)))
            << Notches << 3 << Parallelogram;
    }
}

// Magnified, the step's cell is inside the view at every step, by the keys and running, and the
// view moves only when the step nears its edge, not at every step.
void ReplayFollowTest::the_view_keeps_the_step_in_sight() {
    QFETCH(int, notches);
    QFETCH(int, figure);
    QFETCH(FieldTexts, fields);
    Draw(figure, fields);
    Wheel(View, QPoint(0, 0), notches); // about the top-left corner, away from most steps
    const QRect Screen(QPoint(), View->size() * View->devicePixelRatioF());
    const auto InSight = [&] {
        const QRect Area = View->Replay()->StepArea();
        const int Cell = View->CellSize();
        const QRect Shown(Area.center() * Cell - View->Origin(), QSize(Cell, Cell));
        return Area.isNull() || Screen.contains(Shown);
    };
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    const int Steps = View->Replay()->Steps();
    int Moves = 0;
    QPoint Origin = View->Origin();
    for (int Step = 1; Step <= Steps; ++Step) {
        Press(Qt::Key_Right);
        QVERIFY2(InSight(), qPrintable(QString("step %1 is out of sight").arg(Step)));
        Moves += View->Origin() != Origin;
        Origin = View->Origin();
    }
    QVERIFY2(Moves * 4 < Steps, qPrintable(QString("%1 moves in %2 steps").arg(Moves).arg(Steps)));
    Press(Qt::Key_Home);
    QVERIFY(InSight());
    Press(Qt::Key_End);
    QVERIFY(InSight());
    // Running, as fast as it goes; zooming on the way keeps the following.
    Press(Qt::Key_Home);
    for (int Times = 0; Times < 9; ++Times) {
        Press(Qt::Key_Plus);
    }
    Press(Qt::Key_Space);
    QVERIFY(!View->Replay()->Paused());
    QElapsedTimer Waited;
    Waited.start();
    bool Zoomed = false;
    while (!View->Replay()->AtEnd() && Waited.elapsed() < 10000) {
        QVERIFY2(
            InSight(),
            qPrintable(
                QString("step %1 is out of sight while running").arg(View->Replay()->Position())));
        if (!Zoomed && View->Replay()->Position() > Steps / 2) {
            Wheel(View, QPoint(0, 0), notches == 5 ? -1 : 1);
            QVERIFY2(InSight(), "the step is out of sight after a zoom");
            Zoomed = true;
        }
        QTest::qWait(2);
    }
    QVERIFY(Zoomed);
    QVERIFY(View->Replay()->AtEnd());
    QVERIFY(InSight());
}

// A drag is the person looking elsewhere: the view stays where it was dragged, step after step,
// until the next replay, which follows again.
void ReplayFollowTest::a_drag_stops_the_following_until_the_next_replay() {
    Draw(0, {"50", "30", "500", "400", "300"});
    Wheel(View, QPoint(320, 240), 4); // 16x about the middle, far from every step
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    QVERIFY(StepInSight());
    Drag(View, QPoint(300, 200), QPoint(250, 150));
    const QPoint Dragged = View->Origin();
    for (int Step = 0; Step < 300; ++Step) {
        Press(Qt::Key_Right);
    }
    QCOMPARE(View->Origin(), Dragged);
    QVERIFY(!StepInSight());
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    for (int Step = 0; Step < 300; ++Step) {
        Press(Qt::Key_Right);
        QVERIFY(StepInSight());
    }
}

void ReplayFollowTest::what_keeps_and_what_stops_the_following_data() {
    QTest::addColumn<int>("gesture");
    QTest::addColumn<bool>("follows");
    QTest::newRow("a click that does not move") << 0 << true;
    QTest::newRow("a zoom after a drag") << 1 << false;
    QTest::newRow("a zoom alone") << 2 << true;
}

// At 16x about the middle, far from every step of the large rectangle: after the gesture, three
// hundred steps on, the view keeps each in sight, or stays where the person put it.
void ReplayFollowTest::what_keeps_and_what_stops_the_following() {
    QFETCH(int, gesture);
    QFETCH(bool, follows);
    Draw(0, {"50", "30", "500", "400", "300"});
    Wheel(View, QPoint(320, 240), 4);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    QVERIFY(StepInSight());
    const qreal Ratio = View->devicePixelRatioF();
    const auto Under = [&](QPoint At) { return View->PixelAt((QPointF(At) * Ratio).toPoint()); };
    switch (gesture) {
    case 0: {
        // As a hand clicks: the pointer reported where it already is, between press and release.
        QTest::mousePress(View, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QMouseEvent Still(QEvent::MouseMove, QPointF(300, 200),
                          QPointF(View->mapToGlobal(QPoint(300, 200))), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View, &Still);
        QTest::mouseRelease(View, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        break;
    }
    case 1: {
        // The view taken along the bottom row away from the step, then a notch out about the
        // pointer: the column under it stays (the row may not: the picture's bottom edge stops
        // the view), and the view does not go back to the step.
        Drag(View, QPoint(600, 240), QPoint(40, 240));
        Drag(View, QPoint(600, 240), QPoint(40, 240));
        const int Column = Under(QPoint(320, 240)).x();
        Wheel(View, QPoint(320, 240), -1);
        QCOMPARE(Under(QPoint(320, 240)).x(), Column);
        break;
    }
    case 2:
        Wheel(View, QPoint(100, 100), -1);
        break;
    }
    QVERIFY(View->Replay());
    const QPoint Left = View->Origin();
    bool AllInSight = true;
    for (int Step = 0; Step < 300; ++Step) {
        Press(Qt::Key_Right);
        AllInSight = AllInSight && StepInSight();
    }
    QCOMPARE(AllInSight, follows);
    if (!follows) {
        QCOMPARE(View->Origin(), Left);
    }
}

// A step that changes the whole picture, the clear under "Apaga Imagem", is nowhere to go to: the
// view stays where it is, and follows the figure's first pixel after it.
void ReplayFollowTest::a_clear_leaves_the_view_where_it_is() {
    ClickOption(Form->RadioButton2);
    Draw(0, {"50", "30", "500", "400", "300"});
    Wheel(View, QPoint(20, 20), 4); // 16x, the view at the picture's top-left corner
    const QPoint Before = View->Origin();
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    QCOMPARE(View->Replay()->StepArea(), QRect(0, 0, 640, 480));
    QCOMPARE(View->Origin(), Before);
    Press(Qt::Key_Right);
    const int Cell = View->CellSize();
    QVERIFY(QRect(QPoint(), View->size() * View->devicePixelRatioF())
                .contains(QRect(QPoint(50, 449) * Cell - View->Origin(), QSize(Cell, Cell))));
}

void ReplayFollowTest::the_view_moves_seldom_along_the_picture_s_edges_data() {
    QTest::addColumn<bool>("room");
    QTest::addColumn<FieldTexts>("fields");
    for (const bool Room : {false, true}) {
        const char* Where = Room ? "in the room's window" : "in the dialog";
        QTest::addRow("its base on the bottom row, %s", Where)
            << Room << FieldTexts{"50", "0", "500", "400", "300"};
        QTest::addRow("its top on the top row, %s", Where)
            << Room << FieldTexts{"50", "80", "500", "479", "300"};
        QTest::addRow("its left side on the left column, %s", Where)
            << Room << FieldTexts{"0", "30", "500", "400", "300"};
        QTest::addRow("its right side on the right column, %s", Where)
            << Room << FieldTexts{"50", "30", "639", "400", "300"};
        QTest::addRow("in the four corners, %s", Where)
            << Room << FieldTexts{"0", "0", "639", "479", "300"};
    }
}

// At 8x, a rectangle with a side on the picture's edge replayed step by step: the view keeps each
// step in sight, and moves only when a step nears the edge of the view it goes towards, so once
// every few dozen steps of a side, not at every step along the edge that stops the view.
void ReplayFollowTest::the_view_moves_seldom_along_the_picture_s_edges() {
    QFETCH(bool, room);
    QFETCH(FieldTexts, fields);
    Draw(0, fields);
    PictureView* Shown = View;
    if (room) {
        Press(Qt::Key_F11);
        QVERIFY(ProjectorOf(View));
        QVERIFY(QTest::qWaitForWindowExposed(ProjectorOf(View)));
        Shown = ProjectorOf(View)->View();
        QTest::keyClick(Shown, Qt::Key_0, Qt::ControlModifier);
    }
    Wheel(Shown, QPoint(100, 100), 3);
    QCOMPARE(Shown->Factor(), 8);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    const int Steps = View->Replay()->Steps();
    const int Cell = Shown->CellSize();
    const QRect Screen(QPoint(), Shown->size() * Shown->devicePixelRatioF());
    int Moves = 0;
    QPoint Origin = Shown->Origin();
    for (int Step = 1; Step <= Steps; ++Step) {
        Press(Qt::Key_Right);
        const QRect Area = View->Replay()->StepArea();
        QVERIFY2(Screen.contains(QRect(Area.topLeft() * Cell - Shown->Origin(), QSize(Cell, Cell))),
                 qPrintable(QString("step %1 is out of sight").arg(Step)));
        Moves += Shown->Origin() != Origin;
        Origin = Shown->Origin();
    }
    // Along a side, once each time the step has gone from the view's middle to its margin, three
    // eighths of the view; and a jump to each side's start and to each corner's mark. Along the
    // edge, before, the view moved at every step.
    const int Width = std::stoi(fields[2]) - std::stoi(fields[0]) + 1;
    const int Height = std::stoi(fields[3]) - std::stoi(fields[1]) + 1;
    const auto Along = [&](int Cells, int Side) {
        return static_cast<int>(std::ceil(Cells * Cell / (3.0 * Side / 8))) + 1;
    };
    const int Allowed = 2 * Along(Width, Screen.width()) + 2 * Along(Height, Screen.height()) + 6;
    QVERIFY2(
        Moves <= Allowed,
        qPrintable(QString("%1 moves in %2 steps, %3 at most").arg(Moves).arg(Steps).arg(Allowed)));
}

QTEST_MAIN(ReplayFollowTest)
#include "ReplayFollowTest.moc"

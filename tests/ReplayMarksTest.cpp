// What is drawn over a replayed step, and from which magnification: the marker's ring round the
// step's pixel, the two pixels the rule chooses between outlined (the one it takes whole, the
// other in dashes), the side's ideal line and the midpoint the rule looks at next. How the marks
// keep clear of one another at each density, in the dialog and in the room's window, is
// StepMarksTest's.
#include "support/Gestures.h"
#include "support/ReplayFixture.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "view/PictureView.h"
#include "view/Replay.h"

#include <QImage>
#include <QLine>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

class ReplayMarksTest : public ReplayFixture {
    Q_OBJECT

private Q_SLOTS:
    void the_two_pixels_the_rule_chooses_between_are_outlined_data();
    void the_two_pixels_the_rule_chooses_between_are_outlined();
    void zoom_and_pan_work_during_a_replay();
    void a_side_with_an_end_outside_the_picture_has_no_line_data();
    void a_side_with_an_end_outside_the_picture_has_no_line();
    void the_marker_rings_the_step_s_pixel_data();
    void the_marker_rings_the_step_s_pixel();
    void the_step_s_ideal_line_and_midpoint_are_drawn_over_it_data();
    void the_step_s_ideal_line_and_midpoint_are_drawn_over_it();
    void on_a_steep_side_the_line_the_midpoint_and_the_two_pixels_data();
    void on_a_steep_side_the_line_the_midpoint_and_the_two_pixels();

private:
    // The worked parallelogram magnified by Notches of the wheel about it, replayed, paused at its
    // 24th step.
    void ShowWorkedStep24(int Notches);
};

void ReplayMarksTest::ShowWorkedStep24(int Notches) {
    Draw(3, {"10", "10", "30", "14", "20"});
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(15, 467) / Ratio).toPoint(), Notches);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    for (int Step = 0; Step < 24; ++Step) {
        Press(Qt::Key_Right);
    }
}

void ReplayMarksTest::the_two_pixels_the_rule_chooses_between_are_outlined_data() {
    QTest::addColumn<int>("notches");
    QTest::newRow("4x: not yet") << 2;
    QTest::newRow("8x") << 3;
    QTest::newRow("16x") << 4;
}

// At the worked parallelogram's 24th step, (11, 469) on its left side, the rule chooses next
// between (12, 469), which keeps the row, and (12, 468), a row up, which it takes (p = 6 > 0):
// the one it takes is outlined whole, the other in dashes.
void ReplayMarksTest::the_two_pixels_the_rule_chooses_between_are_outlined() {
    QFETCH(int, notches);
    ShowWorkedStep24(notches);
    const QImage Screen = View->grab().toImage();
    const int Cell = View->CellSize();
    const auto Orange = [&](QPoint At) {
        return (Screen.pixel(At) & 0xFFFFFF) == (PictureView::ChoiceColour & 0xFFFFFF);
    };
    // The box the orange takes inside a cell: its outline, which stands off the sides that face
    // the step's cell and the other pixel, where the marker's ring and the midpoint go.
    const auto Box = [&](QPoint Pixel) {
        const QPoint Corner = QPoint(Pixel.x() * Cell, Pixel.y() * Cell) - View->Origin();
        QRect Around;
        for (int Y = 0; Y < Cell; ++Y) {
            for (int X = 0; X < Cell; ++X) {
                if (Orange(Corner + QPoint(X, Y))) {
                    Around |= QRect(Corner + QPoint(X, Y), QSize(1, 1));
                }
            }
        }
        return Around;
    };
    const auto Edge = [&](QPoint Pixel) {
        // The orange share of the outermost device pixels of the box's top and right edges.
        const QRect Around = Box(Pixel);
        int Lined = 0, All = 0;
        for (int I = 0; I < Around.width(); ++I) {
            ++All;
            Lined += Orange(QPoint(Around.left() + I, Around.top()));
        }
        for (int I = 0; I < Around.height(); ++I) {
            ++All;
            Lined += Orange(QPoint(Around.right(), Around.top() + I));
        }
        return All == 0 ? 0.0 : static_cast<double>(Lined) / All;
    };
    const double Chosen = Edge({12, 468});
    const double Other = Edge({12, 469});
    if (View->Factor() < 8) {
        QVERIFY2(Chosen < 0.2 && Other < 0.2, qPrintable(QString("%1 %2").arg(Chosen).arg(Other)));
        return;
    }
    // Whole, drawn over the ideal line.
    QVERIFY2(Chosen > 0.99, qPrintable(QString::number(Chosen)));
    QVERIFY2(Other > 0.3 && Other < 0.7, qPrintable(QString::number(Other)));
    // Dashes, not dots: along the other's bottom edge, away from the line and the midpoint, each
    // dash and each gap but the last, which the box's end may cut, two device pixels or more.
    {
        const QRect Around = Box({12, 469});
        std::vector<int> Runs{1};
        const auto Dashed = [&](int I) {
            return Orange(QPoint(Around.left() + I, Around.bottom()));
        };
        QVERIFY(Dashed(0));
        for (int I = 1; I < Around.width(); ++I) {
            if (Dashed(I) == Dashed(I - 1)) {
                ++Runs.back();
            } else {
                Runs.push_back(1);
            }
        }
        Runs.pop_back();
        QVERIFY(!Runs.empty());
        for (const int Run : Runs) {
            QVERIFY2(Run >= 2, qPrintable(QString::number(Run)));
        }
    }
    // Inside the chosen one, past its outline, the pixel as it is still shows: not set yet.
    const QPoint Middle = QPoint(12 * Cell + Cell / 4, 468 * Cell + Cell / 4) - View->Origin();
    QCOMPARE(Screen.pixel(Middle), qRgb(255, 255, 255));
}

void ReplayMarksTest::zoom_and_pan_work_during_a_replay() {
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Wheel(View, QPoint(15, 467), 3); // 8x, about the parallelogram
    QCOMPARE(View->Factor(), 8);
    const Pixels Calls = WorkedParallelogram();
    QImage Expected(Form->Image1->Canvas->Bitmap().size(), QImage::Format_RGB32);
    Expected.fill(Qt::white);
    for (std::size_t K = 0; K < 12; ++K) {
        Press(Qt::Key_Right);
        Expected.setPixel(Calls[K], 0xFF0000FF);
    }
    ShowsExactly(Expected);
    // At 8x the marker outlines the cell: white right by it, then the marker's colour, each as
    // wide as the screen pixels of a picture pixel at the real size.
    const int Size = View->CellSize();
    const int Ring = Size / 8;
    const QRect Cell(Calls[11].x() * Size - View->Origin().x(),
                     Calls[11].y() * Size - View->Origin().y(), Size, Size);
    const QImage Screen = View->grab().toImage();
    QCOMPARE(Screen.pixel(Cell.left() - Ring, Cell.center().y()), qRgb(255, 255, 255));
    QCOMPARE(Screen.pixel(Cell.left() - Ring - 1, Cell.center().y()), PictureView::MarkerColour);
    QCOMPARE(Screen.pixel(Cell.center()), qRgb(0, 0, 255)); // its own colour still shows

    Drag(View, QPoint(300, 200), QPoint(250, 150));
    ShowsExactly(Expected);
    Press(Qt::Key_Left);
    Expected.setPixel(Calls[11], 0xFFFFFFFF);
    ShowsExactly(Expected);
    QCOMPARE(View->Replay()->Position(), 11);
}

void ReplayMarksTest::a_side_with_an_end_outside_the_picture_has_no_line_data() {
    QTest::addColumn<QLine>("ends");
    QTest::addColumn<bool>("line");
    QTest::newRow("within the picture") << QLine(10, 469, 13, 469) << true;
    QTest::newRow("past its right edge") << QLine(10, 469, 700, 469) << false;
    QTest::newRow("above its top") << QLine(10, 469, 13, -5) << false;
}

// A side declared with an end the picture has not: replayed at 16x, its steps show no ideal line,
// as there is no segment of the picture to show.
void ReplayMarksTest::a_side_with_an_end_outside_the_picture_has_no_line() {
    QFETCH(QLine, ends);
    QFETCH(bool, line);
    TCanvas* Canvas = Form->Image1->Canvas;
    CallEventHandler(
        [&](TObject*) {
            Canvas->BeginSide({ends.x1(), ends.y1(), ends.x2(), ends.y2()}, "lado");
            for (int X = 10; X < 14; ++X) {
                Canvas->SetPixel(X, 469, clGreen);
            }
        },
        nullptr);
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(12, 469) / Ratio).toPoint(), 4);
    QCOMPARE(View->Factor(), 16);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    for (int Step = 1; Step <= 4; ++Step) {
        Press(Qt::Key_Right);
        QCOMPARE(View->Replay()->Position(), Step);
        const QImage Screen = View->grab().toImage();
        int Lined = 0;
        for (int Y = 0; Y < Screen.height(); ++Y) {
            for (int X = 0; X < Screen.width(); ++X) {
                Lined += (Screen.pixel(X, Y) & 0xFFFFFF) == (PictureView::LineColour & 0xFFFFFF);
            }
        }
        QVERIFY2(line ? Lined > 0 : Lined == 0, qPrintable(QString::number(Lined)));
    }
}

void ReplayMarksTest::the_marker_rings_the_step_s_pixel_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("reach");
    // Too small to outline at the real size, a pixel is ringed a few pixels away, its neighbours
    // left to be seen, white then twice as wide magenta; from 8x its cell is outlined, within a
    // quarter of the cells beside it: white, then magenta as wide.
    QTest::newRow("real size") << 0 << 3 << 3;
    QTest::newRow("8x") << 3 << 0 << 2;
}

// Outward from each side: white as wide as a pixel at the real size, then the marker's colour
// twice as wide.
void ReplayMarksTest::the_marker_rings_the_step_s_pixel() {
    QFETCH(int, notches);
    QFETCH(int, gap);
    QFETCH(int, reach);
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Wheel(View, QPoint(15, 467), notches);
    for (int K = 0; K < 12; ++K) {
        Press(Qt::Key_Right);
    }
    const int Scale = std::max(1, static_cast<int>(View->devicePixelRatioF()));
    const int Size = View->CellSize();
    const QPoint Pixel = WorkedParallelogram()[11];
    const QRect Inside = QRect(Pixel * Size - View->Origin(), QSize(Size, Size))
                             .adjusted(-gap * Scale, -gap * Scale, gap * Scale, gap * Scale);
    const QImage Screen = View->grab().toImage();
    const auto Outward = [&](QPoint Edge, QPoint Step) {
        for (int D = 1; D <= reach * Scale; ++D) {
            const QRgb Expected = D <= Scale ? qRgb(255, 255, 255) : PictureView::MarkerColour;
            QCOMPARE(Screen.pixel(Edge + Step * D) & 0xFFFFFF, Expected & 0xFFFFFF);
        }
    };
    const QPoint Middle = Inside.center();
    Outward(QPoint(Inside.left(), Middle.y()), QPoint(-1, 0));
    Outward(QPoint(Inside.right(), Middle.y()), QPoint(1, 0));
    Outward(QPoint(Middle.x(), Inside.top()), QPoint(0, -1));
    Outward(QPoint(Middle.x(), Inside.bottom()), QPoint(0, 1));
}

void ReplayMarksTest::the_step_s_ideal_line_and_midpoint_are_drawn_over_it_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("midpoint");
    QTest::newRow("2x: neither") << 1 << false << false;
    QTest::newRow("4x: the line") << 2 << true << false;
    QTest::newRow("8x: both") << 3 << true << true;
    QTest::newRow("16x: both") << 4 << true << true;
}

// The worked parallelogram's 24th step, the second pixel of its left side (11, 469): its ideal
// segment runs from the middle of (10, 469) to the middle of (20, 465), and the rule looks next
// at the midpoint between (12, 469) and (12, 468).
void ReplayMarksTest::the_step_s_ideal_line_and_midpoint_are_drawn_over_it() {
    QFETCH(int, notches);
    QFETCH(bool, line);
    QFETCH(bool, midpoint);
    ShowWorkedStep24(notches);
    const QImage Screen = View->grab().toImage();
    const double Cell = View->CellSize();
    const auto At = [&](QPointF Pixel) {
        return QPoint(static_cast<int>(std::floor((Pixel.x() + 0.5) * Cell - View->Origin().x())),
                      static_cast<int>(std::floor((Pixel.y() + 0.5) * Cell - View->Origin().y())));
    };
    const auto Coloured = [&](QPoint Point, int Reach, QRgb Colour) {
        int Count = 0;
        for (int Y = Point.y() - Reach; Y <= Point.y() + Reach; ++Y) {
            for (int X = Point.x() - Reach; X <= Point.x() + Reach; ++X) {
                Count += Screen.rect().contains(X, Y) &&
                         (Screen.pixel(X, Y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
            }
        }
        return Count;
    };
    const auto Lined = [&](QPoint Point, int Reach) {
        return Coloured(Point, Reach, PictureView::LineColour);
    };
    // Along the segment, a point of the line within a device pixel of each point of it.
    for (const double T : {0.1, 0.3, 0.45, 0.7, 0.9}) {
        const QPoint On = At(QPointF(10 + 10 * T, 469 - 4 * T));
        QCOMPARE(Lined(On, 1) > 0, line);
    }
    // The midpoint: a square of a colour of its own, none of it without one.
    const int Marked = Coloured(At(QPointF(12, 468.5)), 3, PictureView::MidpointColour);
    QVERIFY2(midpoint ? Marked >= 4 : Marked == 0, qPrintable(QString::number(Marked)));
    // The top's line is drawn at its step, and the slanted side's no longer.
    for (int Step = 24; Step > 12; --Step) {
        Press(Qt::Key_Left);
    }
    const QImage Top = View->grab().toImage();
    if (line) {
        const QPoint Middle = At(QPointF(25, 465));
        QCOMPARE(Top.pixel(Middle) & 0xFFFFFF, PictureView::LineColour & 0xFFFFFF);
    }
    const QPoint Off = At(QPointF(15, 467));
    QVERIFY((Top.pixel(Off) & 0xFFFFFF) != (PictureView::LineColour & 0xFFFFFF));
}

void ReplayMarksTest::on_a_steep_side_the_line_the_midpoint_and_the_two_pixels_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QPoint>("keeps");
    QTest::addColumn<QPoint>("moves");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("movesNext");
    QTest::addColumn<bool>("guessing");
    // The parallelogram (0, 0, 6, 6, 3): its left side, Dx 3 and Dy 6, runs a row at a time up
    // from (0, 479), its values 0, 6, 0, 6, 0, 6, to (2, 474); the top owns (3, 473).
    QTest::newRow("(0, 478), p = 6: on a column")
        << 10 << QPoint(0, 477) << QPoint(1, 477) << true << true << false;
    QTest::newRow("(1, 477), p = 0: it stays")
        << 11 << QPoint(1, 476) << QPoint(2, 476) << true << false << false;
    QTest::newRow("(2, 474), the side's last: nothing next")
        << 14 << QPoint(2, 473) << QPoint(3, 473) << false << false << false;
    // Asked, the rule's choice is not shown, whichever it is: both in dashes.
    QTest::newRow("guessing, asked at (0, 479), p = 0")
        << 9 << QPoint(0, 478) << QPoint(1, 478) << true << false << true;
    QTest::newRow("guessing, asked at (0, 478), p = 6")
        << 10 << QPoint(0, 477) << QPoint(1, 477) << true << true << true;
}

// At 8x, the midpoint between the two pixels the rule chooses between on the next row, half a
// column towards the side's far end from the one that keeps the column, and the two outlined;
// past the side's last pixel, neither, though the line still runs on to the corner. Guessing, at
// a question, the midpoint is shown, and the two alike.
void ReplayMarksTest::on_a_steep_side_the_line_the_midpoint_and_the_two_pixels() {
    QFETCH(int, step);
    QFETCH(QPoint, keeps);
    QFETCH(QPoint, moves);
    QFETCH(bool, next);
    QFETCH(bool, movesNext);
    QFETCH(bool, guessing);
    Draw(3, {"0", "0", "6", "6", "3"});
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(2, 476) / Ratio).toPoint(), 3);
    QCOMPARE(View->Factor(), 8);
    if (guessing) {
        // Each question before the step answered, whatever the answer.
        QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
        for (;;) {
            QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 5000);
            if (View->Replay()->Position() == step) {
                break;
            }
            Press(Qt::Key_1);
        }
    } else {
        Press(Qt::Key_F5);
        Press(Qt::Key_Space);
        for (int Step = 0; Step < step; ++Step) {
            Press(Qt::Key_Right);
        }
    }
    QCOMPARE(View->Replay()->Position(), step);
    const QImage Screen = View->grab().toImage();
    const int Cell = View->CellSize();
    const auto At = [&](QPointF Pixel) {
        return QPoint(static_cast<int>(std::floor((Pixel.x() + 0.5) * Cell - View->Origin().x())),
                      static_cast<int>(std::floor((Pixel.y() + 0.5) * Cell - View->Origin().y())));
    };
    const auto Is = [&](QPoint Point, QRgb Colour) {
        return Screen.rect().contains(Point) &&
               (Screen.pixel(Point) & 0xFFFFFF) == (Colour & 0xFFFFFF);
    };
    const auto Lined = [&](QPoint Point, int Reach) {
        int Count = 0;
        for (int Y = Point.y() - Reach; Y <= Point.y() + Reach; ++Y) {
            for (int X = Point.x() - Reach; X <= Point.x() + Reach; ++X) {
                Count += Is(QPoint(X, Y), PictureView::LineColour);
            }
        }
        return Count;
    };
    // The orange share of the outermost device pixels, all round, of the box the orange takes in
    // a cell (its outline stands off the sides facing the step's cell and the other pixel, where
    // the ring and the midpoint go); and whether all of them are orange.
    struct Outline {
        double Share;
        bool Whole;
    };
    const auto Edge = [&](QPoint Pixel) {
        const QPoint Corner = QPoint(Pixel.x() * Cell, Pixel.y() * Cell) - View->Origin();
        QRect Box;
        for (int Y = 0; Y < Cell; ++Y) {
            for (int X = 0; X < Cell; ++X) {
                if (Is(Corner + QPoint(X, Y), PictureView::ChoiceColour)) {
                    Box |= QRect(Corner + QPoint(X, Y), QSize(1, 1));
                }
            }
        }
        if (Box.isEmpty()) {
            return Outline{0, false};
        }
        int Outlined = 0, All = 0;
        for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
            for (int X = Box.left(); X <= Box.right(); ++X) {
                if (Y == Box.top() || Y == Box.bottom() || X == Box.left() || X == Box.right()) {
                    ++All;
                    Outlined += Is(QPoint(X, Y), PictureView::ChoiceColour);
                }
            }
        }
        return Outline{static_cast<double>(Outlined) / All, Outlined == All};
    };
    // The side's segment, from the middle of (0, 479) to the middle of (3, 473), but under the
    // marks about the step, which are drawn over it.
    for (const double T : {0.1, 0.3, 0.7, 0.9}) {
        const QPointF On(3 * T, 479 - 6 * T);
        const QPoint Pixel(static_cast<int>(std::lround(On.x())),
                           static_cast<int>(std::lround(On.y())));
        const auto Near = [&](QPoint Other) {
            return std::abs(Pixel.x() - Other.x()) <= 1 && std::abs(Pixel.y() - Other.y()) <= 1;
        };
        if (!(next && (Near(keeps) || Near(moves)))) {
            QVERIFY(Lined(At(On), 1) > 0);
        }
    }
    const QPointF Midpoint(keeps.x() + 0.5, keeps.y());
    int Marked = 0;
    for (int Y = -3; Y <= 3; ++Y) {
        for (int X = -3; X <= 3; ++X) {
            Marked += Is(At(Midpoint) + QPoint(X, Y), PictureView::MidpointColour);
        }
    }
    const Outline Chosen = Edge(movesNext ? moves : keeps);
    const Outline Other = Edge(movesNext ? keeps : moves);
    const QString Seen =
        QString("midpoint %1, outlines %2 %3").arg(Marked).arg(Chosen.Share).arg(Other.Share);
    if (!next) {
        QVERIFY2(Marked == 0 && Chosen.Share == 0 && Other.Share == 0, qPrintable(Seen));
        return;
    }
    QVERIFY2(Marked >= 4, qPrintable(Seen));
    if (guessing) {
        for (const Outline& Each : {Chosen, Other}) {
            QVERIFY2(!Each.Whole && Each.Share > 0.3 && Each.Share < 0.7, qPrintable(Seen));
        }
        return;
    }
    QVERIFY2(Chosen.Whole, qPrintable(Seen));
    QVERIFY2(!Other.Whole && Other.Share > 0.3 && Other.Share < 0.7, qPrintable(Seen));
}

QTEST_MAIN(ReplayMarksTest)
#include "ReplayMarksTest.moc"

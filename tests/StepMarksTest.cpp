// The marks of a replayed step as the screen shows them, at 8x and 16x, in the dialog and in the
// room's window 1,080 high: the ring round the step's cell, the outlines of the two pixels the
// rule chooses between and the square at the midpoint between them, each whole and clear of the
// others; and at 4x an ideal line thin enough for a steep side's pixels to show beside it. What
// each cell covers on the screen is worked out here, from the density, the factor and the view's
// corner; what is seen there is read back from the screen.
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"
#include "view/Replay.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr QRgb White = 0xFFFFFF;

QRgb Rgb(QRgb Colour) { return Colour & 0xFFFFFF; }

// What one replayed step shows on one screen, and where its cells are.
struct Seen {
    QImage Screen;
    int Cell = 0;
    QPoint Origin;

    // The device pixels the cell of Pixel covers.
    QRect CellOf(QPoint Pixel) const { return QRect(Pixel * Cell - Origin, QSize(Cell, Cell)); }
    bool Is(QPoint At, QRgb Colour) const {
        return Screen.rect().contains(At) && Rgb(Screen.pixel(At)) == Rgb(Colour);
    }
};

// An outline read back from the screen: the box round the choice colour in a cell, how wide the
// outline is, and what is wrong with it.
struct Outline {
    QRect Box;
    int Width = 0;
    QString Wrong;
};

// The outline inside Cell: solid, every pixel within its width of its box in the choice colour,
// and inside that the cell's own content; or dashed, dashes and gaps along each side at least two
// device pixels long (but each side's last), every dash as wide across as the narrowest.
Outline OutlineIn(const Seen& View, QRect Cell, bool Solid) {
    Outline Found;
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y) {
        for (int X = Cell.left(); X <= Cell.right(); ++X) {
            if (View.Is({X, Y}, PictureView::ChoiceColour)) {
                Found.Box |= QRect(X, Y, 1, 1);
            }
        }
    }
    const QRect Box = Found.Box;
    if (Box.width() < Cell.width() / 2 || Box.height() < Cell.height() / 2) {
        Found.Wrong = QString("an outline of %1 x %2 in a cell of %3")
                          .arg(Box.width())
                          .arg(Box.height())
                          .arg(Cell.width());
        return Found;
    }
    // Going round the box: each side's outermost device pixels, and the way inward from them.
    struct Side {
        QPoint From, Along, Inward;
        int Length;
    };
    const Side Sides[] = {
        {Box.topLeft(), {1, 0}, {0, 1}, Box.width()},
        {Box.bottomLeft(), {1, 0}, {0, -1}, Box.width()},
        {Box.topLeft(), {0, 1}, {1, 0}, Box.height()},
        {Box.topRight(), {0, 1}, {-1, 0}, Box.height()},
    };
    const auto Inward = [&](QPoint At, QPoint Step) {
        int Run = 0;
        while (Box.contains(At) && View.Is(At, PictureView::ChoiceColour)) {
            ++Run;
            At += Step;
        }
        return Run;
    };
    if (Solid) {
        Found.Width = Box.width();
        for (const Side& Each : Sides) {
            Found.Width = std::min(Found.Width,
                                   Inward(Each.From + Each.Along * (Each.Length / 2), Each.Inward));
        }
        const QRect Hole = Box.adjusted(Found.Width, Found.Width, -Found.Width, -Found.Width);
        for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
            for (int X = Box.left(); X <= Box.right(); ++X) {
                if (View.Is({X, Y}, PictureView::ChoiceColour) == Hole.contains(X, Y)) {
                    Found.Wrong = QString("(%1, %2) of an outline %3 wide %4")
                                      .arg(X - Cell.left())
                                      .arg(Y - Cell.top())
                                      .arg(Found.Width)
                                      .arg(Hole.contains(X, Y) ? "is in its colour inside it"
                                                               : "is not in its colour");
                    return Found;
                }
            }
        }
        if (Hole.isEmpty()) {
            Found.Wrong = QString("no room inside an outline %1 wide").arg(Found.Width);
        }
        return Found;
    }
    Found.Width = Cell.width();
    int Lined = 0, All = 0;
    for (const Side& Each : Sides) {
        for (int K = 0; K < Each.Length; ++K) {
            const QPoint At = Each.From + Each.Along * K;
            const bool Dash = View.Is(At, PictureView::ChoiceColour);
            ++All;
            Lined += Dash;
            if (Dash) {
                Found.Width = std::min(Found.Width, Inward(At, Each.Inward));
            }
        }
    }
    for (const Side& Each : Sides) {
        // Between the sides across, whose outlines its ends are.
        std::vector<int> Runs;
        for (int K = Found.Width; K < Each.Length - Found.Width; ++K) {
            const bool Dash = View.Is(Each.From + Each.Along * K, PictureView::ChoiceColour);
            if (K == Found.Width ||
                Dash != View.Is(Each.From + Each.Along * (K - 1), PictureView::ChoiceColour)) {
                Runs.push_back(0);
            }
            ++Runs.back();
        }
        // The first and the last may be cut short by the side's ends.
        for (std::size_t K = 1; K + 1 < Runs.size(); ++K) {
            if (Runs[K] < 2) {
                Found.Wrong = QString("a dash or a gap %1 long").arg(Runs[K]);
            }
        }
    }
    if (Lined * 10 < All * 3 || Lined * 10 > All * 7) {
        Found.Wrong = QString("%1 of %2 round the outline in its colour").arg(Lined).arg(All);
    }
    // Nothing else drawn over a dash: no ring, no midpoint inside the outline's box.
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
        for (int X = Box.left(); X <= Box.right(); ++X) {
            if (View.Is({X, Y}, PictureView::MarkerColour) ||
                View.Is({X, Y}, PictureView::MidpointColour)) {
                Found.Wrong = QString("(%1, %2) inside the outline is the ring's or the midpoint's")
                                  .arg(X - Cell.left())
                                  .arg(Y - Cell.top());
            }
        }
    }
    return Found;
}

// Outward from each side of the step's cell, at every device pixel along it: white next to the
// cell, then the marker's colour, at least one device pixel each, and then the neighbour's own
// cell again within a third of it, so that most of it shows. Where the ideal line crosses the
// ring it may cover it, but the ring is seen along a quarter of each side at least.
QString RingWrong(const Seen& View, QRect Step) {
    const int Reach = View.Cell / 3;
    struct Side {
        QPoint From, Along, Outward;
        int Length;
    };
    const Side Sides[] = {
        {Step.topLeft() - QPoint(1, 0), {0, 1}, {-1, 0}, Step.height()},
        {Step.topRight() + QPoint(1, 0), {0, 1}, {1, 0}, Step.height()},
        {Step.topLeft() - QPoint(0, 1), {1, 0}, {0, -1}, Step.width()},
        {Step.bottomLeft() + QPoint(0, 1), {1, 0}, {0, 1}, Step.width()},
    };
    for (const Side& Each : Sides) {
        int Crossed = 0;
        for (int K = 0; K < Each.Length; ++K) {
            const QPoint Start = Each.From + Each.Along * K;
            std::vector<QRgb> Out;
            for (int D = 0; D <= Reach; ++D) {
                Out.push_back(Rgb(View.Screen.pixel(Start + Each.Outward * D)));
            }
            if (std::count(Out.begin(), Out.end(), Rgb(PictureView::LineColour)) > 0) {
                ++Crossed;
                continue;
            }
            const auto Colour =
                std::find_if(Out.begin(), Out.end(), [](QRgb Seen) { return Seen != White; });
            const auto Past = std::find_if(Colour, Out.end(), [](QRgb Seen) {
                return Seen != Rgb(PictureView::MarkerColour);
            });
            if (Colour == Out.begin() || Past == Colour || Past == Out.end()) {
                return QString(
                           "at (%1, %2) outward: %3 white, %4 of the marker's colour, within %5")
                    .arg(Start.x() - Step.left())
                    .arg(Start.y() - Step.top())
                    .arg(Colour - Out.begin())
                    .arg(Past - Colour)
                    .arg(Reach);
            }
        }
        if (4 * (Each.Length - Crossed) < Each.Length) {
            return QString("the line over %1 of %2 device pixels of a side of the ring")
                .arg(Crossed)
                .arg(Each.Length);
        }
    }
    return QString();
}

} // namespace

class StepMarksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void the_marks_keep_clear_of_one_another_data();
    void the_marks_keep_clear_of_one_another();
    void the_midpoint_has_a_colour_of_its_own();
    void at_4x_a_steep_side_s_pixels_show_beside_the_line_data();
    void at_4x_a_steep_side_s_pixels_show_beside_the_line();

private:
    // The dialog's view, or the room's in its window 1,920 x 1,080.
    PictureView* Where(bool Room);
    // At Factor, zoomed from the real size about Pixel with the wheel.
    void ZoomAbout(PictureView* In, QPoint Pixel, int Factor);
    void Press(PictureView* In, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QTest::keyClick(In, Key, Modifiers);
    }

    std::unique_ptr<TForm1> Form;
};

void StepMarksTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
}

void StepMarksTest::cleanup() {
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Popup->close();
    }
    Form.reset();
}

PictureView* StepMarksTest::Where(bool Room) {
    PictureView* Dialogs = ViewOf(Form->Image1);
    if (!Room) {
        return Dialogs;
    }
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_F11);
    ProjectorWindow* Window = ProjectorOf(Dialogs);
    if (!Window || !QTest::qWaitForWindowExposed(Window)) {
        return nullptr;
    }
    Window->resize(1920, 1080);
    if (!QTest::qWaitFor([&] { return Window->size() == QSize(1920, 1080); })) {
        return nullptr;
    }
    return Window->View();
}

void StepMarksTest::ZoomAbout(PictureView* In, QPoint Pixel, int Factor) {
    Press(In, Qt::Key_0, Qt::ControlModifier);
    const double Ratio = In->devicePixelRatioF();
    const int Real = std::max(1, static_cast<int>(std::floor(Ratio)));
    const QPointF Over = ((QPointF(Pixel) + QPointF(0.5, 0.5)) * Real - QPointF(In->Origin()));
    Wheel(In, (Over / Ratio).toPoint(), static_cast<int>(std::lround(std::log2(Factor))));
}

void StepMarksTest::the_marks_keep_clear_of_one_another_data() {
    QTest::addColumn<bool>("room");
    QTest::addColumn<int>("factor");
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<int>("step");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("keeps");
    QTest::addColumn<QPoint>("moves");
    QTest::addColumn<bool>("movesNext");
    QTest::addColumn<bool>("guessing");
    // The worked parallelogram's 24th step, (11, 469), by columns: the rule takes (12, 468), a
    // row up, over (12, 469) beside the step. A steep one, Dx 3 and Dy 6, by rows up from
    // (100, 379): at its 10th step, (100, 378), it takes (101, 377) over (100, 377) above the
    // step; at its 11th, (101, 377), it keeps the column, (101, 376); and asked at its 10th
    // while guessing, both alike.
    const FieldTexts Worked{"10", "10", "30", "14", "20"};
    const FieldTexts Steep{"100", "100", "106", "106", "103"};
    for (const bool Room : {false, true}) {
        for (const int Factor : {8, 16}) {
            const QString Name = QString("%1, %2x").arg(Room ? "room" : "dialog").arg(Factor);
            QTest::addRow("%s, by columns", qPrintable(Name))
                << Room << Factor << Worked << 24 << QPoint(11, 469) << QPoint(12, 469)
                << QPoint(12, 468) << true << false;
            QTest::addRow("%s, by rows, moving on", qPrintable(Name))
                << Room << Factor << Steep << 10 << QPoint(100, 378) << QPoint(100, 377)
                << QPoint(101, 377) << true << false;
            QTest::addRow("%s, by rows, keeping", qPrintable(Name))
                << Room << Factor << Steep << 11 << QPoint(101, 377) << QPoint(101, 376)
                << QPoint(102, 376) << false << false;
            QTest::addRow("%s, guessing", qPrintable(Name))
                << Room << Factor << Steep << 10 << QPoint(100, 378) << QPoint(100, 377)
                << QPoint(101, 377) << true << true;
        }
    }
}

// Every device pixel of both outlines in the choice colour, nothing drawn over them; the ring
// round the step's cell, within a third of the cells next to it; the midpoint's square on the
// edge the two pixels share, between their outlines, in its own colour.
void StepMarksTest::the_marks_keep_clear_of_one_another() {
    QFETCH(bool, room);
    QFETCH(int, factor);
    QFETCH(FieldTexts, fields);
    QFETCH(int, step);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, keeps);
    QFETCH(QPoint, moves);
    QFETCH(bool, movesNext);
    QFETCH(bool, guessing);
    DrawFigure(*Form, 3, fields);
    PictureView* View = Where(room);
    QVERIFY(View);
    ZoomAbout(View, pixel, factor);
    QCOMPARE(View->Factor(), factor);
    if (guessing) {
        Press(View, Qt::Key_F5, Qt::ShiftModifier);
        for (;;) {
            QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 5000);
            if (View->Replay()->Position() == step) {
                break;
            }
            Press(View, Qt::Key_1);
        }
    } else {
        Press(View, Qt::Key_F5);
        Press(View, Qt::Key_Space);
        for (int K = 0; K < step; ++K) {
            Press(View, Qt::Key_Right);
        }
    }
    QCOMPARE(View->Replay()->Position(), step);
    QCOMPARE(View->Replay()->StepArea(), QRect(pixel, QSize(1, 1)));
    QApplication::processEvents();

    Seen Shown;
    Shown.Screen = View->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Shown.Cell = std::max(1, static_cast<int>(std::floor(View->devicePixelRatioF()))) * factor;
    Shown.Origin = View->Origin();
    const QRect Step = Shown.CellOf(pixel);
    const QRect Keeps = Shown.CellOf(keeps), Moves = Shown.CellOf(moves);
    for (const QRect& Cell : {Step, Keeps, Moves}) {
        QVERIFY(Shown.Screen.rect().contains(
            Cell.adjusted(-Shown.Cell, -Shown.Cell, Shown.Cell, Shown.Cell)));
    }

    // The outlines, inside their cells and nowhere else near them.
    const QRect Near =
        Step.united(Keeps).united(Moves).adjusted(-Shown.Cell, -Shown.Cell, Shown.Cell, Shown.Cell);
    for (int Y = Near.top(); Y <= Near.bottom(); ++Y) {
        for (int X = Near.left(); X <= Near.right(); ++X) {
            QVERIFY2(!Shown.Is({X, Y}, PictureView::ChoiceColour) || Keeps.contains(X, Y) ||
                         Moves.contains(X, Y),
                     qPrintable(QString("the choice colour at (%1, %2) of the step's cell")
                                    .arg(X - Step.left())
                                    .arg(Y - Step.top())));
        }
    }
    const bool Told = !guessing;
    const Outline Chosen = OutlineIn(Shown, movesNext ? Moves : Keeps, Told);
    const Outline Other = OutlineIn(Shown, movesNext ? Keeps : Moves, false);
    QVERIFY2(Chosen.Wrong.isEmpty(), qPrintable("the chosen: " + Chosen.Wrong));
    QVERIFY2(Other.Wrong.isEmpty(), qPrintable("the other: " + Other.Wrong));
    QVERIFY(Other.Width >= 1);
    if (Told) {
        QCOMPARE(Chosen.Width, 2 * Other.Width);
    } else {
        QCOMPARE(Chosen.Width, Other.Width);
    }

    // The ring, seen all round.
    const QString Ring = RingWrong(Shown, Step);
    QVERIFY2(Ring.isEmpty(), qPrintable(Ring));

    // The midpoint: on the edge the two share, in the middle of it, outside both outlines.
    const QPointF Midpoint = (QRectF(Keeps).center() + QRectF(Moves).center()) / 2;
    QRect Square;
    for (int Y = 0; Y < Shown.Screen.height(); ++Y) {
        for (int X = 0; X < Shown.Screen.width(); ++X) {
            if (Shown.Is({X, Y}, PictureView::MidpointColour)) {
                Square |= QRect(X, Y, 1, 1);
            }
        }
    }
    const QString Where = QString("the midpoint's colour over %1 x %2 at (%3, %4) of the step's")
                              .arg(Square.width())
                              .arg(Square.height())
                              .arg(Square.left() - Step.left())
                              .arg(Square.top() - Step.top());
    QVERIFY2(!Square.isEmpty(), "no midpoint");
    QVERIFY2(std::abs(QRectF(Square).center().x() - Midpoint.x()) <= 0.5 &&
                 std::abs(QRectF(Square).center().y() - Midpoint.y()) <= 0.5 &&
                 Square.width() <= Shown.Cell / 2,
             qPrintable(Where));
    QVERIFY2(!Square.intersects(Chosen.Box) && !Square.intersects(Other.Box), qPrintable(Where));
    for (int Y = Square.top(); Y <= Square.bottom(); ++Y) {
        for (int X = Square.left(); X <= Square.right(); ++X) {
            QVERIFY2(Shown.Is({X, Y}, PictureView::MidpointColour), qPrintable(Where));
        }
    }
}

// Not the line's green, nor any colour a figure, the grid, the marker or the outlines use; and
// far enough from white, red, blue and black to read on each.
void StepMarksTest::the_midpoint_has_a_colour_of_its_own() {
    const QRgb Midpoint = Rgb(PictureView::MidpointColour);
    // The palette a routine draws with, as 0x00BBGGRR.
    const TColor Palette[] = {clBlack,  clWhite,  clRed,    clBlue,   clGreen,
                              clLime,   clNavy,   clMaroon, clPurple, clTeal,
                              clSilver, clYellow, clAqua,   clGray,   clOlive};
    for (const TColor Colour : Palette) {
        QVERIFY(Midpoint != qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF));
    }
    for (const QRgb Other : {PictureView::LineColour, PictureView::ChoiceColour,
                             PictureView::MarkerColour, PictureView::GridColour}) {
        QVERIFY(Midpoint != Rgb(Other));
    }
    const auto Apart = [](QRgb A, QRgb B) {
        const int R = qRed(A) - qRed(B), G = qGreen(A) - qGreen(B), Bl = qBlue(A) - qBlue(B);
        return std::sqrt(R * R + G * G + Bl * Bl);
    };
    for (const QRgb Ground :
         {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)}) {
        QVERIFY2(Apart(Midpoint, Ground) > 150,
                 qPrintable(QString::number(Apart(Midpoint, Ground))));
    }
    QVERIFY(Apart(Midpoint, Rgb(PictureView::LineColour)) > 150);
}

void StepMarksTest::at_4x_a_steep_side_s_pixels_show_beside_the_line_data() {
    QTest::addColumn<bool>("room");
    QTest::newRow("dialog") << false;
    QTest::newRow("room, 1,080 high") << true;
}

// A parallelogram whose slanted sides, Dx 20 and Dy 60, are a pixel a row, with the ideal lines
// from the menu: each cell of those sides shows its own colour at its middle and over most of
// it, the line being less than a third of the cell wide.
void StepMarksTest::at_4x_a_steep_side_s_pixels_show_beside_the_line() {
    QFETCH(bool, room);
    DrawFigure(*Form, 3, {"100", "100", "140", "160", "120"});
    PictureView* View = Where(room);
    QVERIFY(View);
    ZoomAbout(View, QPoint(120, 349), 4);
    QCOMPARE(View->Factor(), 4);
    QMenu* Menu = RightClickMenu(View, QPoint(10, 10));
    QVERIFY(Menu);
    MenuItem(Menu, "Linhas ideais")->trigger();
    Menu->close();
    QVERIFY(View->LinesOn());
    QApplication::processEvents();
    const QImage Screen = View->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int Cell = std::max(1, static_cast<int>(std::floor(View->devicePixelRatioF()))) * 4;
    const QImage& Picture = Form->Image1->Canvas->Bitmap();
    const QRgb Blue = qRgb(0, 0, 255);
    int Cells = 0, Lined = 0;
    for (int Row = 320; Row < 379; ++Row) { // between the top run's row and the base's
        for (int X = 0; X < Picture.width(); ++X) {
            if (Rgb(Picture.pixel(X, Row)) != Rgb(Blue)) {
                continue;
            }
            const QRect On(QPoint(X, Row) * Cell - View->Origin(), QSize(Cell, Cell));
            if (!Screen.rect().contains(On)) {
                continue;
            }
            ++Cells;
            int Own = 0, Middle = 0;
            for (int Y = On.top(); Y <= On.bottom(); ++Y) {
                for (int Across = On.left(); Across <= On.right(); ++Across) {
                    const bool Shows = Rgb(Screen.pixel(Across, Y)) == Rgb(Blue);
                    Own += Shows;
                    Lined += Rgb(Screen.pixel(Across, Y)) == Rgb(PictureView::LineColour);
                    // The middle: the middle half of the cell each way.
                    Middle += Shows && std::abs(2 * (Across - On.left()) + 1 - Cell) < Cell / 2 &&
                              std::abs(2 * (Y - On.top()) + 1 - Cell) < Cell / 2;
                }
            }
            QVERIFY2(Middle * 3 >= Cell * Cell / 4 && Own * 2 > Cell * Cell,
                     qPrintable(QString("(%1, %2): %3 of %4 blue, %5 of its middle %6")
                                    .arg(X)
                                    .arg(Row)
                                    .arg(Own)
                                    .arg(Cell * Cell)
                                    .arg(Middle)
                                    .arg(Cell * Cell / 4)));
        }
    }
    QVERIFY2(Cells >= 100, qPrintable(QString::number(Cells)));
    QVERIFY(Lined > 0);
}

QTEST_MAIN(StepMarksTest)
#include "StepMarksTest.moc"

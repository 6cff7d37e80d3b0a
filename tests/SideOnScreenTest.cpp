// What a class sees of a side's midpoint rule on the screen: every side up to 40 by 40, in every
// direction and from either end, replayed at 8x in a small view of its own, step by step. At each
// pixel of a slanted side but its last, the midpoint square lies half-way between the two pixels
// the textbook rule chooses from next, those two are outlined (the one it takes whole, the other
// in dashes), and the readout works the value out; at its last pixel, and on a run along a row or
// a column, nothing of a next pixel shows.
#include "support/EightDirections.h"
#include "support/RecordingCanvas.h"
#include "support/TextbookLine.h"

#include "platform/Application.h"
#include "view/DialogPicture.h"
#include "view/PictureView.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

bool Is(const QImage& Screen, QPoint At, QRgb Colour) {
    return Screen.rect().contains(At) && (Screen.pixel(At) & 0xFFFFFF) == (Colour & 0xFFFFFF);
}

// The share of a box's outermost ring of device pixels in the outlines' orange.
double Outlined(const QImage& Screen, QRect Box) {
    int Orange = 0, All = 0;
    for (int I = 0; I < Box.width(); ++I) {
        for (const QPoint At : {Box.topLeft() + QPoint(I, 0), Box.bottomLeft() + QPoint(I, 0)}) {
            ++All;
            Orange += Is(Screen, At, PictureView::ChoiceColour);
        }
    }
    for (int I = 0; I < Box.height(); ++I) {
        for (const QPoint At : {Box.topLeft() + QPoint(0, I), Box.topRight() + QPoint(0, I)}) {
            ++All;
            Orange += Is(Screen, At, PictureView::ChoiceColour);
        }
    }
    return static_cast<double>(Orange) / All;
}

// The box round the orange inside a cell: the outline, which keeps off the step's ring and the
// midpoint on the sides facing them.
QRect OutlineOf(const QImage& Screen, QRect Cell) {
    QRect Box;
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y) {
        for (int X = Cell.left(); X <= Cell.right(); ++X) {
            if (Is(Screen, QPoint(X, Y), PictureView::ChoiceColour)) {
                Box |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Box;
}

bool AnyOrange(const QImage& Screen) {
    for (int Y = 0; Y < Screen.height(); ++Y) {
        for (int X = 0; X < Screen.width(); ++X) {
            if (Is(Screen, QPoint(X, Y), PictureView::ChoiceColour)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class SideOnScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void every_side_shows_its_rule_on_the_screen_data();
    void every_side_shows_its_rule_on_the_screen();
};

void SideOnScreenTest::every_side_shows_its_rule_on_the_screen_data() { EightDirectionsData(); }

void SideOnScreenTest::every_side_shows_its_rule_on_the_screen() {
    QFETCH(int, towardsX);
    QFETCH(int, towardsY);
    QFETCH(bool, inward);
    const auto Canvas = RecordingCanvas();
    PictureView View(nullptr);
    new DialogPicture(View); // its keys, as the dialog's view has them
    View.SetCanvas(Canvas.get());
    View.resize(96, 96);
    View.show();
    QVERIFY(QTest::qWaitForWindowExposed(&View));
    View.ZoomBy(3, QPoint());
    QCOMPARE(View.Factor(), 8);
    const int Cell = View.CellSize();
    for (const DirectedSide& Side : EverySide(towardsX, towardsY, inward)) {
        const QPoint From = Side.From;
        const QPoint To = Side.To;
        const TextbookLine Line = Textbook(From, To);
        Event([&] {
            Canvas->BeginSide({From.x(), From.y(), To.x(), To.y()}, "lado");
            for (const QPoint& Pixel : Line.Pixels) {
                Canvas->SetPixel(Pixel.x(), Pixel.y(), clBlack);
            }
        });
        View.PictureChanged();
        View.StartReplay();
        QTest::keyClick(&View, Qt::Key_Space);
        const bool Slanted = Side.Dx > 0 && Side.Dy > 0;
        const int Pixels = static_cast<int>(Line.Pixels.size());
        for (int K = 0; K < Pixels; ++K) {
            QTest::keyClick(&View, Qt::Key_Right);
            const QImage Screen = View.ViewImage().convertToFormat(QImage::Format_RGB32);
            const auto CellOf = [&](QPoint Pixel) {
                return QRect(Pixel * Cell - View.Origin(), QSize(Cell, Cell));
            };
            const QString Where = QStringLiteral("(%1, %2) to (%3, %4), pixel %5")
                                      .arg(From.x())
                                      .arg(From.y())
                                      .arg(To.x())
                                      .arg(To.y())
                                      .arg(K);
            if (!Slanted || K + 1 == Pixels) {
                QVERIFY2(!AnyOrange(Screen), qPrintable(Where + ": a next pixel outlined"));
                continue;
            }
            const auto& [Keeps, Moves] = Line.Candidates[static_cast<std::size_t>(K)];
            const bool Moving = Line.Decisions[static_cast<std::size_t>(K)] > 0;
            // The one taken twice as thick as the other's dashes: its outline's second ring
            // of device pixels is orange too, the other's not; the other's first is, in part.
            const QRect Taken = OutlineOf(Screen, CellOf(Moving ? Moves : Keeps));
            const QRect Other = OutlineOf(Screen, CellOf(Moving ? Keeps : Moves));
            QVERIFY2(Taken.width() * 2 >= Cell && Taken.height() * 2 >= Cell &&
                         Other.width() * 2 >= Cell && Other.height() * 2 >= Cell,
                     qPrintable(Where + ": an outline too small"));
            const double TakenInside = Outlined(Screen, Taken.adjusted(1, 1, -1, -1));
            const double OtherInside = Outlined(Screen, Other.adjusted(1, 1, -1, -1));
            const double OtherEdge = Outlined(Screen, Other);
            QVERIFY2(TakenInside > 0.25 && OtherInside < 0.1 && OtherEdge > 0.25,
                     qPrintable(Where + QStringLiteral(": outlined %1 inside, the other %2 "
                                                       "inside and %3 at its edge")
                                            .arg(TakenInside)
                                            .arg(OtherInside)
                                            .arg(OtherEdge)));
            // The midpoint's square, in a colour of its own, about the point itself.
            const QPointF Midpoint = Line.Midpoints[static_cast<std::size_t>(K)];
            const QPoint At(
                static_cast<int>(std::floor((Midpoint.x() + 0.5) * Cell)) - View.Origin().x(),
                static_cast<int>(std::floor((Midpoint.y() + 0.5) * Cell)) - View.Origin().y());
            for (const QPoint Near :
                 {At, At + QPoint(-1, -1), At + QPoint(-1, 0), At + QPoint(0, -1)}) {
                QVERIFY2(Is(Screen, Near, PictureView::MidpointColour),
                         qPrintable(Where + ": no midpoint"));
            }
            const auto* Readout = View.findChild<QLabel*>(QStringLiteral("figuras-readout"));
            QVERIFY2(Readout && Readout->text().contains(
                                    "p = " + Working(Line, static_cast<std::size_t>(K))),
                     qPrintable(Where + ": " + (Readout ? Readout->text() : QString())));
        }
        View.EndReplay();
    }
}

QTEST_MAIN(SideOnScreenTest)
#include "SideOnScreenTest.moc"

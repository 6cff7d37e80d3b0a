#include "platform/Canvas.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "steps/ChangeRecord.h"
#include "support/PictureCheck.h"
#include "support/RecordingCanvas.h"

#include <QImage>
#include <QList>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>

class CanvasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void starts_white_and_ignores_points_outside();
    void fill_rect_is_clipped_to_the_picture();
    void flood_of_white_with_white_ends();
    void flood_stays_inside_a_closed_outline_data();
    void flood_stays_inside_a_closed_outline();
    void text_sits_on_an_opaque_box();
    void a_burst_of_changes_is_reported_once();
    void a_routine_that_never_ends_is_ended_data();
    void a_routine_that_never_ends_is_ended();
    void the_bound_counts_the_calls_since_the_event_began_data();
    void the_bound_counts_the_calls_since_the_event_began();
};

namespace {

// The message a person reads when a routine is ended, written out here as they read it.
const QString Endless = "A figura não terminou: pôs mais de 4 915 200 pixels.";
constexpr std::int64_t Bound = 4915200; // 16 times the window's 640 x 480 pixels

// Kinds of routine that never end.
enum class Runaway {
    OnOnePixel,
    // A clear first, a step that is not a pixel, then on one pixel.
    OnOnePixelAfterAClear,
    // Along 100 pixels of a row, over and over, red and blue in turn.
    RoundARun,
    // Three pixels, then for ever outside the picture.
    OutsideAfterPixels,
    // Outside, but for one pixel every 100,000 calls.
    MostlyOutside,
};

} // namespace
Q_DECLARE_METATYPE(Runaway)

void CanvasTest::starts_white_and_ignores_points_outside() {
    TCanvas Canvas(640, 480);
    QCOMPARE(Canvas.Width(), 640);
    QCOMPARE(Canvas.Height(), 480);
    // The first four points lie one step past each edge, the last far beyond two of them.
    for (const auto& [X, Y] : {std::pair{-1, 0}, {0, -1}, {640, 0}, {0, 480}, {-70000, 70000}}) {
        Canvas.SetPixel(X, Y, clRed);
    }
    // Calls outside are counted among all the pixel calls as well as on their own.
    QCOMPARE(Canvas.PixelCalls(), 5u);
    QCOMPARE(Canvas.OutsidePixelCalls(), 5u);
    Canvas.SetPixel(639, 479, clRed);
    QCOMPARE(Canvas.OutsidePixelCalls(), 5u);
    // Putting white back lets the comparison below show that the five calls outside left no trace.
    Canvas.SetPixel(639, 479, clWhite);
    const std::string Differences = PictureDifferences(Canvas, {});
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void CanvasTest::fill_rect_is_clipped_to_the_picture() {
    TCanvas Canvas(4, 3);
    Canvas.Brush.Color = clBlue;
    // Right and bottom are exclusive: columns 2 to 9 and rows -5 to 1, cut to a 4 by 3 picture,
    // leave columns 2 and 3 of rows 0 and 1.
    Canvas.FillRect(TRect(2, -5, 10, 2));
    ExpectedPicture Expected;
    Expect(Expected, {{2, 0}, {3, 0}, {2, 1}, {3, 1}}, clBlue);
    const std::string Differences = PictureDifferences(Canvas, Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

// White on white changes no pixel, whatever else the picture holds, and is reported as a change
// only when the starting pixel is white.
void CanvasTest::flood_of_white_with_white_ends() {
    TCanvas Canvas(640, 480);
    int Reports = 0;
    Canvas.SetOnChange([&Reports] { ++Reports; });
    // Filled pixels still have the colour being looked for, so a fill that stopped only when none
    // was left would never end.
    Canvas.FloodFill(0, 0, clWhite, fsSurface);
    TCanvas::ReportChanges();
    QCOMPARE(Reports, 1);
    std::string Differences = PictureDifferences(Canvas, {});
    QVERIFY2(Differences.empty(), Differences.c_str());

    ExpectedPicture Expected;
    for (int X = 0; X < 640; ++X) {
        Canvas.SetPixel(X, 200, clRed);
        Expected[{X, 200}] = clRed;
    }
    TCanvas::ReportChanges();
    QCOMPARE(Reports, 2);
    Canvas.FloodFill(5, 5, clWhite, fsSurface);
    TCanvas::ReportChanges();
    QCOMPARE(Reports, 3);
    // This point is on the red row, so a fill over white has nowhere to start and the count stays
    // at 3.
    Canvas.FloodFill(5, 200, clWhite, fsSurface);
    TCanvas::ReportChanges();
    QCOMPARE(Reports, 3);
    Differences = PictureDifferences(Canvas, Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void CanvasTest::flood_stays_inside_a_closed_outline_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<TColor>("colour");
    // With fsSurface the colour is the one the fill spreads over, with fsBorder the one it stops
    // at; both must give the same picture.
    QTest::newRow("surface of white") << int(fsSurface) << clWhite;
    QTest::newRow("bounded by red") << int(fsBorder) << clRed;
}

// A diamond whose sides are diagonal steps: a fill that crossed corners would leak out of it.
void CanvasTest::flood_stays_inside_a_closed_outline() {
    QFETCH(int, style);
    QFETCH(TColor, colour);
    constexpr int CenterX = 320, CenterY = 240, Radius = 100;
    TCanvas Canvas(640, 480);
    ExpectedPicture Expected;
    for (int Y = CenterY - Radius; Y <= CenterY + Radius; ++Y) {
        for (int X = CenterX - Radius; X <= CenterX + Radius; ++X) {
            // Columns plus rows from the centre: (320, 140) and (321, 141) are both at 100, so
            // neighbours on the outline touch only at their corners.
            const int Distance = std::abs(X - CenterX) + std::abs(Y - CenterY);
            if (Distance == Radius) {
                Canvas.SetPixel(X, Y, clRed);
                Expected[{X, Y}] = clRed;
            } else if (Distance < Radius) {
                Expected[{X, Y}] = clBlue;
            }
        }
    }
    Canvas.Brush.Color = clBlue;
    Canvas.FloodFill(CenterX, CenterY, colour, static_cast<TFillStyle>(style));
    const std::string Differences = PictureDifferences(Canvas, Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void CanvasTest::text_sits_on_an_opaque_box() {
    TCanvas Canvas(640, 480);
    Canvas.Brush.Color = clRed;
    // On a red ground, any pixel the text's box paints beyond its measured size shows up.
    Canvas.FillRect(TRect(0, 0, 640, 480));
    Canvas.Brush.Color = clWhite;
    const String Text = "Não Implementado!!!...";
    Canvas.TextOut(230, 130, Text);

    const TRect Box(230, 130, 230 + Canvas.TextWidth(Text), 130 + Canvas.TextHeight(Text));
    QVERIFY(Box.Width() > 0 && Box.Height() > 0);
    int Black = 0;
    for (int Row = 0; Row < 480; ++Row) {
        for (int Col = 0; Col < 640; ++Col) {
            const TColor Pixel = Canvas.GetPixel(Col, Row);
            const bool Inside =
                Col >= Box.Left && Col < Box.Right && Row >= Box.Top && Row < Box.Bottom;
            if (!Inside) {
                QVERIFY2(Pixel == clRed, qPrintable(QString("(%1, %2) outside").arg(Col).arg(Row)));
            } else {
                QVERIFY2(
                    Pixel == clWhite || Pixel == clBlack,
                    qPrintable(QString("(%1, %2) is 0x%3").arg(Col).arg(Row).arg(Pixel, 0, 16)));
                Black += Pixel == clBlack;
            }
        }
    }
    // A blank white box would pass the loop above; black pixels prove the text was drawn.
    QVERIFY(Black > 0);
}

// Changes are reported when the handler that made them ends, once for all of them; an event
// that sets no pixel inside the picture reports nothing; and an error is reported only after the
// changes made before it.
void CanvasTest::a_burst_of_changes_is_reported_once() {
    TCanvas Canvas(640, 480);
    int Reports = 0;
    Canvas.SetOnChange([&Reports] { ++Reports; });
    // No count can be -1, so a handler that never ran fails the check.
    int ReportsInside = -1;
    CallEventHandler(
        [&](TObject*) {
            for (int X = 0; X < 640; ++X) {
                Canvas.SetPixel(X, 0, clRed);
            }
            Canvas.FillRect(TRect(0, 0, 10, 10));
            ReportsInside = Reports;
        },
        nullptr);
    QCOMPARE(ReportsInside, 0);
    QCOMPARE(Reports, 1);

    CallEventHandler([&](TObject*) { Canvas.SetPixel(-1, 5, clRed); }, nullptr);
    CallEventHandler([&](TObject*) { (void)Canvas.GetPixel(1, 1); }, nullptr);
    QCOMPARE(Reports, 1);
    CallEventHandler([&](TObject*) { Canvas.SetPixel(1, 1, clRed); }, nullptr);
    QCOMPARE(Reports, 2);

    int ReportsAtError = -1;
    Application->OnException = [&](TObject*, const Exception&) { ReportsAtError = Reports; };
    CallEventHandler(
        [&](TObject*) {
            Canvas.FillRect(TRect(0, 0, 640, 480));
            throw EConvertError("erro");
        },
        nullptr);
    // The handler refers to this test's locals, so it is removed before the checks, which return
    // early when they fail.
    Application->OnException = nullptr;
    QCOMPARE(ReportsAtError, 3);
    QCOMPARE(Reports, 3);
}

void CanvasTest::a_routine_that_never_ends_is_ended_data() {
    QTest::addColumn<Runaway>("routine");
    // The pixels it leaves, all of one colour, and the steps the record keeps of them (none:
    // too many).
    QTest::addColumn<QList<QPoint>>("pixels");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<int>("steps");
    QList<QPoint> Run;
    for (int X = 10; X < 110; ++X) {
        Run << QPoint(X, 20);
    }
    QList<QPoint> Sparse;
    for (int Pixel = 0; Pixel < 50; ++Pixel) { // one at every 100,000th call from the first
        Sparse << QPoint(Pixel, 30);
    }
    QTest::newRow("on one pixel") << Runaway::OnOnePixel << QList<QPoint>{{5, 5}} << clRed << 0;
    QTest::newRow("on one pixel after a clear")
        << Runaway::OnOnePixelAfterAClear << QList<QPoint>{{5, 5}} << clRed << 0;
    // Its last round is blue; the call that is not made would have begun a red one.
    QTest::newRow("round a run of pixels") << Runaway::RoundARun << Run << clBlue << 0;
    QTest::newRow("outside the picture, after three pixels")
        << Runaway::OutsideAfterPixels << QList<QPoint>{{1, 2}, {2, 2}, {3, 2}} << clRed << 3;
    QTest::newRow("mostly outside") << Runaway::MostlyOutside << Sparse << clRed << 50;
}

// In an event, the call after the bound ends the routine with its message, as an error of its
// own kind; what it drew stays, one change that an undo takes back whole and a redo makes again.
void CanvasTest::a_routine_that_never_ends_is_ended() {
    QFETCH(Runaway, routine);
    QFETCH(QList<QPoint>, pixels);
    QFETCH(TColor, colour);
    QFETCH(int, steps);
    const auto Canvas = RecordingCanvas();
    Event([&] { Canvas->SetPixel(9, 9, clBlack); });
    const QImage Before = Canvas->Bitmap().copy();

    QStringList Reported;
    bool OfItsKind = false;
    Application->OnException = [&](TObject*, const Exception& E) {
        Reported << QString::fromStdString(E.Message);
        OfItsKind = dynamic_cast<const EFiguraSemFim*>(&E) != nullptr;
    };
    std::int64_t Calls = 0;
    Event([&] {
        for (;; ++Calls) {
            switch (routine) {
            case Runaway::OnOnePixel:
                Canvas->SetPixel(5, 5, clRed);
                break;
            case Runaway::OnOnePixelAfterAClear:
                if (Calls == 0) {
                    Canvas->FillRect(TRect(100, 100, 110, 110)); // white on white
                }
                Canvas->SetPixel(5, 5, clRed);
                break;
            case Runaway::RoundARun:
                Canvas->SetPixel(10 + static_cast<int>(Calls % 100), 20,
                                 Calls / 100 % 2 ? clBlue : clRed);
                break;
            case Runaway::OutsideAfterPixels:
                Canvas->SetPixel(Calls < 3 ? 1 + static_cast<int>(Calls) : -1, 2, clRed);
                break;
            case Runaway::MostlyOutside:
                Canvas->SetPixel(Calls % 100000 ? 640 : static_cast<int>(Calls / 100000), 30,
                                 clRed);
                break;
            }
        }
    });
    Application->OnException = nullptr;

    QCOMPARE(Reported, QStringList{Endless});
    QVERIFY(OfItsKind);
    QCOMPARE(Calls, Bound); // the calls before the one that raised it
    ExpectedPicture Expected{{{9, 9}, clBlack}};
    for (const QPoint& Pixel : pixels) {
        Expected[{Pixel.x(), Pixel.y()}] = colour;
    }
    std::string Differences = PictureDifferences(*Canvas, Expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
    const QImage Drawn = Canvas->Bitmap().copy();
    if (steps == 0) {
        QVERIFY(!Canvas->LastChange());
    } else {
        QVERIFY(Canvas->LastChange());
        QCOMPARE(Canvas->LastChange()->StepCount(), steps);
    }

    QVERIFY(Canvas->Undo());
    QVERIFY(Canvas->Bitmap() == Before);
    QVERIFY(Canvas->Redo());
    QVERIFY(Canvas->Bitmap() == Drawn);
}

void CanvasTest::the_bound_counts_the_calls_since_the_event_began_data() {
    // The calls made one after the other: each positive count in an event of its own, each
    // negative one outside any event; and those of them whose last call raises the error.
    QTest::addColumn<QList<std::int64_t>>("calls");
    QTest::addColumn<QList<int>>("raising");
    QTest::newRow("as many as the bound") << QList<std::int64_t>{Bound} << QList<int>{};
    QTest::newRow("one more") << QList<std::int64_t>{Bound + 1} << QList<int>{0};
    QTest::newRow("as many in the next event") << QList<std::int64_t>{Bound, Bound} << QList<int>{};
    QTest::newRow("one more in the next event")
        << QList<std::int64_t>{Bound, Bound + 1} << QList<int>{1};
    QTest::newRow("as many after an event that was ended")
        << QList<std::int64_t>{Bound + 1, Bound} << QList<int>{0};
    QTest::newRow("outside any event, from the canvas's making")
        << QList<std::int64_t>{-Bound, -1} << QList<int>{1};
    QTest::newRow("an event counts from its start")
        << QList<std::int64_t>{-1000, Bound} << QList<int>{};
    QTest::newRow("outside any event, from the last event's start")
        << QList<std::int64_t>{1000, -(Bound - 1000), -1} << QList<int>{2};
}

void CanvasTest::the_bound_counts_the_calls_since_the_event_began() {
    QFETCH(QList<std::int64_t>, calls);
    QFETCH(QList<int>, raising);
    TCanvas Canvas(640, 480);
    QStringList Reported;
    Application->OnException = [&](TObject*, const Exception& E) {
        Reported << QString::fromStdString(E.Message);
    };
    QList<int> Raised;
    for (int Stretch = 0; Stretch < calls.size(); ++Stretch) {
        const std::int64_t Count = calls[Stretch] < 0 ? -calls[Stretch] : calls[Stretch];
        std::int64_t Made = 0;
        const std::function<void()> Calls = [&] {
            try {
                for (; Made < Count; ++Made) {
                    Canvas.SetPixel(static_cast<int>(Made % 700), static_cast<int>(Made % 500),
                                    clRed);
                }
            } catch (const EFiguraSemFim&) {
                Raised << Stretch;
                throw;
            }
        };
        if (calls[Stretch] > 0) {
            Event(Calls);
        } else {
            try {
                Calls();
            } catch (const EFiguraSemFim&) {
            }
        }
        // Every call was made, or the last one raised the error.
        QCOMPARE(Made, Raised.contains(Stretch) ? Count - 1 : Count);
    }
    Application->OnException = nullptr;
    QCOMPARE(Raised, raising);
    // In an event, the error reached the event boundary.
    for (const int Stretch : raising) {
        if (calls[Stretch] > 0) {
            QVERIFY(!Reported.isEmpty());
            QCOMPARE(Reported.takeFirst(), Endless);
        }
    }
    QCOMPARE(Reported, QStringList{});
}

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"

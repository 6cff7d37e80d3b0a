// The record of the last change at its limits, through the canvas, where only code reaches
// them: an event of exactly as many steps as the record's room, one across the room's end, and
// a fill. Each change is taken back step by step to the picture before it, made again to the
// picture after it, and listed.
#include "support/RecordingCanvas.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"
#include "steps/StepText.h"
#include "steps/StepsTable.h"
#include "view/Replay.h"

#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A replay of the canvas's last change goes from Before to the picture and back, step by step,
// each step's picture the one before it with that step's area as the canvas now has it, or as
// it had it before.
void ReplaysBetween(const TCanvas& Canvas, const QImage& Before) {
    PictureReplay Replay(Canvas);
    Replay.Pause();
    QCOMPARE(Replay.Picture(), Before);
    Replay.GoToLast();
    QCOMPARE(Replay.Picture(), Canvas.Bitmap());
    Replay.GoToFirst();
    Replay.StepBy(-1);
    QCOMPARE(Replay.Picture(), Before);
    for (int Step = 1; Step <= Replay.Steps(); ++Step) {
        Replay.StepBy(1);
    }
    QCOMPARE(Replay.Picture(), Canvas.Bitmap());
}

} // namespace

class ChangeRecordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_side_s_first_step_is_counted_among_the_steps_kept();
    void an_event_as_long_as_the_room_is_kept_data();
    void an_event_as_long_as_the_room_is_kept();
    void a_change_across_the_room_s_end_is_whole();
    void a_fill_is_one_step_that_gives_back_what_it_covered();
    void a_pixel_cleared_over_keeps_the_colour_it_gave();
    void a_clear_gives_back_a_lone_pixel_anywhere_under_it_data();
    void calls_outside_keep_the_last_change_data();
    void calls_outside_among_pixels_leave_no_step_data();
    void a_change_of_pixels_keeps_nothing_of_the_change_before();
    void a_clear_is_told_by_its_area_and_colour_data();
    void a_clear_is_told_by_its_area_and_colour();
    void calls_outside_among_pixels_leave_no_step();
    void calls_outside_keep_the_last_change();
    void many_calls_outside_among_sides_leave_no_step_data();
    void many_calls_outside_among_sides_leave_no_step();
    void a_clear_gives_back_a_lone_pixel_anywhere_under_it();
};

void ChangeRecordTest::an_event_as_long_as_the_room_is_kept_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("kept");
    const int Room = static_cast<int>(ChangeRecord::Capacity);
    QTest::newRow("one step less than the room") << Room - 2 << true;
    QTest::newRow("as many as the room") << Room - 1 << true;
    QTest::newRow("one more") << Room << false;
}

// The event clears an area, then sets pixels over it: its steps are the clear and the pixels.
void ChangeRecordTest::an_event_as_long_as_the_room_is_kept() {
    QFETCH(int, pixels);
    QFETCH(bool, kept);
    const auto Canvas = RecordingCanvas();
    Event([&] { Canvas->SetPixel(5, 5, clBlack); });
    const QImage Before = Canvas->Bitmap().copy();
    Event([&] {
        Canvas->Brush.Color = clBlue;
        Canvas->FillRect(TRect(0, 0, 40, 30));
        for (int I = 0; I < pixels; ++I) {
            Canvas->SetPixel(I % 640, I / 640, I % 3 ? clRed : clBlack);
        }
    });
    if (!kept) {
        QVERIFY(!Canvas->LastChange());
        return;
    }
    const ChangeRecord* Record = Canvas->LastChange();
    QVERIFY(Record);
    QCOMPARE(Record->StepCount(), pixels + 1);
    QCOMPARE(DescribeStep(*Record, 1, Canvas->Bitmap().size()),
             QString("Passo 1 de %1: pinta de (0, 0) a (39, 29) de azul").arg(pixels + 1));
    const int Last = pixels - 1;
    QCOMPARE(Record->StepAt(pixels).At, QPoint(Last % 640, Last / 640));
    ReplaysBetween(*Canvas, Before);
}

// A change takes the room up to a few steps before its end: the next change goes across it, a
// clear among its pixels.
void ChangeRecordTest::a_change_across_the_room_s_end_is_whole() {
    const auto Canvas = RecordingCanvas();
    Event([&] {
        for (std::size_t I = 0; I < ChangeRecord::Capacity - 5; ++I) {
            Canvas->SetPixel(600, 400, clRed);
        }
    });
    Event([&] { Canvas->SetPixel(1, 1, clBlue); });
    const QImage Before = Canvas->Bitmap().copy();
    Event([&] {
        for (int X = 0; X < 6; ++X) {
            Canvas->SetPixel(X, 1, clRed);
        }
        Canvas->Brush.Color = clBlack;
        Canvas->FillRect(TRect(2, 0, 4, 3));
        for (int X = 0; X < 6; ++X) {
            Canvas->SetPixel(X, 2, clBlue);
        }
    });
    const ChangeRecord* Record = Canvas->LastChange();
    QVERIFY(Record);
    QCOMPARE(Record->StepCount(), 13);
    QCOMPARE(StepsTable(*Record, Canvas->Bitmap().size()).section('\n', 5, 8),
             QString("5\tpixel\t4\t478\t4\t1\tvermelho\t\t\t\t\t\t\n"
                     "6\tpixel\t5\t478\t5\t1\tvermelho\t\t\t\t\t\t\n"
                     "7\tlimpa\t2\t479\t2\t0\tpreto\t\t\t\t\t\t\n"
                     "8\tpixel\t0\t477\t0\t2\tazul\t\t\t\t\t\t"));
    ReplaysBetween(*Canvas, Before);
}

// A fill of the inside of an outline with islands in it: its area holds pixels it did not fill,
// which taking it back leaves as they were.
void ChangeRecordTest::a_fill_is_one_step_that_gives_back_what_it_covered() {
    const auto Canvas = RecordingCanvas();
    Event([&] {
        for (int I = 10; I <= 30; ++I) {
            for (const auto& [X, Y] : {std::pair{I, 10}, {I, 30}, {10, I}, {30, I}}) {
                Canvas->SetPixel(X, Y, clRed);
            }
        }
        Canvas->SetPixel(15, 15, clBlue);
        Canvas->SetPixel(25, 20, clBlack);
    });
    const QImage Before = Canvas->Bitmap().copy();
    Event([&] {
        Canvas->Brush.Color = clBlue;
        Canvas->FloodFill(20, 20, clWhite, fsSurface);
    });
    const ChangeRecord* Record = Canvas->LastChange();
    QVERIFY(Record);
    QCOMPARE(Record->StepCount(), 1);
    const ChangeRecord::Step Fill = Record->StepAt(0);
    QCOMPARE(Fill.What, ChangeRecord::Operation::Fill);
    QCOMPARE(Fill.Area, QRect(QPoint(11, 11), QPoint(29, 29)));
    QCOMPARE(
        StepsTable(*Record, Canvas->Bitmap().size()),
        QString("passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n"
                "1\tpreenche\t20\t459\t20\t20\tazul\t\t\t\t\t\t\n"));
    QCOMPARE(DescribeStep(*Record, 1, Canvas->Bitmap().size()),
             QString("Passo 1 de 1: preenche a partir de (20, 20) de azul"));
    QCOMPARE(Canvas->GetPixel(25, 20), clBlack);
    ReplaysBetween(*Canvas, Before);
}

// Pixels set, an area cleared over them and one of them set again, in one event: each pixel
// step shows the colour it gave, not the one the clear or the next step left there.
void ChangeRecordTest::a_pixel_cleared_over_keeps_the_colour_it_gave() {
    const auto Canvas = RecordingCanvas();
    const QImage Before = Canvas->Bitmap().copy();
    Event([&] {
        Canvas->SetPixel(5, 5, clRed);
        Canvas->SetPixel(6, 5, clLime);
        Canvas->Brush.Color = clBlue;
        Canvas->FillRect(TRect(0, 0, 10, 10));
        Canvas->SetPixel(5, 5, clBlack);
    });
    const ChangeRecord* Record = Canvas->LastChange();
    QVERIFY(Record);
    QCOMPARE(Record->StepCount(), 4);
    QCOMPARE(Record->StepAt(0).Colour, ToPicturePixel(clRed));
    QCOMPARE(Record->StepAt(1).Colour, ToPicturePixel(clLime));
    QCOMPARE(Record->StepAt(2).What, ChangeRecord::Operation::Clear);
    QCOMPARE(Record->StepAt(3).Colour, ToPicturePixel(clBlack));
    ReplaysBetween(*Canvas, Before);
}

void ChangeRecordTest::a_clear_gives_back_a_lone_pixel_anywhere_under_it_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("its first") << QPoint(0, 0);
    QTest::newRow("in its last column") << QPoint(39, 10);
    QTest::newRow("in its last row") << QPoint(10, 29);
    QTest::newRow("its last") << QPoint(39, 29);
}

// An area of one colour is kept as that colour alone: one pixel of another colour under the
// clear, wherever it lies, is kept and given back.
void ChangeRecordTest::a_clear_gives_back_a_lone_pixel_anywhere_under_it() {
    QFETCH(QPoint, pixel);
    const auto Canvas = RecordingCanvas();
    Event([&] { Canvas->SetPixel(pixel.x(), pixel.y(), clRed); });
    const QImage Before = Canvas->Bitmap().copy();
    Event([&] {
        Canvas->Brush.Color = clBlue;
        Canvas->FillRect(TRect(0, 0, 40, 30));
    });
    QVERIFY(Canvas->LastChange());
    QCOMPARE(Canvas->LastChange()->StepCount(), 1);
    ReplaysBetween(*Canvas, Before);
}

void ChangeRecordTest::calls_outside_keep_the_last_change_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("calls");
    const int Room = static_cast<int>(ChangeRecord::Capacity);
    QTest::newRow("one call after a change of two steps") << 2 << 1;
    QTest::newRow("round the whole room") << 2 << Room;
    QTest::newRow("a hundred thousand") << 2 << 100000;
    QTest::newRow("one call after a change as long as the room") << Room << 1;
    QTest::newRow("a hundred thousand after it") << Room << 100000;
}

// Calls outside the picture change nothing and take no slot of the room: however many an event
// makes, the last change stays, whole, even one whose steps fill the room.
void ChangeRecordTest::calls_outside_keep_the_last_change() {
    QFETCH(int, steps);
    QFETCH(int, calls);
    const auto Canvas = RecordingCanvas();
    const QImage Before = Canvas->Bitmap().copy();
    Event([&] {
        for (int I = 0; I < steps; ++I) {
            Canvas->SetPixel(I % 640, I / 640, I % 2 ? clBlue : clRed);
        }
    });
    QVERIFY(Canvas->LastChange());
    const std::uint64_t Serial = Canvas->LastChange()->Serial();
    Event([&] {
        for (int I = 0; I < calls; ++I) {
            Canvas->SetPixel(-1, I, clBlack);
        }
    });
    QVERIFY(Canvas->LastChange());
    QCOMPARE(Canvas->LastChange()->Serial(), Serial);
    QCOMPARE(Canvas->LastChange()->StepCount(), steps);
    ReplaysBetween(*Canvas, Before);
}

void ChangeRecordTest::calls_outside_among_pixels_leave_no_step_data() {
    QTest::addColumn<int>("outside");
    QTest::newRow("one call outside") << 1;
    QTest::newRow("two") << 2;
}

void ChangeRecordTest::calls_outside_among_pixels_leave_no_step() {
    QFETCH(int, outside);
    const auto Canvas = RecordingCanvas();
    const QImage Before = Canvas->Bitmap().copy();
    Event([&] {
        Canvas->SetPixel(3, 3, clBlue);
        for (int I = 0; I < outside; ++I) {
            Canvas->SetPixel(640, I, clBlue);
        }
        Canvas->SetPixel(4, 4, clRed);
    });
    QVERIFY(Canvas->LastChange());
    QCOMPARE(
        StepsTable(*Canvas->LastChange(), Canvas->Bitmap().size()),
        QString("passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n"
                "1\tpixel\t3\t476\t3\t3\tazul\t\t\t\t\t\t\n"
                "2\tpixel\t4\t475\t4\t4\tvermelho\t\t\t\t\t\t\n"));
    ReplaysBetween(*Canvas, Before);
}

// Each change is the record's alone: what it lists and what it holds in memory are its own,
// whatever the change before it was, and however much of that was read.
void ChangeRecordTest::a_change_of_pixels_keeps_nothing_of_the_change_before() {
    const auto Canvas = RecordingCanvas();
    Event([&] {
        Canvas->SetPixel(1, 1, clBlue);
        Canvas->Brush.Color = clBlack;
        Canvas->FillRect(TRect(0, 0, 40, 30)); // over the blue pixel: its area is kept whole
        Canvas->SetPixel(2, 1, clBlue);
    });
    QCOMPARE(StepsTable(*Canvas->LastChange(), Canvas->Bitmap().size()).section('\n', 3, 3),
             QString("3\tpixel\t2\t478\t2\t1\tazul\t\t\t\t\t\t"));
    const QImage Before = Canvas->Bitmap().copy();
    Event([&] {
        Canvas->SetPixel(1, 2, clRed);
        Canvas->SetPixel(2, 2, clRed);
    });
    QCOMPARE(
        StepsTable(*Canvas->LastChange(), Canvas->Bitmap().size()),
        QString("passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n"
                "1\tpixel\t1\t477\t1\t2\tvermelho\t\t\t\t\t\t\n"
                "2\tpixel\t2\t477\t2\t2\tvermelho\t\t\t\t\t\t\n"));
    ReplaysBetween(*Canvas, Before);
    // The same pixels as the only change of a record of their own take as much memory, but for
    // the room the earlier clear's entry left in its list.
    const auto Fresh = RecordingCanvas();
    Event([&] {
        Fresh->SetPixel(1, 2, clRed);
        Fresh->SetPixel(2, 2, clRed);
    });
    StepsTable(*Fresh->LastChange(), Fresh->Bitmap().size());
    QVERIFY(Canvas->LastChange()->Bytes() < Fresh->LastChange()->Bytes() + 40 * 30 * 4);
}

void ChangeRecordTest::a_clear_is_told_by_its_area_and_colour_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QString>("text");
    QTest::newRow("the whole picture, white") << 640 << clWhite << "limpa a imagem";
    QTest::newRow("the whole picture, blue")
        << 640 << clBlue << "pinta de (0, 0) a (639, 479) de azul";
    QTest::newRow("part of it, white") << 40 << clWhite << "pinta de (0, 0) a (39, 479) de branco";
}

void ChangeRecordTest::a_clear_is_told_by_its_area_and_colour() {
    QFETCH(int, right);
    QFETCH(TColor, colour);
    QFETCH(QString, text);
    const auto Canvas = RecordingCanvas();
    Event([&] { Canvas->SetPixel(5, 5, clRed); });
    Event([&] {
        Canvas->Brush.Color = colour;
        Canvas->FillRect(TRect(0, 0, right, 480));
    });
    QVERIFY(Canvas->LastChange());
    QCOMPARE(DescribeStep(*Canvas->LastChange(), 1, Canvas->Bitmap().size()),
             QString("Passo 1 de 1: ") + text);
}

// Calls outside the picture take no step: a side's first step is counted without them, and a
// change that changes nothing keeps the sides of the last one.
void ChangeRecordTest::a_side_s_first_step_is_counted_among_the_steps_kept() {
    const auto Canvas = RecordingCanvas();
    Event([&] {
        Canvas->SetPixel(-1, 0, clRed);
        Canvas->SetPixel(0, 5, clRed);
        Canvas->SetPixel(-1, 0, clRed);
        Canvas->BeginSide({0, 0, 1, 0});
        Canvas->SetPixel(640, 0, clRed);
        Canvas->SetPixel(0, 0, clRed);
        Canvas->SetPixel(1, 0, clRed);
        Canvas->BeginSide({3, 0, 3, 1});
        Canvas->SetPixel(3, 0, clRed);
        Canvas->SetPixel(3, 1, clRed);
    });
    const ChangeRecord* Record = Canvas->LastChange();
    QVERIFY(Record);
    QCOMPARE(Record->StepCount(), 5);
    QCOMPARE(Record->Sides().size(), std::size_t{2});
    QCOMPARE(Record->Sides()[0].First, 1);
    QCOMPARE(Record->Sides()[1].First, 3);
    QCOMPARE(Record->Sides()[1].Count(), 2);
    Event([&] {
        Canvas->BeginSide({0, 0, 1, 0});
        Canvas->SetPixel(-1, -1, clRed);
    });
    QCOMPARE(Canvas->LastChange(), Record);
    QCOMPARE(Record->Sides().size(), std::size_t{2});
    // A change with no sides has none.
    Event([&] { Canvas->SetPixel(9, 9, clBlue); });
    QVERIFY(Canvas->LastChange()->Sides().empty());
}

// Where in a routine of two sides a hundred thousand calls outside the picture go: before its
// first side is declared, between a declaration and its side's first pixel, among a side's
// pixels, after its last pixel; or all of these at once.
enum OutsideAt : int {
    BeforeTheSides = 1,
    AfterADeclaration = 2,
    AmongPixels = 4,
    AfterTheLast = 8,
};

void ChangeRecordTest::many_calls_outside_among_sides_leave_no_step_data() {
    QTest::addColumn<int>("where");
    QTest::newRow("before the first side") << int{BeforeTheSides};
    QTest::newRow("after a side's declaration") << int{AfterADeclaration};
    QTest::newRow("among a side's pixels") << int{AmongPixels};
    QTest::newRow("after the last pixel") << int{AfterTheLast};
    QTest::newRow("at every one of these")
        << (BeforeTheSides | AfterADeclaration | AmongPixels | AfterTheLast);
}

// Many more calls outside than the room has slots: the change is kept, its steps the pixels
// inside alone, and each side begins at its own first pixel.
void ChangeRecordTest::many_calls_outside_among_sides_leave_no_step() {
    QFETCH(int, where);
    const auto Canvas = RecordingCanvas();
    Event([&] { Canvas->SetPixel(9, 9, clBlack); });
    const QImage Before = Canvas->Bitmap().copy();
    std::uint64_t Made = 0;
    const auto Outside = [&](OutsideAt Place) {
        if (where & Place) {
            Made += 100000;
            // Each edge of the picture, and far beyond it.
            for (int I = 0; I < 100000; ++I) {
                switch (I % 4) {
                case 0:
                    Canvas->SetPixel(-1 - I, I % 480, clRed);
                    break;
                case 1:
                    Canvas->SetPixel(640 + I, I % 480, clRed);
                    break;
                case 2:
                    Canvas->SetPixel(I % 640, -1 - I, clRed);
                    break;
                default:
                    Canvas->SetPixel(I % 640, 480 + I, clRed);
                }
            }
        }
    };
    Event([&] {
        Canvas->SetPixel(0, 5, clRed);
        Outside(BeforeTheSides);
        Canvas->BeginSide({0, 0, 2, 0}, "base");
        Outside(AfterADeclaration);
        Canvas->SetPixel(0, 0, clRed);
        Outside(AmongPixels);
        Canvas->SetPixel(1, 0, clRed);
        Canvas->SetPixel(2, 0, clRed);
        Canvas->BeginSide({3, 0, 3, 1}, "lado direito");
        Outside(AfterADeclaration);
        Canvas->SetPixel(3, 0, clBlue);
        Outside(AmongPixels);
        Canvas->SetPixel(3, 1, clBlue);
        Outside(AfterTheLast);
    });
    QCOMPARE(Canvas->OutsidePixelCalls(), Made);
    const ChangeRecord* Record = Canvas->LastChange();
    QVERIFY(Record);
    QCOMPARE(Record->StepCount(), 6);
    const QPoint Pixels[] = {{0, 5}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}};
    for (int Step = 0; Step < 6; ++Step) {
        QCOMPARE(Record->StepAt(Step).What, ChangeRecord::Operation::Pixel);
        QCOMPARE(Record->StepAt(Step).At, Pixels[Step]);
    }
    QCOMPARE(Record->Sides().size(), std::size_t{2});
    QCOMPARE(Record->Sides()[0].Name, std::string("base"));
    QCOMPARE(Record->Sides()[0].First, 1);
    QCOMPARE(Record->Sides()[0].End, 4);
    QCOMPARE(Record->Sides()[1].Name, std::string("lado direito"));
    QCOMPARE(Record->Sides()[1].First, 4);
    QCOMPARE(Record->Sides()[1].End, 6);
    ReplaysBetween(*Canvas, Before);
}

QTEST_MAIN(ChangeRecordTest)
#include "ChangeRecordTest.moc"

// The record of the last change at its limits, through the canvas, where only code reaches
// them: an event of exactly as many steps as the record's room, one across the room's end, and
// a fill. Each change is taken back step by step to the picture before it, made again to the
// picture after it, and listed.
#include "platform/ChangeRecord.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "view/Replay.h"
#include "view/StepText.h"

#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// One event of the program, as a handler runs it.
void Event(const std::function<void()>& Body) {
    CallEventHandler([&Body](TObject*) { Body(); }, nullptr);
}

// A canvas that records, with its first event behind it.
std::unique_ptr<TCanvas> RecordingCanvas() {
    auto Canvas = std::make_unique<TCanvas>(640, 480);
    Canvas->RecordChanges();
    Event([] {});
    return Canvas;
}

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
    void an_event_as_long_as_the_room_is_kept_data();
    void an_event_as_long_as_the_room_is_kept();
    void a_change_across_the_room_s_end_is_whole();
    void a_fill_is_one_step_that_gives_back_what_it_covered();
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

// Calls outside the picture take the room up to a few steps before its end: the next change
// goes across it, a clear among its pixels.
void ChangeRecordTest::a_change_across_the_room_s_end_is_whole() {
    const auto Canvas = RecordingCanvas();
    Event([&] {
        for (std::size_t I = 0; I < ChangeRecord::Capacity - 5; ++I) {
            Canvas->SetPixel(-1, -1, clRed);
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
             QString("5\tpixel\t4\t478\t4\t1\tvermelho\n"
                     "6\tpixel\t5\t478\t5\t1\tvermelho\n"
                     "7\tlimpa\t2\t479\t2\t0\tpreto\n"
                     "8\tpixel\t0\t477\t0\t2\tazul"));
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
    QCOMPARE(StepsTable(*Record, Canvas->Bitmap().size()),
             QString("passo\toperação\tX\tY\tcoluna\tlinha\tcor\n"
                     "1\tpreenche\t20\t459\t20\t20\tazul\n"));
    QCOMPARE(DescribeStep(*Record, 1, Canvas->Bitmap().size()),
             QString("Passo 1 de 1: preenche a partir de (20, 20) de azul"));
    QCOMPARE(Canvas->GetPixel(25, 20), clBlack);
    ReplaysBetween(*Canvas, Before);
}

QTEST_MAIN(ChangeRecordTest)
#include "ChangeRecordTest.moc"

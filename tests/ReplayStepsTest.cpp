// The last change of the picture seen again step by step, and its steps copied as a table, with
// the real gestures: the picture's menu, F5 and the replay's keys. Every step is the picture before
// plus the steps so far, in the replay's own picture and on the screen; what the record keeps, and
// what it leaves out, is what is replayed and copied. The replay only ever shows the picture; it
// never changes it.
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/ReplayFixture.h"
#include "support/ShippedFigures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"
#include "view/PictureView.h"
#include "view/Replay.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The side of step K (from 0) of the worked parallelogram, and the midpoint rule's value there,
// the same on both slanted sides: -2 at the first pixel, and from one to the next + 8 where the
// row stays and + 8 - 20 where it climbs.
QString WorkedSide(std::size_t K) {
    const char* Names[] = {"base", "topo", "lado esquerdo", "lado direito"};
    return QString::fromUtf8(Names[K / 11]);
}
constexpr int WorkedValues[] = {-2, 6, -6, 2, -10, -2, 6, -6, 2, -10, -2};
QString WorkedDecision(std::size_t K) {
    return K < 22 ? QString() : QString::number(WorkedValues[K % 11]);
}
// Its extents, Dx 10 and Dy 4, and how the readout works each value out: 2·Dy − Dx at the first
// pixel, then the value before plus 2·Dy, less 2·Dx where the pixel before climbed.
QString WorkedColumns(std::size_t K) {
    if (K < 22) {
        return QStringLiteral("\t\t");
    }
    const auto Minus = [](int Value) {
        return Value < 0 ? QStringLiteral("−%1").arg(-Value) : QString::number(Value);
    };
    const std::size_t At = K % 11;
    const int Value = WorkedValues[At];
    if (At == 0) {
        return QStringLiteral("10\t4\t2·Dy − Dx = 2·4 − 10 = ") + Minus(Value);
    }
    const int Before = WorkedValues[At - 1];
    return QStringLiteral("10\t4\t") + Minus(Before) +
           (Before > 0 ? QStringLiteral(" + 2·Dy − 2·Dx = ") : QStringLiteral(" + 2·Dy = ")) +
           Minus(Value);
}

} // namespace

class ReplayStepsTest : public ReplayFixture {
    Q_OBJECT

private Q_SLOTS:
    void nothing_to_replay_before_the_first_change();
    void the_parallelogram_replays_its_worked_pixels_in_order();
    void a_clear_replays_before_the_figure();
    void a_notice_replays_and_copies_as_one_text_step();
    void the_rectangle_s_steps_copy_as_its_ten_calls();
    void a_change_that_changes_nothing_keeps_the_record();
    void a_change_too_long_to_keep_is_not_offered();
    void calls_outside_the_picture_are_not_steps();
    void a_change_after_the_record_went_round_replays_and_copies();
    void a_notice_over_a_figure_gives_back_what_it_covered_data();
    void a_notice_over_a_figure_gives_back_what_it_covered();
    void the_copied_picture_is_the_picture_whatever_step_is_shown();
    void a_small_parallelogram_s_steps_copy_with_their_sides();
    void a_second_replay_before_the_screen_is_painted_shows_its_own_steps();
};

void ReplayStepsTest::nothing_to_replay_before_the_first_change() {
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(Menu);
    QVERIFY(!MenuItem(Menu, "Rever passo a passo")->isEnabled());
    QVERIFY(!MenuItem(Menu, "Copiar os passos")->isEnabled());
    Menu->close();
    Press(Qt::Key_F5);
    QVERIFY(!View->Replay());
}

void ReplayStepsTest::the_parallelogram_replays_its_worked_pixels_in_order() {
    Draw(0, {"50", "30", "500", "400", "300"}); // something to draw over
    const QImage Before = Form->Image1->Canvas->Bitmap().copy();
    Draw(3, {"10", "10", "30", "14", "20"});
    const QImage After = Form->Image1->Canvas->Bitmap().copy();

    Choose("Rever passo a passo");
    QCOMPARE(View->Replay()->Steps(), 44);
    QCOMPARE(View->Replay()->Position(), 0);
    ShowsExactly(Before);
    QCOMPARE(ReadoutText(View), QString("Passo 0 de 44: a imagem antes da mudança"));

    // Paused, one step at a time: the picture before, plus the first k pixels of the example.
    Press(Qt::Key_Space);
    QVERIFY(View->Replay()->Paused());
    const Pixels Calls = WorkedParallelogram();
    std::vector<QImage> States{Before};
    for (std::size_t K = 1; K <= Calls.size(); ++K) {
        Press(Qt::Key_Right);
        QCOMPARE(View->Replay()->Position(), static_cast<int>(K));
        QImage Expected = States.back();
        Expected.setPixel(Calls[K - 1], 0xFF0000FF);
        ShowsExactly(Expected);
        States.push_back(Expected);
        // The step is marked on the screen, and read out.
        QVERIFY(!View->MarkerBounds().isEmpty());
        const QPoint Pixel = Calls[K - 1];
        QCOMPARE(ReadoutText(View),
                 QString("Passo %1 de 44: X %2  Y %3   coluna %2, linha %4   azul")
                     .arg(K)
                     .arg(Pixel.x())
                     .arg(479 - Pixel.y())
                     .arg(Pixel.y()));
    }
    QCOMPARE(States.back(), After);
    const QImage Screen = View->grab().toImage();
    QCOMPARE(Screen.pixel(View->MarkerBounds().topLeft()), PictureView::MarkerColour);
    QCOMPARE(ReadoutText(View),
             QString("Passo 44 de 44: X 30  Y 14   coluna 30, linha 465   azul"));

    // Back again, each state as it was, down to the picture before the change.
    Press(Qt::Key_Right); // past the end stays at the end
    QCOMPARE(View->Replay()->Position(), 44);
    for (int K = 43; K >= 0; --K) {
        Press(Qt::Key_Left);
        ShowsExactly(States[static_cast<std::size_t>(K)]);
    }
    Press(Qt::Key_Left);
    QCOMPARE(View->Replay()->Position(), 0);
    QCOMPARE(Form->Image1->Canvas->Bitmap(), After);
}

void ReplayStepsTest::a_clear_replays_before_the_figure() {
    Draw(0, {"50", "30", "500", "400", "300"});
    const QImage Before = Form->Image1->Canvas->Bitmap().copy();
    ClickOption(Form->RadioButton2); // "Apaga Imagem"
    Draw(3, {"10", "10", "30", "14", "20"});
    const QImage After = Form->Image1->Canvas->Bitmap().copy();

    Choose("Rever passo a passo");
    Press(Qt::Key_Space);
    QCOMPARE(View->Replay()->Steps(), 45);
    ShowsExactly(Before);
    Press(Qt::Key_Right);
    QImage White(Before.size(), QImage::Format_RGB32);
    White.fill(Qt::white);
    ShowsExactly(White);
    QCOMPARE(ReadoutText(View), QString("Passo 1 de 45: limpa a imagem"));
    QVERIFY(View->MarkerBounds().isEmpty()); // the whole picture changed
    Press(Qt::Key_Right);
    QCOMPARE(ReadoutText(View), QString("Passo 2 de 45: X 10  Y 10   coluna 10, linha 469   azul"));
    Press(Qt::Key_End);
    ShowsExactly(After);
    Press(Qt::Key_Home);
    Press(Qt::Key_Left);
    ShowsExactly(Before);

    Choose("Copiar os passos");
    const QStringList Lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(Lines.size(), 47); // the header, 45 steps and the end of the last line
    QCOMPARE(Lines[1], QString("1\tlimpa\t0\t479\t0\t0\tbranco\t\t\t\t\t\t"));
    QCOMPARE(Lines[2], QString("2\tpixel\t10\t10\t10\t469\tazul\tbase\t\tsim\t\t\t"));
}

void ReplayStepsTest::a_notice_replays_and_copies_as_one_text_step() {
    SKIP_UNLESS_SHIPPED(1);
    Draw(0, {"0", "0", "1", "1", "50"});
    const QImage Before = Form->Image1->Canvas->Bitmap().copy();
    Draw(1, {"0", "0", "10", "10", "50"}); // the triangle: a notice
    const QImage After = Form->Image1->Canvas->Bitmap().copy();

    Choose("Rever passo a passo");
    Press(Qt::Key_Space);
    QCOMPARE(View->Replay()->Steps(), 1);
    ShowsExactly(Before);
    Press(Qt::Key_Right);
    ShowsExactly(After);
    QCOMPARE(ReadoutText(View),
             QString("Passo 1 de 1: escreve «Não Implementado!!!...» em (230, 130)"));
    QVERIFY(!View->MarkerBounds().isEmpty());
    Press(Qt::Key_Left);
    ShowsExactly(Before);

    Choose("Copiar os passos");
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(),
             QByteArray("passo\topera\xc3\xa7\xc3\xa3o\tX\tY\tcoluna\tlinha\tcor\tlado\tdecis\xc3"
                        "\xa3o\tconfere\tDx\tDy\tconta\n"
                        "1\ttexto\t230\t349\t230\t130\tpreto\t\t\t\t\t\t\n"));
}

void ReplayStepsTest::the_rectangle_s_steps_copy_as_its_ten_calls() {
    Draw(0, {"0", "0", "1", "1", "50"});
    Choose("Copiar os passos");
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(),
             QByteArray("passo\topera\xc3\xa7\xc3\xa3o\tX\tY\tcoluna\tlinha\tcor\tlado\tdecis\xc3"
                        "\xa3o\tconfere\tDx\tDy\tconta\n"
                        "1\tpixel\t0\t0\t0\t479\tvermelho\tbase\t\tsim\t\t\t\n"
                        "2\tpixel\t1\t0\t1\t479\tvermelho\tbase\t\tsim\t\t\t\n"
                        "3\tpixel\t0\t1\t0\t478\tvermelho\ttopo\t\tsim\t\t\t\n"
                        "4\tpixel\t1\t1\t1\t478\tvermelho\ttopo\t\tsim\t\t\t\n"
                        "5\tpixel\t0\t1\t0\t478\tvermelho\tlado esquerdo\t\tsim\t\t\t\n"
                        "6\tpixel\t0\t0\t0\t479\tvermelho\tlado esquerdo\t\tsim\t\t\t\n"
                        "7\tpixel\t1\t1\t1\t478\tvermelho\tlado direito\t\tsim\t\t\t\n"
                        "8\tpixel\t1\t0\t1\t479\tvermelho\tlado direito\t\tsim\t\t\t\n"
                        "9\tpixel\t0\t0\t0\t479\tpreto\tponto 1\t\tsim\t\t\t\n"
                        "10\tpixel\t1\t1\t1\t478\tpreto\tponto 2\t\tsim\t\t\t\n"));
}

void ReplayStepsTest::a_change_that_changes_nothing_keeps_the_record() {
    Draw(0, {"0", "0", "1", "1", "50"});
    Choose("Copiar os passos");
    const QString Steps = QGuiApplication::clipboard()->text();
    const std::uint64_t Serial = Form->Image1->Canvas->LastChange()->Serial();

    // Under "Desenha por Cima": points that are rejected, and a text that is not a number.
    Draw(0, {"700", "0", "1", "1", "50"});
    QCOMPARE(Form->Mensagem->GetText(), ErroNosPontos);
    {
        CollectedErrors Errors;
        Draw(0, {"abc", "0", "1", "1", "50"});
        QCOMPARE(Errors.Messages.size(), 1);
    }
    // A figure chosen and the style changed back and forth draw nothing either.
    PickItem(Form->Figura, 3);
    ClickOption(Form->RadioButton2);
    ClickOption(Form->RadioButton1);

    QVERIFY(Form->Image1->Canvas->LastChange());
    QCOMPARE(Form->Image1->Canvas->LastChange()->Serial(), Serial);
    QGuiApplication::clipboard()->clear();
    Choose("Copiar os passos");
    QCOMPARE(QGuiApplication::clipboard()->text(), Steps);
}

void ReplayStepsTest::a_change_too_long_to_keep_is_not_offered() {
    Draw(0, {"0", "0", "1", "1", "50"});
    TCanvas* Canvas = Form->Image1->Canvas;
    // An event that sets more pixels than the record keeps: that change cannot be shown again,
    // and the one before is no longer the last.
    CallEventHandler(
        [Canvas](TObject*) {
            for (int I = 0; I < static_cast<int>(ChangeRecord::Capacity) + 10; ++I) {
                Canvas->SetPixel(I % 640, I / 640, clBlue);
            }
        },
        nullptr);
    QVERIFY(!Canvas->LastChange());
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(!MenuItem(Menu, "Rever passo a passo")->isEnabled());
    QVERIFY(!MenuItem(Menu, "Copiar os passos")->isEnabled());
    Menu->close();
    Press(Qt::Key_F5);
    QVERIFY(!View->Replay());
    // The next change is kept again.
    Draw(0, {"0", "0", "1", "1", "50"});
    QCOMPARE(Canvas->LastChange()->StepCount(), 10);
}

void ReplayStepsTest::calls_outside_the_picture_are_not_steps() {
    Draw(0, {"0", "0", "1", "1", "50"});
    TCanvas* Canvas = Form->Image1->Canvas;
    const auto Event = [](auto Body) { CallEventHandler([Body](TObject*) { Body(); }, nullptr); };
    // Only calls outside: nothing changed, and the last change stays.
    const std::uint64_t Serial = Canvas->LastChange()->Serial();
    Event([Canvas] {
        Canvas->SetPixel(-1, 0, clBlue);
        Canvas->SetPixel(640, 479, clBlue);
    });
    QCOMPARE(Canvas->LastChange()->Serial(), Serial);
    QCOMPARE(Canvas->LastChange()->StepCount(), 10);
    // Among pixels that are set, they leave no step.
    Event([Canvas] {
        Canvas->SetPixel(-5, 3, clBlue);
        Canvas->SetPixel(3, 3, clBlue);
        Canvas->SetPixel(3, 480, clBlue);
        Canvas->SetPixel(4, 4, clRed);
    });
    // The two pixels set inside, as the table lists them.
    const QString Listed =
        "passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n"
        "1\tpixel\t3\t476\t3\t3\tazul\t\t\t\t\t\t\n"
        "2\tpixel\t4\t475\t4\t4\tvermelho\t\t\t\t\t\t\n";
    Choose("Copiar os passos");
    QCOMPARE(QGuiApplication::clipboard()->text(), Listed);
    // However many calls outside there are, more than the room has slots, they take none: the
    // last change stays, and is listed as it was.
    const std::uint64_t Last = Canvas->LastChange()->Serial();
    Event([Canvas] {
        for (int I = 0; I < 4 * static_cast<int>(ChangeRecord::Capacity); ++I) {
            Canvas->SetPixel(-1, I, clBlue);
        }
    });
    QVERIFY(Canvas->LastChange());
    QCOMPARE(Canvas->LastChange()->Serial(), Last);
    QGuiApplication::clipboard()->clear();
    Choose("Copiar os passos");
    QCOMPARE(QGuiApplication::clipboard()->text(), Listed);
}

// The record's room goes round as changes follow each other: a change written across its end is
// shown and listed as any other.
void ReplayStepsTest::a_change_after_the_record_went_round_replays_and_copies() {
    // The largest rectangles, 2,242 steps each, then rectangles of 10 until the room's end is
    // a few steps ahead: the parallelogram's 44 steps go across it.
    Draw(0, {"0", "0", "639", "479", "50"});
    QCOMPARE(Form->Image1->Canvas->LastChange()->StepCount(), 2242);
    for (int Times = 1; Times < 7; ++Times) {
        ClickButton(Form->Desenha);
    }
    Draw(0, {"0", "0", "1", "1", "50"});
    for (int Times = 1; Times < 66; ++Times) {
        ClickButton(Form->Desenha);
    }
    QCOMPARE(Form->Image1->Canvas->PixelCalls() % ChangeRecord::Capacity,
             ChangeRecord::Capacity - 30);
    const QImage Before = Form->Image1->Canvas->Bitmap().copy();
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    ShowsExactly(Before);
    QImage Expected = Before;
    const Pixels Calls = WorkedParallelogram();
    QString Table = QStringLiteral(
        "passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n");
    for (std::size_t K = 0; K < Calls.size(); ++K) {
        Press(Qt::Key_Right);
        Expected.setPixel(Calls[K], 0xFF0000FF);
        ShowsExactly(Expected);
        Table += QString("%1\tpixel\t%2\t%3\t%2\t%4\tazul\t%5\t%6\tsim\t%7\n")
                     .arg(K + 1)
                     .arg(Calls[K].x())
                     .arg(479 - Calls[K].y())
                     .arg(Calls[K].y())
                     .arg(WorkedSide(K))
                     .arg(WorkedDecision(K))
                     .arg(WorkedColumns(K));
    }
    for (std::size_t K = Calls.size(); K-- > 0;) {
        Press(Qt::Key_Left);
    }
    ShowsExactly(Before);
    Choose("Copiar os passos");
    QCOMPARE(QGuiApplication::clipboard()->text(), Table);
}

void ReplayStepsTest::a_notice_over_a_figure_gives_back_what_it_covered_data() {
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("steps");
    QTest::newRow("Desenha por Cima") << false << 1;
    QTest::newRow("Apaga Imagem") << true << 3;
}

// Under the notice's text lie a red run and black corners: taking the notice back gives them
// back, pixel for pixel.
void ReplayStepsTest::a_notice_over_a_figure_gives_back_what_it_covered() {
    SKIP_UNLESS_SHIPPED(1);
    QFETCH(bool, clear);
    QFETCH(int, steps);
    Draw(0, {"200", "340", "260", "346", "50"}); // its top and bottom runs cross the text
    Draw(0, {"240", "338", "300", "344", "50"});
    const QImage Before = Form->Image1->Canvas->Bitmap().copy();
    if (clear) {
        ClickOption(Form->RadioButton2);
    }
    Draw(1, {"0", "0", "10", "10", "50"}); // the triangle: a notice
    const QImage After = Form->Image1->Canvas->Bitmap().copy();
    QVERIFY(After != Before);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    QCOMPARE(View->Replay()->Steps(), steps);
    Press(Qt::Key_End);
    ShowsExactly(After);
    Press(Qt::Key_Home);
    Press(Qt::Key_Left);
    ShowsExactly(Before);
    Press(Qt::Key_End);
    ShowsExactly(After);
}

// "Copiar imagem" gives the picture as it is, the whole change drawn, whatever step the replay
// shows; and the replay goes on where it was.
void ReplayStepsTest::the_copied_picture_is_the_picture_whatever_step_is_shown() {
    Draw(3, {"10", "10", "30", "14", "20"});
    const QImage After = Form->Image1->Canvas->Bitmap().copy();
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Choose("Copiar imagem");
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), After);
    QVERIFY(View->Replay());
    QCOMPARE(View->Replay()->Position(), 2);
}

// Dx 2, Dy 3: each slanted side steps by rows, its value 1, then -1, then 3, worked out with Dx
// and Dy the other way round from a side that steps by columns.
void ReplayStepsTest::a_small_parallelogram_s_steps_copy_with_their_sides() {
    Draw(3, {"0", "0", "4", "3", "2"});
    Choose("Copiar os passos");
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        QString(
            "passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n"
            "1\tpixel\t0\t0\t0\t479\tazul\tbase\t\tsim\t\t\t\n"
            "2\tpixel\t1\t0\t1\t479\tazul\tbase\t\tsim\t\t\t\n"
            "3\tpixel\t2\t0\t2\t479\tazul\tbase\t\tsim\t\t\t\n"
            "4\tpixel\t2\t3\t2\t476\tazul\ttopo\t\tsim\t\t\t\n"
            "5\tpixel\t3\t3\t3\t476\tazul\ttopo\t\tsim\t\t\t\n"
            "6\tpixel\t4\t3\t4\t476\tazul\ttopo\t\tsim\t\t\t\n"
            "7\tpixel\t0\t0\t0\t479\tazul\tlado esquerdo\t1\tsim\t2\t3\t2·Dx − Dy = 2·2 − 3 = 1\n"
            "8\tpixel\t1\t1\t1\t478\tazul\tlado esquerdo\t-1\tsim\t2\t3\t1 + 2·Dx − 2·Dy = −1\n"
            "9\tpixel\t1\t2\t1\t477\tazul\tlado esquerdo\t3\tsim\t2\t3\t−1 + 2·Dx = 3\n"
            "10\tpixel\t2\t0\t2\t479\tazul\tlado direito\t1\tsim\t2\t3\t2·Dx − Dy = 2·2 − 3 = 1\n"
            "11\tpixel\t3\t1\t3\t478\tazul\tlado direito\t-1\tsim\t2\t3\t1 + 2·Dx − 2·Dy = −1\n"
            "12\tpixel\t3\t2\t3\t477\tazul\tlado direito\t3\tsim\t2\t3\t−1 + 2·Dx = 3\n"));
}

// Keys typed faster than the screen is painted: a change, its replay and as many steps as the
// replay before it took, all before the next paint. The screen shows the new replay's step.
void ReplayStepsTest::a_second_replay_before_the_screen_is_painted_shows_its_own_steps() {
    Draw(3, {"10", "10", "30", "14", "20"});
    Wheel(View, QPoint(15, 467), 3); // 8x, about the parallelogram
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    View->repaint();
    TypeInto(Form->EdX1, "12");
    PressEnter(Form->EdX1);
    QVERIFY(!View->Replay());
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    QCOMPARE(View->Replay()->Position(), 2);
    View->repaint();
    const QString Differences = ViewDifferences(Form->Image1, View->Replay()->Picture());
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

QTEST_MAIN(ReplayStepsTest)
#include "ReplayStepsTest.moc"

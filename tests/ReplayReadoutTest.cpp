// The readout during a replay: the step, its side and what the midpoint rule decided there, worked
// out from Dx and Dy, and how the replay goes and its keys; and where it stands, in the corner
// across from what it reads, covering neither the pixel nor the marker.
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/ReplayFixture.h"
#include "support/ShippedFigures.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "view/PictureView.h"
#include "view/Replay.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <string>

class ReplayReadoutTest : public ReplayFixture {
    Q_OBJECT

private Q_SLOTS:
    void a_side_drawn_past_its_end();
    void the_readout_keeps_away_from_what_it_reads_data();
    void the_readout_keeps_away_from_what_it_reads();
    void leaving_the_picture_keeps_the_step_read();
    void the_readout_says_how_the_replay_goes_and_its_keys();
    void each_step_says_its_side_and_what_the_rule_decided_data();
    void each_step_says_its_side_and_what_the_rule_decided();
};

// A routine that runs a pixel past its side's end, (10, 469) to (14, 467), Dx 4 and Dy 2, its
// values 0, 4, 0, 4, 0: the side's last pixel announces no next one, and the pixel past it is no
// decision to guess.
void ReplayReadoutTest::a_side_drawn_past_its_end() {
    TCanvas* Canvas = Form->Image1->Canvas;
    CallEventHandler(
        [Canvas](TObject*) {
            Canvas->BeginSide({10, 469, 14, 467}, "lado");
            for (const QPoint At : {QPoint(10, 469), QPoint(11, 469), QPoint(12, 468),
                                    QPoint(13, 468), QPoint(14, 467), QPoint(15, 467)}) {
                Canvas->SetPixel(At.x(), At.y(), clBlue);
            }
        },
        nullptr);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    for (int Step = 0; Step < 5; ++Step) {
        Press(Qt::Key_Right);
    }
    const QStringList Lines =
        View->findChild<QLabel*>(QStringLiteral("figuras-readout"))->text().split('\n');
    QCOMPARE(Lines.mid(1, Lines.size() - 3).join('\n'),
             QString("lado\nDx = 4, Dy = 2\np = 4 + 2·Dy − 2·Dx = 0: último pixel do lado"));
    Press(Qt::Key_Escape);
    QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
    Press(Qt::Key_End);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 3000);
    QCOMPARE(ReadoutLine(View, -2), QString("Acertou 0 de 0 decisões · 4 vistas sem resposta"));
}

void ReplayReadoutTest::the_readout_keeps_away_from_what_it_reads_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("top");
    QTest::newRow("top-left") << QPoint(40, 30) << true << true;
    QTest::newRow("top-right") << QPoint(600, 30) << false << true;
    QTest::newRow("bottom-left") << QPoint(40, 450) << true << false;
    QTest::newRow("bottom-right") << QPoint(600, 450) << false << false;
    // Left of the middle by less than a quarter of the width, at either scale.
    QTest::newRow("top, by the middle") << QPoint(250, 30) << true << true;
}

// Wherever the pixel read, the pointer's or the step's, the readout is in the corner across from
// it, inside the picture, and covers neither it nor the marker.
void ReplayReadoutTest::the_readout_keeps_away_from_what_it_reads() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, left);
    QFETCH(bool, top);
    const qreal Ratio = View->devicePixelRatioF();
    const QRect Whole = View->rect();
    const auto InTheCornerAcross = [&](QRect Readout) {
        QVERIFY(Whole.contains(Readout));
        QCOMPARE(Readout.center().x() > Whole.center().x(), left);
        QCOMPARE(Readout.center().y() > Whole.center().y(), top);
        const int Near = left ? Whole.right() - Readout.right() : Readout.left();
        QVERIFY(Near >= 0 && Near <= 8);
        const int NearRow = top ? Whole.bottom() - Readout.bottom() : Readout.top();
        QVERIFY(NearRow >= 0 && NearRow <= 8);
    };
    // The point of the window over the pixel, where the view puts it: at a whole scale each
    // pixel covers a point of it; at 1.5 one device pixel, the picture centred, and the window's
    // whole points fall on two device pixels of three: on the pixel or next to it.
    const int Cell = View->CellSize();
    const QPoint Device = pixel * Cell - View->Origin() + QPoint(Cell / 2, Cell / 2);
    const QPoint Point(static_cast<int>(std::floor(Device.x() / Ratio)),
                       static_cast<int>(std::floor(Device.y() / Ratio)));
    const QPoint Under = View->PixelAt(QPoint(static_cast<int>(std::floor(Point.x() * Ratio)),
                                              static_cast<int>(std::floor(Point.y() * Ratio))));
    QVERIFY2((Under - pixel).manhattanLength() <= (Ratio == std::floor(Ratio) ? 0 : 2),
             qPrintable(QString("(%1, %2)").arg(Under.x()).arg(Under.y())));
    Hover(View, Point);
    const auto* Label = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    QVERIFY(Label && Label->isVisible());
    InTheCornerAcross(Label->geometry());
    QVERIFY(!Label->geometry().contains(Point));

    // The step's pixel, a rectangle's last corner mark, wherever the pointer is.
    const QPoint Mark(pixel.x() + 1, pixel.y());
    Draw(0, {QString::number(pixel.x()).toStdString(),
             QString::number(479 - pixel.y() - 1).toStdString(),
             QString::number(Mark.x()).toStdString(),
             QString::number(479 - pixel.y()).toStdString(), "50"});
    Hover(View, QPoint(Whole.width() - 1 - Point.x(), Whole.height() - 1 - Point.y()));
    Press(Qt::Key_F5);
    Press(Qt::Key_End);
    QCOMPARE(View->Replay()->StepArea(), QRect(Mark, QSize(1, 1)));
    QVERIFY(Label->isVisible());
    QVERIFY(Label->text().startsWith("Passo 10 de 10: "));
    InTheCornerAcross(Label->geometry());
    const QRect Marker = View->MarkerBounds();
    QVERIFY(!Marker.isEmpty());
    QVERIFY(!Label->geometry().intersects(QRect(
        QPoint(static_cast<int>(Marker.left() / Ratio), static_cast<int>(Marker.top() / Ratio)),
        QPoint(static_cast<int>(Marker.right() / Ratio),
               static_cast<int>(Marker.bottom() / Ratio)))));
}

// Paused, the step stays read while the pointer comes and goes.
void ReplayReadoutTest::leaving_the_picture_keeps_the_step_read() {
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    const QString Step = QString("Passo 1 de 44: X 10  Y 10   coluna 10, linha 469   azul");
    QCOMPARE(ReadoutText(View), Step);
    Hover(View, QPoint(200, 100));
    QCOMPARE(ReadoutText(View), Step);
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(View, &Leave);
    QCOMPARE(ReadoutText(View), Step);
    Press(Qt::Key_Right);
    QCOMPARE(ReadoutText(View), QString("Passo 2 de 44: X 11  Y 10   coluna 11, linha 469   azul"));
    // Once it ends, with the pointer away, nothing is read.
    Press(Qt::Key_Escape);
    QCOMPARE(ReadoutText(View), QString());
}

void ReplayReadoutTest::the_readout_says_how_the_replay_goes_and_its_keys() {
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    QCOMPARE(ReadoutText(View), QString("Passo 0 de 44: a imagem antes da mudança"));
    QCOMPARE(ReadoutLine(View, -2), QString("10 passos por segundo"));
    QCOMPARE(ReadoutLine(View, -1),
             QString("Espaço: pausa · ← →: um passo · + −: ritmo · Esc: termina"));
    Press(Qt::Key_Space);
    QCOMPARE(ReadoutLine(View, -2), QString("em pausa · 10 passos por segundo"));
    Press(Qt::Key_Right);
    QCOMPARE(ReadoutLine(View, -2), QString("em pausa · 10 passos por segundo"));
    Press(Qt::Key_Space);
    QCOMPARE(ReadoutLine(View, -2), QString("10 passos por segundo"));
    // The largest rectangle goes faster, to end within ten seconds.
    Press(Qt::Key_Escape);
    Draw(0, {"0", "0", "639", "479", "50"});
    Press(Qt::Key_F5);
    QCOMPARE(ReadoutLine(View, -2), QString("224 passos por segundo"));
    Press(Qt::Key_Minus);
    QCOMPARE(ReadoutLine(View, -2), QString("200 passos por segundo"));
    Press(Qt::Key_Escape);
    Press(Qt::Key_F5);
    Press(Qt::Key_Plus);
    QCOMPARE(ReadoutLine(View, -2), QString("500 passos por segundo"));
    // Said to the nearest whole step: 1,006 steps and the last one's while in ten seconds.
    Press(Qt::Key_Escape);
    Draw(0, {"0", "0", "250", "250", "50"});
    Press(Qt::Key_F5);
    QCOMPARE(View->Replay()->Steps(), 1006);
    QCOMPARE(ReadoutLine(View, -2), QString("101 passos por segundo"));
}

void ReplayReadoutTest::each_step_says_its_side_and_what_the_rule_decided_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("why");
    const FieldTexts Rectangle{"0", "0", "1", "1", "50"};
    const FieldTexts Worked{"10", "10", "30", "14", "20"}; // stepping by columns
    const FieldTexts Steep{"0", "0", "4", "3", "2"};       // stepping by rows
    QTest::newRow("the base") << 0 << Rectangle << 1 << "base";
    QTest::newRow("the top") << 0 << Rectangle << 4 << "topo";
    QTest::newRow("a corner set again") << 0 << Rectangle << 5 << "lado esquerdo (já no passo 3)";
    QTest::newRow("the right side") << 0 << Rectangle << 8 << "lado direito (já no passo 2)";
    QTest::newRow("point 1") << 0 << Rectangle << 9 << "ponto 1 (já no passo 1)";
    QTest::newRow("point 2") << 0 << Rectangle << 10 << "ponto 2 (já no passo 4)";
    QTest::newRow("a slanted side's first pixel")
        << 3 << Worked << 23
        << "lado esquerdo (já no passo 1)\nDx = 10, Dy = 4\n"
           "p = 2·Dy − Dx = 2·4 − 10 = −2 ≤ 0: o seguinte fica na linha";
    QTest::newRow("where it climbs") << 3 << Worked << 24
                                     << "lado esquerdo (já no passo 2)\nDx = 10, Dy = 4\n"
                                        "p = −2 + 2·Dy = 6 > 0: o seguinte sobe uma linha";
    QTest::newRow("after it climbed")
        << 3 << Worked << 25
        << "lado esquerdo\nDx = 10, Dy = 4\np = 6 + 2·Dy − 2·Dx = −6 ≤ 0: o seguinte fica na linha";
    QTest::newRow("the right slanted side's last pixel")
        << 3 << Worked << 44
        << "lado direito (já no passo 22)\nDx = 10, Dy = 4\np = −10 + 2·Dy = −2: último pixel do "
           "lado";
    QTest::newRow("by rows, where it moves on")
        << 3 << Steep << 7
        << "lado esquerdo (já no passo 1)\nDx = 2, Dy = 3\n"
           "p = 2·Dx − Dy = 2·2 − 3 = 1 > 0: o seguinte avança uma coluna";
    QTest::newRow("by rows, where it stays")
        << 3 << Steep << 8
        << "lado esquerdo\nDx = 2, Dy = 3\np = 1 + 2·Dx − 2·Dy = −1 ≤ 0: o seguinte fica na coluna";
    // A value of exactly 0 keeps the minor coordinate, and is worked on from as any other.
    const FieldTexts ShallowZero{"10", "10", "30", "15", "20"}; // Dx 10, Dy 5: 0, 10, 0, 10...
    const FieldTexts SteepZero{"0", "0", "6", "6", "3"};        // Dx 3, Dy 6: 0, 6, 0, 6...
    QTest::newRow("by columns, p = 0 at the first pixel")
        << 3 << ShallowZero << 23
        << "lado esquerdo (já no passo 1)\nDx = 10, Dy = 5\n"
           "p = 2·Dy − Dx = 2·5 − 10 = 0 ≤ 0: o seguinte fica na linha";
    QTest::newRow("by columns, after p = 0") << 3 << ShallowZero << 24
                                             << "lado esquerdo (já no passo 2)\nDx = 10, Dy = 5\n"
                                                "p = 0 + 2·Dy = 10 > 0: o seguinte sobe uma linha";
    QTest::newRow("by columns, p = 0 after it climbed")
        << 3 << ShallowZero << 25
        << "lado esquerdo\nDx = 10, Dy = 5\np = 10 + 2·Dy − 2·Dx = 0 ≤ 0: o seguinte fica na linha";
    QTest::newRow("by columns, p = 0 at the last pixel, the top's")
        << 3 << ShallowZero << 33
        << "lado esquerdo (já no passo 12)\nDx = 10, Dy = 5\n"
           "p = 10 + 2·Dy − 2·Dx = 0: último pixel do lado";
    QTest::newRow("by rows, p = 0 at the first pixel")
        << 3 << SteepZero << 9
        << "lado esquerdo (já no passo 1)\nDx = 3, Dy = 6\n"
           "p = 2·Dx − Dy = 2·3 − 6 = 0 ≤ 0: o seguinte fica na coluna";
    QTest::newRow("by rows, after p = 0")
        << 3 << SteepZero << 10
        << "lado esquerdo\nDx = 3, Dy = 6\np = 0 + 2·Dx = 6 > 0: o seguinte avança uma coluna";
    QTest::newRow("by rows, p = 0 after it moved on")
        << 3 << SteepZero << 11
        << "lado esquerdo\nDx = 3, Dy = 6\np = 6 + 2·Dx − 2·Dy = 0 ≤ 0: o seguinte fica na coluna";
    // The row-driven side stops a row below the top, which owns the rule's next pixel: nothing is
    // announced past the side's last pixel in the change.
    QTest::newRow("by rows, the last pixel before the top's row")
        << 3 << SteepZero << 14
        << "lado esquerdo\nDx = 3, Dy = 6\np = 0 + 2·Dx = 6: último pixel do lado";
    QTest::newRow("by rows, the right side's last pixel")
        << 3 << SteepZero << 20
        << "lado direito\nDx = 3, Dy = 6\np = 0 + 2·Dx = 6: último pixel do lado";
    // A value of exactly 0 keeps the row (the column): the midpoint is on the ideal line.
    QTest::newRow("p = 0 on a side stepping by columns")
        << 3 << FieldTexts{"0", "0", "10", "2", "4"} << 15
        << "lado esquerdo (já no passo 1)\nDx = 4, Dy = 2\n"
           "p = 2·Dy − Dx = 2·2 − 4 = 0 ≤ 0: o seguinte fica na linha";
    QTest::newRow("p = 0 on a side stepping by rows")
        << 3 << FieldTexts{"0", "0", "10", "4", "2"} << 19
        << "lado esquerdo (já no passo 1)\nDx = 2, Dy = 4\n"
           "p = 2·Dx − Dy = 2·2 − 4 = 0 ≤ 0: o seguinte fica na coluna";
    QTest::newRow("a notice: nothing") << 1 << FieldTexts{"0", "0", "10", "10", "50"} << 1 << "";
}

// The lines between the step and how the replay goes.
void ReplayReadoutTest::each_step_says_its_side_and_what_the_rule_decided() {
    QFETCH(int, figure);
    QFETCH(FieldTexts, fields);
    QFETCH(int, step);
    QFETCH(QString, why);
    if (figure != 0 && figure != 3) {
        SKIP_UNLESS_SHIPPED(figure);
    }
    Draw(figure, fields);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    for (int Step = 0; Step < step; ++Step) {
        Press(Qt::Key_Right);
    }
    QVERIFY(View->Replay());
    const auto* Label = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    QVERIFY(Label);
    QStringList Lines = Label->text().split(QLatin1Char('\n'));
    QVERIFY(Lines.size() >= 3);
    QVERIFY(Lines.front().startsWith(QString("Passo %1 de ").arg(step)));
    QCOMPARE(Lines.mid(1, Lines.size() - 3).join(QLatin1Char('\n')), why);
    // A box just the size of all its lines.
    QCOMPARE(Label->size(), Label->sizeHint());
}

QTEST_MAIN(ReplayReadoutTest)
#include "ReplayReadoutTest.moc"

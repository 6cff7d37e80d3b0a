// Which side of its figure each step is on, and the midpoint rule's value there, held against
// the routines' own pixels: for every slope of a slanted side up to 40 by 40, the value's sign
// gives exactly the pixel the routine set next.
#include "support/ShownWindow.h"

#include "platform/Application.h"
#include "steps/ChangeRecord.h"
#include "steps/StepSides.h"

#include <QTest>

#include <functional>
#include <memory>
#include <utility>

class StepSidesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void the_decision_value_gives_the_routine_s_pixels();
    void the_sides_of_the_figures_and_their_segments();

private:
    // The figure drawn as one event, so that it is the record's last change.
    const ChangeRecord& Drawn(const std::function<void()>& Draw);

    std::unique_ptr<TForm1> Form;
};

void StepSidesTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
}

void StepSidesTest::cleanup() { Form.reset(); }

const ChangeRecord& StepSidesTest::Drawn(const std::function<void()>& Draw) {
    CallEventHandler([&Draw](TObject*) { Draw(); }, nullptr);
    return *Form->Image1->Canvas->LastChange();
}

void StepSidesTest::the_decision_value_gives_the_routine_s_pixels() {
    for (int Dx = 0; Dx <= 40; ++Dx) {
        for (int Dy = 1; Dy <= 40; ++Dy) {
            const ChangeRecord& Record = Drawn(
                [&] { Form->DesenhaParalelogramo(100, 100, 100 + Dx + 3, 100 + Dy, 100 + Dx); });
            const StepSides Sides(Record);
            QCOMPARE(Record.Sides().size(), std::size_t{4});
            for (const std::size_t Slanted : {std::size_t{2}, std::size_t{3}}) {
                const ChangeRecord::SideSteps& Side = Record.Sides()[Slanted];
                const bool ByColumns = Dx > Dy;
                QCOMPARE(Side.Count(), ByColumns ? Dx + 1 : Dy);
                if (Dx == 0) {
                    // Upright, it is a run along its column, with no value to decide by.
                    QCOMPARE(RuleOf(Side.Side), TSideRule::Column);
                    QVERIFY(!Sides.DecisionOf(Side.First).has_value());
                    continue;
                }
                QCOMPARE(RuleOf(Side.Side), ByColumns ? TSideRule::ByColumns : TSideRule::ByRows);
                for (int K = 0; K + 1 < Side.Count(); ++K) {
                    const QPoint Now = Record.StepAt(Side.First + K).At;
                    const QPoint Next = Record.StepAt(Side.First + K + 1).At;
                    QCOMPARE(Sides.SideOf(Side.First + K), &Side);
                    const bool Moves = *Sides.DecisionOf(Side.First + K) > 0;
                    // The driving coordinate steps on; the other moves exactly where the value is
                    // above 0.
                    if (ByColumns) {
                        QCOMPARE(Next.x(), Now.x() + 1);
                        QCOMPARE(Next.y(), Now.y() - (Moves ? 1 : 0));
                    } else {
                        QCOMPARE(Next.y(), Now.y() - 1);
                        QCOMPARE(Next.x(), Now.x() + (Moves ? 1 : 0));
                    }
                }
            }
            // The right side's steps follow the left's, and are the last of the change.
            QCOMPARE(Record.Sides()[3].First, Record.Sides()[2].First + Record.Sides()[2].Count());
            QCOMPARE(Record.StepCount(), Record.Sides()[3].First + Record.Sides()[3].Count());
        }
    }
}

void StepSidesTest::the_sides_of_the_figures_and_their_segments() {
    const auto Segment = [](const ChangeRecord& Record, std::size_t Side) {
        const TSide& Is = Record.Sides()[Side].Side;
        return QLine(Is.X1, Is.Y1, Is.X2, Is.Y2);
    };
    const ChangeRecord& Rectangle = Drawn([this] { Form->DesenhaRectangulo(50, 30, 500, 400); });
    const StepSides RectangleSides(Rectangle);
    // Its marks are sides of one pixel.
    QCOMPARE(Rectangle.Sides().size(), std::size_t{6});
    QCOMPARE(Segment(Rectangle, 0), QLine(50, 449, 500, 449));
    QCOMPARE(Segment(Rectangle, 1), QLine(50, 79, 500, 79));
    QCOMPARE(Segment(Rectangle, 2), QLine(50, 79, 50, 449));
    QCOMPARE(Segment(Rectangle, 3), QLine(500, 79, 500, 449));
    QCOMPARE(Segment(Rectangle, 4), QLine(50, 449, 50, 449));
    QCOMPARE(Segment(Rectangle, 5), QLine(500, 79, 500, 79));
    const int Run = 451, Column = 371;
    const std::pair<int, const char*> Expected[] = {{0, "base"},
                                                    {Run - 1, "base"},
                                                    {Run, "topo"},
                                                    {2 * Run, "lado esquerdo"},
                                                    {2 * Run + Column, "lado direito"},
                                                    {2 * Run + 2 * Column - 1, "lado direito"},
                                                    {2 * Run + 2 * Column, "ponto 1"},
                                                    {2 * Run + 2 * Column + 1, "ponto 2"}};
    for (const auto& [Index, Name] : Expected) {
        QCOMPARE(RectangleSides.NameOf(Index), QString::fromUtf8(Name));
    }
    QVERIFY(!RectangleSides.DecisionOf(2 * Run).has_value());
    QCOMPARE(Rectangle.StepCount(), 2 * Run + 2 * Column + 2);

    // The worked parallelogram: its slanted sides run to the top corners.
    const ChangeRecord& Parallelogram =
        Drawn([this] { Form->DesenhaParalelogramo(10, 10, 30, 14, 20); });
    QCOMPARE(Segment(Parallelogram, 2), QLine(10, 469, 20, 465));
    QCOMPARE(Segment(Parallelogram, 3), QLine(20, 469, 30, 465));
    const StepSides ParallelogramSides(Parallelogram);
    QCOMPARE(ParallelogramSides.NameOf(11), QString("topo"));
    QCOMPARE(ParallelogramSides.NameOf(43), QString("lado direito"));
    QCOMPARE(*ParallelogramSides.DecisionOf(22), -2);

    // A clear has no side, and is no point of the figure.
    const ChangeRecord& Cleared = Drawn([this] {
        Form->DesenhaParalelogramo(10, 10, 30, 14, 20);
        Form->LimpaImagem();
    });
    const StepSides ClearedSides(Cleared);
    QCOMPARE(ClearedSides.NameOf(0), QString("base"));
    QCOMPARE(ClearedSides.NameOf(44), QString());
}

QTEST_MAIN(StepSidesTest)
#include "StepSidesTest.moc"

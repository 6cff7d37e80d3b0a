// Rever e adivinhar as a class meets it: each decision asked, by its keys or a click on one of the
// two pixels, and the score kept; nothing on the screen gives an answer away before it is asked,
// every verdict stays to be read, a skipped question shows its answer, and → at a question comes
// to the next one at once; a page key with no side to go to pauses at the question, and a change
// with nothing to decide says so.
//
// The fixture is the small parallelogram (0, 0, 4, 3, 2) worked by hand. Its slanted sides go
// by rows, Dx 2 and Dy 3: p starts at 2·Dx − Dy = 1 > 0, the next pixel moves on a column; then
// 1 + 2·Dx − 2·Dy = −1 ≤ 0, it stays. Each side asks those two decisions, at steps 7 and 8 on the
// left side, from (0, 479) to (1, 478) and (1, 477), and at 10 and 11 on the right.
#include "support/Gestures.h"
#include "support/ReplayFixture.h"
#include "support/ViewCheck.h"

#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"
#include "view/PictureView.h"
#include "view/Replay.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

const FieldTexts SmallParallelogram{"0", "0", "4", "3", "2"};
constexpr QRgb White = 0xFFFFFFFF;

QString Readout(PictureView* View) {
    const auto* Label = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    return Label && Label->isVisible() ? Label->text() : QString();
}

} // namespace

class GuessingTest : public ReplayFixture {
    Q_OBJECT

private slots:
    void the_answer_is_hidden_until_its_step_is_shown_data();
    void the_answer_is_hidden_until_its_step_is_shown();
    void after_a_clear_the_picture_before_is_hidden_too();
    void a_skipped_question_shows_its_answer_and_why_data();
    void a_skipped_question_shows_its_answer_and_why();
    void the_last_verdict_stays_above_the_summary();
    void a_decision_counts_at_its_first_answer_only_data();
    void a_decision_counts_at_its_first_answer_only();
    void a_verdict_with_no_question_beside_it_is_held_a_second_data();
    void a_verdict_with_no_question_beside_it_is_held_a_second();
    void guessing_asks_each_decision_and_keeps_the_score();
    void guessing_by_clicking_a_candidate();
    void guessing_at_a_value_of_0_data();
    void guessing_at_a_value_of_0();
    void a_page_key_with_no_side_to_go_to_pauses_the_question();
    void guessing_a_change_with_nothing_to_decide();
    void at_the_slowest_pace_the_question_comes_after_its_step_s_while();

private:
    void StartGuessing();
    // Waits for the question at Position.
    void AskedAt(int Position);
};

void GuessingTest::StartGuessing() {
    QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(View->Replay() && View->Replay()->Guessing());
}

void GuessingTest::AskedAt(int Position) {
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 3000);
    QCOMPARE(View->Replay()->Position(), Position);
}

void GuessingTest::the_answer_is_hidden_until_its_step_is_shown_data() {
    QTest::addColumn<bool>("twice");
    // Drawn twice, under Desenha por Cima: the picture before already holds every answer.
    QTest::newRow("over itself") << true;
    // Over a rectangle whose two columns hold both pixels of the first question, (0, 478) and
    // (1, 478), and (0, 477) and (0, 476), which nothing of the parallelogram's is.
    QTest::newRow("over another figure") << false;
}

void GuessingTest::the_answer_is_hidden_until_its_step_is_shown() {
    QFETCH(bool, twice);
    DrawFigure(*Form, twice ? 3 : 0,
               twice ? SmallParallelogram : FieldTexts{"0", "0", "1", "3", "2"});
    const QImage Under = Form->Image1->Canvas->Bitmap().copy();
    DrawFigure(*Form, 3, SmallParallelogram);
    const QImage After = Form->Image1->Canvas->Bitmap().copy();
    const ChangeRecord& Record = *Form->Image1->Canvas->LastChange();
    StartGuessing();
    AskedAt(7);
    const QImage Shown = View->Replay()->Picture();
    // Every pixel of a step not yet shown is blank, but where a step shown set it (a corner);
    // those shown are as drawn.
    std::set<std::pair<int, int>> ShownSteps;
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        const QPoint At = Record.StepAt(Index).At;
        if (Index < 7) {
            ShownSteps.emplace(At.x(), At.y());
        }
        const bool Set = ShownSteps.count({At.x(), At.y()}) > 0;
        QCOMPARE(Shown.pixel(At), Set ? After.pixel(At) : White);
    }
    // Both pixels the question is about, whichever the picture before held there.
    QCOMPARE(Shown.pixel(0, 478), White);
    QCOMPARE(Shown.pixel(1, 478), White);
    if (!twice) {
        QVERIFY(Under.pixel(0, 478) != White && Under.pixel(1, 478) != White);
        // What the figure never puts shows as it was.
        QCOMPARE(Shown.pixel(0, 477), Under.pixel(0, 477));
        QCOMPARE(Shown.pixel(0, 476), Under.pixel(0, 476));
    }
    // The screen shows what the replay does, and the readout says why it is blank, once.
    QString Differences = ViewDifferences(Form->Image1, Shown);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    QCOMPARE(ReadoutLine(View, -3),
             QString("os pixels que a figura ainda vai pôr estão escondidos"));

    // Answered, the pixel the rule did not take is as the picture before held it again.
    Press(Qt::Key_2);
    AskedAt(8);
    QCOMPARE(View->Replay()->Picture().pixel(1, 478), After.pixel(1, 478));
    QCOMPARE(View->Replay()->Picture().pixel(0, 478), Under.pixel(0, 478));
    QVERIFY(!Readout(View).contains("escondidos"));
    Differences = ViewDifferences(Form->Image1, View->Replay()->Picture());
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));

    // At the end everything is shown, and the picture itself never changed.
    Press(Qt::Key_End);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 3000);
    QCOMPARE(View->Replay()->Picture(), After);
    Press(Qt::Key_Escape);
    QCOMPARE(Form->Image1->Canvas->Bitmap(), After);
}

// Under Apaga Imagem the change's first step clears the whole picture: before it is shown, the
// picture before (here the same figure) would give every answer away.
void GuessingTest::after_a_clear_the_picture_before_is_hidden_too() {
    DrawFigure(*Form, 3, SmallParallelogram);
    ClickOption(Form->RadioButton2);
    DrawFigure(*Form, 3, SmallParallelogram);
    PictureReplay Replay(*Form->Image1->Canvas, true, [] { return std::int64_t{0}; });
    QCOMPARE(Replay.Position(), 0);
    QImage Blank(Form->Image1->Canvas->Bitmap().size(), QImage::Format_RGB32);
    Blank.fill(White);
    QCOMPARE(Replay.Picture(), Blank);
    Replay.StepBy(1);
    QCOMPARE(Replay.Picture(), Blank);
    Replay.GoToLast();
    QCOMPARE(Replay.Picture(), Form->Image1->Canvas->Bitmap());
}

void GuessingTest::a_skipped_question_shows_its_answer_and_why_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("paused");
    QTest::newRow("Space: it goes on") << Qt::Key_Space << false;
    QTest::newRow("→: paused, the next question asked at once") << Qt::Key_Right << true;
}

// The first question shown with no answer: its answer and why, as a wrong answer is told, and
// the next question beside it; then answered, and told.
void GuessingTest::a_skipped_question_shows_its_answer_and_why() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, paused);
    DrawFigure(*Form, 3, SmallParallelogram);
    StartGuessing();
    AskedAt(7);
    Press(key);
    QCOMPARE(View->Replay()->Position(), 8);
    QCOMPARE(View->Replay()->Paused(), paused);
    if (paused) {
        // No tick needed: the question is there, and its keys answer it.
        QVERIFY(View->Replay()->Asking());
    }
    AskedAt(8);
    QCOMPARE(ReadoutLine(View, -3),
             QString("p = 1 > 0: o seguinte avança uma coluna · sem resposta"));
    QCOMPARE(ReadoutLine(View, -1), QString("Adivinha: 1 fica na coluna · 2 avança uma coluna"));
    Press(Qt::Key_1);
    QCOMPARE(View->Replay()->Position(), 9);
    QVERIFY(!View->Replay()->Paused());
    QCOMPARE(ReadoutLine(View, -3), QString("certo · certas 1 de 1"));
}

// The class answers all four, the last one wrong: the end tells that verdict above the summary.
void GuessingTest::the_last_verdict_stays_above_the_summary() {
    DrawFigure(*Form, 3, SmallParallelogram);
    StartGuessing();
    for (const auto& [Position, Answer] :
         {std::pair{7, Qt::Key_2}, {8, Qt::Key_1}, {10, Qt::Key_2}, {11, Qt::Key_2}}) {
        AskedAt(Position);
        Press(Answer);
    }
    QCOMPARE(ReadoutLine(View, -3),
             QString("não: p = −1 ≤ 0: o seguinte fica na coluna · certas 3 de 4"));
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 4000);
    QCOMPARE(ReadoutLine(View, -3), QString("não: p = −1 ≤ 0: o seguinte fica na coluna"));
    QCOMPARE(ReadoutLine(View, -2), QString("Acertou 3 de 4 decisões"));
    QCOMPARE(ReadoutLine(View, -1), QString("fim · Esc volta à imagem"));
}

void GuessingTest::a_decision_counts_at_its_first_answer_only_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("again");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("unanswered");
    // How the first decision (it moves on a column: 2 is right) is met, then met again after ←:
    // 1 or 2 answer it, 0 shows its answer with none.
    QTest::newRow("wrong, then right") << 1 << 2 << 0 << 0;
    QTest::newRow("right, then wrong") << 2 << 1 << 1 << 0;
    QTest::newRow("shown, then right") << 0 << 2 << 0 << 1;
    QTest::newRow("right, then shown") << 2 << 0 << 1 << 0;
}

void GuessingTest::a_decision_counts_at_its_first_answer_only() {
    QFETCH(int, first);
    QFETCH(int, again);
    QFETCH(int, right);
    QFETCH(int, unanswered);
    DrawFigure(*Form, 3, SmallParallelogram);
    std::int64_t Now = 0;
    PictureReplay Replay(*Form->Image1->Canvas, true, [&Now] { return Now; });
    const auto UntilAsked = [&] {
        for (int Tick = 0; Tick < 100000 && !Replay.Asking(); ++Tick, ++Now) {
            Replay.Advance();
        }
        QVERIFY(Replay.Asking());
        QCOMPARE(Replay.Position(), 7);
    };
    const auto Meet = [&](int How) {
        if (How == 0) {
            Replay.ShowAnswer(true);
        } else {
            Replay.Answer(How == 2);
        }
    };
    UntilAsked();
    Meet(first);
    Replay.StepBy(-1);
    Replay.Resume();
    UntilAsked();
    Meet(again);
    const ReplayReading Reading = Replay.Reading();
    QCOMPARE(Reading.Right, right);
    QCOMPARE(Reading.AnsweredCount, first == 0 ? 0 : 1);
    QCOMPARE(Reading.Unanswered, unanswered);
}

void GuessingTest::a_verdict_with_no_question_beside_it_is_held_a_second_data() {
    QTest::addColumn<int>("pace");
    QTest::addColumn<bool>("skipped");
    // Steps a second, from the starting 10.
    QTest::newRow("10 a second, answered") << 10 << false;
    QTest::newRow("10 a second, skipped") << 10 << true;
    QTest::newRow("100 a second") << 100 << false;
    QTest::newRow("2 a second") << 2 << false;
    QTest::newRow("1 a second: its while is the second") << 1 << false;
}

// On the replay's own clock: after the left side's last decision (step 8) the next step is no
// question, and the verdict stays; after its first (7) the next question comes after the step's
// while, the verdict beside it.
void GuessingTest::a_verdict_with_no_question_beside_it_is_held_a_second() {
    QFETCH(int, pace);
    QFETCH(bool, skipped);
    DrawFigure(*Form, 3, SmallParallelogram);
    std::int64_t Now = 0;
    PictureReplay Replay(*Form->Image1->Canvas, true, [&Now] { return Now; });
    while (Replay.StepsPerSecond() != pace) {
        Replay.ChangePace(Replay.StepsPerSecond() < pace ? 1 : -1);
    }
    const std::int64_t While = 1000 / pace;
    // The step after the side's last decision stays a second, or its while where that is longer.
    const std::int64_t Held = std::max<std::int64_t>(1000, While);
    const auto AdvanceTo = [&](std::int64_t Moment) {
        for (; Now < Moment; ++Now) {
            Replay.Advance();
        }
        Replay.Advance();
    };
    AdvanceTo(100000);
    QVERIFY(Replay.Asking());
    QCOMPARE(Replay.Position(), 7);
    Replay.Answer(true);
    // A question follows: the step's while, no more.
    AdvanceTo(Now + While - 1);
    QVERIFY(!Replay.Asking());
    AdvanceTo(Now + 1);
    QVERIFY(Replay.Asking());
    QCOMPARE(Replay.Position(), 8);
    QCOMPARE(Replay.Reading().JustDecided, GuessOutcome::Right);

    const std::int64_t Answered = Now;
    if (skipped) {
        Replay.ShowAnswer(true);
    } else {
        Replay.Answer(false);
    }
    const GuessOutcome Told = skipped ? GuessOutcome::Skipped : GuessOutcome::Right;
    AdvanceTo(Answered + Held - 1);
    QCOMPARE(Replay.Position(), 9);
    QCOMPARE(Replay.Reading().JustDecided, Told);
    AdvanceTo(Answered + Held);
    QCOMPARE(Replay.Position(), 10);
}

// The small parallelogram (0, 0, 4, 3, 2): on each slanted side, Dx 2 and Dy 3, two decisions,
// after a value of 1 (the column moves on) and of -1 (it stays): steps 8, 9 on the left side
// and 11, 12 on the right.
void GuessingTest::guessing_asks_each_decision_and_keeps_the_score() {
    Draw(3, {"0", "0", "4", "3", "2"});
    QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(View->Replay() && View->Replay()->Guessing());
    const auto AskedAt = [this](int Position) {
        QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 3000);
        QCOMPARE(View->Replay()->Position(), Position);
        QCOMPARE(ReadoutLine(View, -1),
                 QString("Adivinha: 1 fica na coluna · 2 avança uma coluna"));
        // What the rule decides is not told: no value but a verdict's on the decision before.
        const QString Readout = View->findChild<QLabel*>("figuras-readout")->text();
        for (const QString& Line : Readout.split(QLatin1Char('\n'))) {
            QVERIFY2(!Line.startsWith("p = ") || Line.contains(" · sem resposta"),
                     qPrintable(Readout));
        }
        QVERIFY(Readout.contains("Dx = 2, Dy = 3"));
    };
    AskedAt(7);
    Press(Qt::Key_2); // right: after 1 > 0 the column moves on
    QCOMPARE(View->Replay()->Position(), 8);
    QVERIFY(!View->Replay()->Asking());
    QCOMPARE(ReadoutLine(View, -3), QString("certo · certas 1 de 1"));
    // Nor is what the step now shown decides next, before it is asked.
    QVERIFY(!View->findChild<QLabel*>("figuras-readout")->text().contains("p = "));
    AskedAt(8);
    Press(Qt::Key_2); // wrong: after -1 it stays
    QCOMPARE(ReadoutLine(View, -3),
             QString("não: p = −1 ≤ 0: o seguinte fica na coluna · certas 1 de 2"));
    // Shown without an answer: it counts as seen.
    AskedAt(10);
    Press(Qt::Key_Space);
    QCOMPARE(View->Replay()->Position(), 11);
    QVERIFY(!View->Replay()->Paused());
    // Back and answered again: counted nothing.
    AskedAt(11);
    Press(Qt::Key_Left);
    QCOMPARE(View->Replay()->Position(), 10);
    QVERIFY(View->Replay()->Paused());
    Press(Qt::Key_Space);
    AskedAt(10);
    Press(Qt::Key_2);
    QCOMPARE(ReadoutLine(View, -3), QString("certo · certas 1 de 2"));
    AskedAt(11);
    Press(Qt::Key_1);
    QCOMPARE(ReadoutLine(View, -3), QString("certo · certas 2 de 3"));
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 3000);
    QCOMPARE(ReadoutLine(View, -2), QString("Acertou 2 de 3 decisões · 1 vista sem resposta"));
    QCOMPARE(ReadoutLine(View, -1), QString("fim · Esc volta à imagem"));
    // A click in a field ends it: what is typed there next is the field's.
    QTest::mouseClick(Form->EdX1->Handle(), Qt::LeftButton);
    QVERIFY(!View->Replay());
}

// From 8x, a click on one of the two outlined cells answers; at the first question of the small
// parallelogram the left side's first pixel is (0, 479), and the next is (0, 478) or, moving
// on a column, (1, 478), which the rule takes.
void GuessingTest::guessing_by_clicking_a_candidate() {
    Draw(3, {"0", "0", "4", "3", "2"});
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(2, 477) / Ratio).toPoint(), 3);
    QCOMPARE(View->Factor(), 8);
    Choose("Rever e adivinhar");
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 3000);
    const int Cell = View->CellSize();
    const auto CentreOf = [&](QPoint Pixel) {
        return (QPointF(QPoint(Pixel.x() * Cell, Pixel.y() * Cell) - View->Origin() +
                        QPoint(Cell / 2, Cell / 2)) /
                Ratio)
            .toPoint();
    };
    // Both outlined alike: the rule's choice is not shown.
    const QImage Screen = View->grab().toImage();
    const auto Dashed = [&](QPoint Pixel) {
        const QPoint Corner = QPoint(Pixel.x() * Cell, Pixel.y() * Cell) - View->Origin();
        int Lined = 0;
        for (int I = 0; I < Cell; ++I) {
            Lined += (Screen.pixel(Corner + QPoint(I, 0)) & 0xFFFFFF) ==
                     (PictureView::ChoiceColour & 0xFFFFFF);
        }
        return Lined > 0 && Lined < Cell;
    };
    QVERIFY(Dashed({0, 478}));
    QVERIFY(Dashed({1, 478}));
    // A click elsewhere is not an answer.
    QTest::mouseClick(View, Qt::LeftButton, Qt::NoModifier, CentreOf({3, 476}));
    QVERIFY(View->Replay()->Asking());
    QTest::mouseClick(View, Qt::LeftButton, Qt::NoModifier, CentreOf({1, 478}));
    QVERIFY(!View->Replay()->Asking());
    QCOMPARE(View->Replay()->Position(), 8);
    QCOMPARE(ReadoutLine(View, -3), QString("certo · certas 1 de 1"));
}

void GuessingTest::guessing_at_a_value_of_0_data() {
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<int>("position");
    QTest::addColumn<Qt::Key>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("summary");
    // Each slanted side's first value is 0: the next pixel keeps the minor coordinate. Dx 10 and
    // Dy 5 by columns, ten decisions a side; Dx 3 and Dy 6 by rows, five a side.
    const FieldTexts Shallow{"10", "10", "30", "15", "20"};
    const FieldTexts Steep{"0", "0", "6", "6", "3"};
    const QString Columns("Adivinha: 1 fica na linha · 2 sobe uma linha");
    const QString Rows("Adivinha: 1 fica na coluna · 2 avança uma coluna");
    QTest::newRow("by columns, it stays: right")
        << Shallow << 23 << Qt::Key_1 << Columns << "certo · certas 1 de 1"
        << "Acertou 1 de 1 decisão · 19 vistas sem resposta";
    QTest::newRow("by columns, it climbs: wrong")
        << Shallow << 23 << Qt::Key_2 << Columns
        << "não: p = 0 ≤ 0: o seguinte fica na linha · certas 0 de 1"
        << "Acertou 0 de 1 decisão · 19 vistas sem resposta";
    QTest::newRow("by rows, it stays: right")
        << Steep << 9 << Qt::Key_1 << Rows << "certo · certas 1 de 1"
        << "Acertou 1 de 1 decisão · 9 vistas sem resposta";
    QTest::newRow("by rows, it moves on: wrong")
        << Steep << 9 << Qt::Key_2 << Rows
        << "não: p = 0 ≤ 0: o seguinte fica na coluna · certas 0 de 1"
        << "Acertou 0 de 1 decisão · 9 vistas sem resposta";
}

// The first question, answered; the verdict is said at the step the answer shows, and no
// further; going on, End shows the last step, every decision on the way counted as seen
// unanswered.
void GuessingTest::guessing_at_a_value_of_0() {
    QFETCH(FieldTexts, fields);
    QFETCH(int, position);
    QFETCH(Qt::Key, answer);
    QFETCH(QString, question);
    QFETCH(QString, verdict);
    QFETCH(QString, summary);
    Draw(3, fields);
    QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 5000);
    QCOMPARE(View->Replay()->Position(), position);
    QCOMPARE(ReadoutLine(View, -1), question);
    Press(answer);
    QCOMPARE(View->Replay()->Position(), position + 1);
    QCOMPARE(ReadoutLine(View, -3), verdict);
    const QString Tally = verdict.section(QString(" · "), -1);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    QVERIFY(View->Replay()->Paused());
    QCOMPARE(View->Replay()->Position(), position + 2);
    QCOMPARE(ReadoutLine(View, -3), Tally);
    Press(Qt::Key_Space);
    Press(Qt::Key_End);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 3000);
    QCOMPARE(ReadoutLine(View, -2), summary);
    QCOMPARE(ReadoutLine(View, -1), QString("fim · Esc volta à imagem"));
    // The summary says it all: no verdict nor running tally is left above it.
    const QString Readout = View->findChild<QLabel*>("figuras-readout")->text();
    for (const QString& Line : Readout.split(QLatin1Char('\n'))) {
        QVERIFY2(!Line.startsWith("certo") && !Line.startsWith("não:") && !Line.contains("certas"),
                 qPrintable(Readout));
    }
}

// At the right side's first question of the small parallelogram (steps 8, 9 on the left side,
// 11, 12 on the right), PageDown has no side to go to: the replay pauses there, still asking; the
// answer shows the next step and goes on from it.
void GuessingTest::a_page_key_with_no_side_to_go_to_pauses_the_question() {
    Draw(3, {"0", "0", "4", "3", "2"});
    QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
    for (const int Position : {7, 8}) {
        QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 3000);
        QCOMPARE(View->Replay()->Position(), Position);
        Press(Qt::Key_1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 3000);
    QCOMPARE(View->Replay()->Position(), 10);
    Press(Qt::Key_PageDown);
    QCOMPARE(View->Replay()->Position(), 10);
    QVERIFY(View->Replay()->Asking());
    QCOMPARE(ReadoutLine(View, -2), QString("em pausa · 10 passos por segundo"));
    QCOMPARE(ReadoutLine(View, -1), QString("Adivinha: 1 fica na coluna · 2 avança uma coluna"));
    Press(Qt::Key_2);
    QCOMPARE(View->Replay()->Position(), 11);
    QVERIFY(!View->Replay()->Paused());
    QCOMPARE(ReadoutLine(View, -2), QString("10 passos por segundo"));
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 3000);
    QCOMPARE(View->Replay()->Position(), 11);
}

// A rectangle's sides are rows and columns: nothing is asked, and its end says so.
void GuessingTest::guessing_a_change_with_nothing_to_decide() {
    Draw(0, {"0", "0", "1", "1", "50"});
    QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(View->Replay() && View->Replay()->Guessing());
    const std::vector<int> Seen = ShownUntilTheEnd();
    QCOMPARE(Seen.back(), 10);
    QCOMPARE(ReadoutLine(View, -2), QString("Nenhuma decisão a adivinhar"));
    QCOMPARE(ReadoutLine(View, -1), QString("fim · Esc volta à imagem"));
}

// Guessing, the step whose value decides is shown its while before it is asked: at the slowest
// pace, a second. The small parallelogram's first question is at its 7th step.
void GuessingTest::at_the_slowest_pace_the_question_comes_after_its_step_s_while() {
    Draw(3, {"0", "0", "4", "3", "2"});
    QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
    Press(Qt::Key_Space);
    for (int Times = 0; Times < 3; ++Times) {
        Press(Qt::Key_Minus);
    }
    QCOMPARE(View->Replay()->StepsPerSecond(), 1.0);
    while (View->Replay()->Position() < 6) {
        Press(Qt::Key_Right);
    }
    QCOMPARE(View->Replay()->Position(), 6);
    Press(Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(View->Replay()->Position(), 7, 3000);
    QVERIFY(!View->Replay()->Asking());
    QCOMPARE(ReadoutLine(View, -1),
             QString("Espaço: pausa · ← →: um passo · + −: ritmo · Esc: termina"));
    QTest::qWait(500);
    QVERIFY(!View->Replay()->Asking());
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 3000);
    QCOMPARE(View->Replay()->Position(), 7);
    QCOMPARE(ReadoutLine(View, -1), QString("Adivinha: 1 fica na coluna · 2 avança uma coluna"));
}

QTEST_MAIN(GuessingTest)
#include "GuessingTest.moc"

// The replay running by itself: step 0 first, then ten steps a second for a small change, fitted
// to ten seconds for a large one, the last step shown its while before the end is held; on the
// replay's own clock turned by the test, and on the real one, also late as on a busy machine; and
// the pace keys, faster and slower along the paces.
#include "support/Gestures.h"
#include "support/ReplayFixture.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "steps/ChangeRecord.h"
#include "view/PictureView.h"
#include "view/Replay.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ReplayPaceTest : public ReplayFixture {
    Q_OBJECT

private Q_SLOTS:
    void the_replay_runs_by_itself_and_holds_its_end_on_the_picture();
    void the_pace_fits_ten_seconds_data();
    void the_pace_fits_ten_seconds();
    void a_paused_replay_goes_on_from_its_step();
    void the_last_step_is_shown_before_the_replay_ends();
    void keys_while_it_runs_go_on_from_the_step_shown_data();
    void keys_while_it_runs_go_on_from_the_step_shown();
    void at_the_slowest_pace_the_last_step_is_shown_its_while();
    void at_the_slowest_pace_the_last_step_is_shown_its_while_when_late();
    void the_pace_keys_go_along_the_paces();
    void each_pace_key_changes_what_the_readout_says_data();
    void each_pace_key_changes_what_the_readout_says();
    void going_on_at_once_after_a_pause_stays_on_the_step_data();
    void going_on_at_once_after_a_pause_stays_on_the_step();
};

void ReplayPaceTest::the_replay_runs_by_itself_and_holds_its_end_on_the_picture() {
    Draw(0, {"0", "0", "1", "1", "50"});
    const QImage After = Form->Image1->Canvas->Bitmap().copy();
    Choose("Rever passo a passo");
    // Ten steps at ten a second, the last shown for its while too: a little over a second.
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay() && View->Replay()->Position() >= 5, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay() && View->Replay()->AtEnd(), 5000);
    // Held there, paused, the picture as it is with the last step's marker, until Escape.
    QCOMPARE(View->Replay()->Position(), 10);
    QCOMPARE(ReadoutLine(View, -1), QString("fim · Esc volta à imagem"));
    QCOMPARE(ReadoutText(View), QString("Passo 10 de 10: X 1  Y 1   coluna 1, linha 478   preto"));
    ShowsExactly(After);
    QVERIFY(!View->MarkerBounds().isEmpty());
    QTest::qWait(1500);
    QVERIFY(View->Replay() && View->Replay()->AtEnd());
    Press(Qt::Key_Escape);
    QVERIFY(!View->Replay());
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    QCOMPARE(Form->Image1->Canvas->Bitmap(), After);
}

void ReplayPaceTest::the_pace_fits_ten_seconds_data() {
    QTest::addColumn<int>("steps");
    QTest::newRow("the smallest rectangle") << 10;
    QTest::newRow("the worked parallelogram") << 44;
    QTest::newRow("ten seconds at ten a second") << 99;
    QTest::newRow("the largest rectangle") << 2242;
    QTest::newRow("the most kept") << static_cast<int>(ChangeRecord::Capacity);
}

// The replay itself, on a clock the test turns a millisecond at a time as the replay's ticks
// read it: step 0 first, then a step at a time, ten a second for a small change; the steps in
// order, each shown, the last for its while, then the hold, within ten seconds of the start and
// the one tick that notices it.
void ReplayPaceTest::the_pace_fits_ten_seconds() {
    QFETCH(int, steps);
    TCanvas* Canvas = Form->Image1->Canvas;
    CallEventHandler(
        [Canvas, steps](TObject*) {
            for (int I = 0; I < steps; ++I) {
                Canvas->SetPixel(I % 640, I / 640, I % 2 == 0 ? clBlue : clRed);
            }
        },
        nullptr);
    QCOMPARE(Canvas->LastChange()->StepCount(), steps);
    std::int64_t Now = 0;
    PictureReplay Replay(*Canvas, false, [&Now] { return Now; });
    // The moment each position was first shown, and when the hold came.
    std::vector<std::int64_t> ShownAt(static_cast<std::size_t>(steps) + 1, -1);
    ShownAt[0] = 0;
    std::int64_t Held = -1;
    const std::int64_t Whole = std::min<std::int64_t>(10000, 100 * (std::int64_t{steps} + 1));
    for (Now = 0; Now <= Whole + 100 && Held < 0; ++Now) {
        const int Before = Replay.Position();
        Replay.Advance();
        QVERIFY2(Replay.Position() >= Before, "the replay went back");
        if (Replay.Position() != Before) {
            ShownAt[static_cast<std::size_t>(Replay.Position())] = Now;
        }
        if (Replay.AtEnd()) {
            Held = Now;
        }
    }
    QVERIFY2(Held >= 0, "the replay never held its end");
    QCOMPARE(Replay.Position(), steps);
    if (steps < 100) {
        // Ten a second: step K first shows at K tenths of a second, each in turn.
        for (int K = 0; K <= steps; ++K) {
            QCOMPARE(ShownAt[static_cast<std::size_t>(K)], std::int64_t{100} * K);
        }
        QCOMPARE(Held, std::int64_t{100} * (steps + 1));
    }
    // However many, no step skipped on this clock (it turns finer than the pace but for the most
    // kept), and the hold once the whole has gone by.
    if (steps <= 10000) {
        QVERIFY(
            std::none_of(ShownAt.begin(), ShownAt.end(), [](std::int64_t At) { return At < 0; }));
    }
    QVERIFY2(Held <= Whole + 1, qPrintable(QString("held at %1 ms").arg(Held)));
    QVERIFY(Held > ShownAt[static_cast<std::size_t>(steps)]);
}

// Paused for longer than the whole replay would take, it goes on from the step it was at, step
// by step, and shows the rest of the change.
void ReplayPaceTest::a_paused_replay_goes_on_from_its_step() {
    Draw(0, {"0", "0", "1", "1", "50"});
    Press(Qt::Key_F5);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    QCOMPARE(View->Replay()->Position(), 2);
    QTest::qWait(1500);
    QVERIFY(View->Replay());
    QCOMPARE(View->Replay()->Position(), 2);
    Press(Qt::Key_Space);
    QVERIFY(!View->Replay()->Paused());
    QCOMPARE(View->Replay()->Position(), 2);
    QElapsedTimer Waited;
    Waited.start();
    const std::vector<int> Seen = ShownUntilTheEnd();
    QVERIFY2(std::is_sorted(Seen.begin(), Seen.end()), "the replay went back");
    QCOMPARE(Seen.front(), 2);
    QCOMPARE(Seen.back(), 10);
    // About ten a second, as before the pause: it took its while for the eight steps left.
    QVERIFY(Waited.elapsed() >= 700);
}

// Its while, and also when the replay is late, as on a busy machine: its clock is past the end
// before it has shown the last step.
void ReplayPaceTest::the_last_step_is_shown_before_the_replay_ends() {
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    std::vector<int> Seen = ShownUntilTheEnd();
    QCOMPARE(Seen.back(), 44);
    Press(Qt::Key_F5);
    QThread::msleep(5000); // past the whole replay, its timer unserved
    Seen = ShownUntilTheEnd();
    QCOMPARE(Seen.back(), 44);
}

void ReplayPaceTest::keys_while_it_runs_go_on_from_the_step_shown_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("from");
    QTest::newRow("+: faster, from the step shown") << Qt::Key_Plus << -1;
    QTest::newRow("-: slower, from the step shown") << Qt::Key_Minus << -1;
    QTest::newRow("Home: from the first step") << Qt::Key_Home << 1;
    QTest::newRow("End: the last step, then the hold") << Qt::Key_End << 44;
}

// Pressed while the replay runs, never while it is paused: right after the key it shows the step
// it was at (or the one the key goes to), still running, and from there on it goes a step at a
// time, never back, to the last one and the hold.
void ReplayPaceTest::keys_while_it_runs_go_on_from_the_step_shown() {
    QFETCH(Qt::Key, key);
    QFETCH(int, from);
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Position() >= 5, 3000);
    QVERIFY(!View->Replay()->Paused());
    const int Before = View->Replay()->Position();
    Press(key);
    QVERIFY(!View->Replay()->Paused());
    const int After = View->Replay()->Position();
    QVERIFY2(from < 0 ? After >= Before && After <= Before + 1 : After == from,
             qPrintable(QString("%1 then %2").arg(Before).arg(After)));
    const double StepMilliseconds = 1000 / View->Replay()->StepsPerSecond();
    std::vector<qint64> Waits;
    const std::vector<int> Seen = ShownUntilTheEnd(&Waits);
    QVERIFY2(Seen.front() >= After && Seen.front() <= After + 1,
             qPrintable(QString("%1 after the key, then %2").arg(After).arg(Seen.front())));
    for (std::size_t I = 1; I < Seen.size(); ++I) {
        // A tick served late, as on a busy machine, catches up with the steps then due; on time,
        // it is one step. Showing K steps at once, it came at least K - 1 steps' whiles after the
        // tick that showed the step before them.
        const bool Late = Waits[I] >= 0.9 * StepMilliseconds * (Seen[I] - Seen[I - 1] - 1);
        QVERIFY2(Seen[I] == Seen[I - 1] + 1 ||
                     (Seen[I] > Seen[I - 1] && (key == Qt::Key_Plus || Late)),
                 qPrintable(QString("%1 then %2, %3 ms after the tick that showed %1")
                                .arg(Seen[I - 1])
                                .arg(Seen[I])
                                .arg(Waits[I])));
    }
    QCOMPARE(Seen.back(), 44);
}

// At the slowest pace the last step is shown for its second before the replay holds its end.
void ReplayPaceTest::at_the_slowest_pace_the_last_step_is_shown_its_while() {
    Draw(0, {"0", "0", "1", "1", "50"});
    Press(Qt::Key_F5);
    for (int Times = 0; Times < 4; ++Times) {
        Press(Qt::Key_Minus);
    }
    QCOMPARE(View->Replay()->StepsPerSecond(), 1.0);
    Press(Qt::Key_End);
    QCOMPARE(View->Replay()->Position(), 10);
    QVERIFY(!View->Replay()->Paused());
    QTest::qWait(500);
    QVERIFY(!View->Replay()->AtEnd());
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 3000);
    QCOMPARE(View->Replay()->Position(), 10);
}

// Late, as on a busy machine, its clock past the end before the last step is shown: that step is
// still shown its second.
void ReplayPaceTest::at_the_slowest_pace_the_last_step_is_shown_its_while_when_late() {
    Draw(0, {"0", "0", "1", "1", "50"});
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    for (int Times = 0; Times < 3; ++Times) {
        Press(Qt::Key_Minus);
    }
    QCOMPARE(View->Replay()->StepsPerSecond(), 1.0);
    for (int Step = 0; Step < 9; ++Step) {
        Press(Qt::Key_Right);
    }
    QCOMPARE(View->Replay()->Position(), 9);
    Press(Qt::Key_Space);
    QThread::msleep(2500); // past the last step's second, its timer unserved
    QTRY_COMPARE_WITH_TIMEOUT(View->Replay()->Position(), 10, 1000);
    QTest::qWait(500);
    QVERIFY(!View->Replay()->AtEnd());
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 3000);
    QCOMPARE(View->Replay()->Position(), 10);
}

void ReplayPaceTest::the_pace_keys_go_along_the_paces() {
    Draw(3, {"10", "10", "30", "14", "20"});
    TypeInto(Form->EdX1, "12");
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    const auto Key = [this](Qt::Key Which, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QTest::keyClick(Form->EdX1->Handle(), Which, Modifiers);
        return View->Replay()->StepsPerSecond();
    };
    QCOMPARE(Key(Qt::Key_Plus), 20.0);
    QCOMPARE(Key(Qt::Key_Plus, Qt::ShiftModifier), 50.0);   // a shifted +
    QCOMPARE(Key(Qt::Key_Plus, Qt::KeypadModifier), 100.0); // the keypad's
    QCOMPARE(Key(Qt::Key_Equal), 200.0);                    // the + key, unshifted
    QCOMPARE(Key(Qt::Key_Plus), 500.0);
    QCOMPARE(Key(Qt::Key_Plus), 1000.0);
    QCOMPARE(Key(Qt::Key_Plus), 1000.0);
    QCOMPARE(Key(Qt::Key_Minus, Qt::KeypadModifier), 500.0);
    for (const double Pace : {200.0, 100.0, 50.0, 20.0, 10.0, 5.0, 2.0, 1.0, 1.0}) {
        QCOMPARE(Key(Qt::Key_Minus), Pace);
    }
    QCOMPARE(ReadoutLine(View, -2), QString("em pausa · 1 passo por segundo"));
    // Ctrl with them zooms, as ever; the field's text was not touched.
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(View->Factor(), 2);
    QCOMPARE(View->Replay()->StepsPerSecond(), 1.0);
    QCOMPARE(Form->EdX1->GetText(), String("12"));
    // At 1,000 a second the 44 steps go by in well under the second they take at 10, several
    // at each frame of the screen.
    for (int Times = 0; Times < 9; ++Times) {
        Key(Qt::Key_Plus);
    }
    const auto Timers = View->findChildren<QTimer*>();
    QVERIFY(std::any_of(Timers.begin(), Timers.end(), [](QTimer* Timer) {
        return Timer->isActive() && Timer->interval() == 16;
    }));
    Press(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 2000);
}

// Faster and slower along 1, 2, 5, 10, 20, 50, 100, 200, 500 and 1000 steps a second, with the
// keys as keyboards send them, and the replay goes at the pace chosen.
void ReplayPaceTest::each_pace_key_changes_what_the_readout_says_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("starting");
    QTest::addColumn<QString>("slower");
    // From 100 steps a change is fitted to the ten seconds: 101 whiles of 99 ms, which reads 10.
    QTest::newRow("99 steps, 10 a second") << 99 << "10" << "5";
    QTest::newRow("100 steps, 10.1 a second") << 100 << "10" << "5";
    QTest::newRow("103 steps, 10.4 a second") << 103 << "10" << "5";
    QTest::newRow("104 steps, 10.5 a second") << 104 << "11" << "10";
}

// A change of so many pixel steps: each pace key says another pace, the one it goes at.
void ReplayPaceTest::each_pace_key_changes_what_the_readout_says() {
    QFETCH(int, steps);
    QFETCH(QString, starting);
    QFETCH(QString, slower);
    TCanvas* Canvas = Form->Image1->Canvas;
    CallEventHandler(
        [Canvas, steps](TObject*) {
            for (int Step = 0; Step < steps; ++Step) {
                Canvas->SetPixel(Step % 600, 100 + Step / 600, clBlue);
            }
        },
        nullptr);
    for (const auto& [Key, After] : {std::pair{Qt::Key_Minus, slower}, {Qt::Key_Plus, "20"}}) {
        Press(Qt::Key_F5);
        QCOMPARE(View->Replay()->Steps(), steps);
        QCOMPARE(ReadoutLine(View, -2), starting + " passos por segundo");
        Press(Key);
        QCOMPARE(ReadoutLine(View, -2), After + " passos por segundo");
        QCOMPARE(View->Replay()->StepsPerSecond(), After.toDouble());
    }
}

void ReplayPaceTest::going_on_at_once_after_a_pause_stays_on_the_step_data() {
    QTest::addColumn<QString>("x2");
    QTest::addColumn<QString>("y2");
    QTest::addColumn<int>("steps");
    QTest::newRow("ten steps, a tenth of a second each") << "1"
                                                         << "1" << 10;
    QTest::newRow("the largest rectangle, in ten seconds") << "639"
                                                           << "479" << 2242;
}

// The replay's clock ticks on through a pause, so a tick may come at once after going on: the
// step shown stays until its while is over, not a step before it, nor the next.
void ReplayPaceTest::going_on_at_once_after_a_pause_stays_on_the_step() {
    QFETCH(QString, x2);
    QFETCH(QString, y2);
    QFETCH(int, steps);
    Draw(0, {"0", "0", x2.toStdString(), y2.toStdString(), "50"});
    PictureReplay Replay(*Form->Image1->Canvas);
    QCOMPARE(Replay.Steps(), steps);
    for (int Times = 0; Times < 8; ++Times) {
        Replay.StepBy(1);
        const int At = Replay.Position();
        Replay.Resume();
        Replay.Advance();
        QVERIFY(!Replay.AtEnd());
        QVERIFY(Replay.Position() >= At);
        if (steps < 100) { // a whole tenth of a second for the tick to come in
            QCOMPARE(Replay.Position(), At);
        }
    }
}

QTEST_MAIN(ReplayPaceTest)
#include "ReplayPaceTest.moc"

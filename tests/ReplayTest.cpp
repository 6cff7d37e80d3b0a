// The last change of the picture seen again step by step, and its steps copied as a table, with
// the real gestures: the picture's menu, F5 and the replay's keys. The replay only ever shows the
// picture; it never changes it.
#include "support/CommandOracle.h"
#include "support/FieldKeys.h"
#include "support/Gestures.h"
#include "support/ShippedFigures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "steps/ChangeRecord.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"
#include "view/Replay.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLine>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pixels = std::vector<QPoint>;

// The 44 pixel calls of the parallelogram (10, 10, 30, 14, 20), in the order the routine makes
// them, from the worked example: bottom run, top run, left side, right side.
Pixels WorkedParallelogram() {
    Pixels Calls;
    for (int X = 10; X <= 20; ++X) {
        Calls.emplace_back(X, 469);
    }
    for (int X = 20; X <= 30; ++X) {
        Calls.emplace_back(X, 465);
    }
    const Pixels Side{{10, 469}, {11, 469}, {12, 468}, {13, 468}, {14, 467}, {15, 467},
                      {16, 467}, {17, 466}, {18, 466}, {19, 465}, {20, 465}};
    for (const int Shift : {0, 10}) {
        for (const QPoint& P : Side) {
            Calls.emplace_back(P.x() + Shift, P.y());
        }
    }
    return Calls;
}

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

// The readout's lines: during a replay, the step, then how the replay goes, then its keys.
QString ReadoutLine(PictureView* View, int Line) {
    const auto* Label = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    return Label && Label->isVisible() ? Label->text().section(QLatin1Char('\n'), Line, Line)
                                       : QString();
}

QString ReadoutText(PictureView* View) { return ReadoutLine(View, 0); }

} // namespace

class ReplayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nothing_to_replay_before_the_first_change();
    void the_parallelogram_replays_its_worked_pixels_in_order();
    void replay_keys_go_to_the_ends_and_escape_ends_it();
    void the_replay_runs_by_itself_and_holds_its_end_on_the_picture();
    void at_the_held_end_no_key_reaches_the_fields_data();
    void at_the_held_end_no_key_reaches_the_fields();
    void a_click_leaves_the_held_end_data();
    void a_click_leaves_the_held_end();
    void the_page_keys_go_from_side_to_side();
    void the_two_pixels_the_rule_chooses_between_are_outlined_data();
    void the_two_pixels_the_rule_chooses_between_are_outlined();
    void guessing_asks_each_decision_and_keeps_the_score();
    void guessing_by_clicking_a_candidate();
    void guessing_at_a_value_of_0_data();
    void guessing_at_a_value_of_0();
    void a_page_key_with_no_side_to_go_to_pauses_the_question();
    void guessing_a_change_with_nothing_to_decide();
    void a_side_drawn_past_its_end();
    void a_clear_replays_before_the_figure();
    void a_notice_replays_and_copies_as_one_text_step();
    void the_view_follows_a_notice_to_its_middle();
    void the_rectangle_s_steps_copy_as_its_ten_calls();
    void a_change_that_changes_nothing_keeps_the_record();
    void any_command_ends_the_replay_first_data();
    void any_command_ends_the_replay_first();
    void zoom_and_pan_work_during_a_replay();
    void replay_keys_are_left_alone_without_a_replay();
    void a_change_too_long_to_keep_is_not_offered();
    void calls_outside_the_picture_are_not_steps();
    void the_pace_fits_ten_seconds_data();
    void the_pace_fits_ten_seconds();
    void a_paused_replay_goes_on_from_its_step();
    void the_last_step_is_shown_before_the_replay_ends();
    void keys_while_it_runs_go_on_from_the_step_shown_data();
    void keys_while_it_runs_go_on_from_the_step_shown();
    void at_the_slowest_pace_the_last_step_is_shown_its_while();
    void at_the_slowest_pace_the_last_step_is_shown_its_while_when_late();
    void at_the_slowest_pace_the_question_comes_after_its_step_s_while();
    void while_a_replay_shows_no_key_reaches_a_field_data();
    void while_a_replay_shows_no_key_reaches_a_field();
    void while_a_replay_shows_no_composed_letter_reaches_a_field();
    void a_side_with_an_end_outside_the_picture_has_no_line_data();
    void a_side_with_an_end_outside_the_picture_has_no_line();
    void a_change_after_the_record_went_round_replays_and_copies();
    void a_notice_over_a_figure_gives_back_what_it_covered_data();
    void a_notice_over_a_figure_gives_back_what_it_covered();
    void the_readout_keeps_away_from_what_it_reads_data();
    void the_readout_keeps_away_from_what_it_reads();
    void leaving_the_picture_keeps_the_step_read();
    void the_copied_picture_is_the_picture_whatever_step_is_shown();
    void the_view_keeps_the_step_in_sight_data();
    void the_view_keeps_the_step_in_sight();
    void a_drag_stops_the_following_until_the_next_replay();
    void what_keeps_and_what_stops_the_following_data();
    void what_keeps_and_what_stops_the_following();
    void a_clear_leaves_the_view_where_it_is();
    void the_view_moves_seldom_along_the_picture_s_edges_data();
    void the_view_moves_seldom_along_the_picture_s_edges();
    void the_readout_says_how_the_replay_goes_and_its_keys();
    void the_pace_keys_go_along_the_paces();
    void each_pace_key_changes_what_the_readout_says_data();
    void each_pace_key_changes_what_the_readout_says();
    void each_step_says_its_side_and_what_the_rule_decided_data();
    void each_step_says_its_side_and_what_the_rule_decided();
    void a_small_parallelogram_s_steps_copy_with_their_sides();
    void the_step_s_ideal_line_and_midpoint_are_drawn_over_it_data();
    void the_step_s_ideal_line_and_midpoint_are_drawn_over_it();
    void on_a_steep_side_the_line_the_midpoint_and_the_two_pixels_data();
    void on_a_steep_side_the_line_the_midpoint_and_the_two_pixels();
    void a_second_replay_before_the_screen_is_painted_shows_its_own_steps();
    void the_marker_rings_the_step_s_pixel_data();
    void the_marker_rings_the_step_s_pixel();
    void going_on_at_once_after_a_pause_stays_on_the_step_data();
    void going_on_at_once_after_a_pause_stays_on_the_step();

private:
    // Sets the figure and the points, and clicks "Desenha".
    void Draw(int Figure, const FieldTexts& Fields);
    // Opens the picture's menu with a right click and chooses the item.
    void Choose(const QString& Item);
    void Press(Qt::Key Key);
    // The worked parallelogram magnified by Notches of the wheel about it, replayed, paused at its
    // 24th step.
    void ShowWorkedStep24(int Notches);
    // The replay shows exactly Expected, in its own picture and on the screen.
    void ShowsExactly(const QImage& Expected);
    // The positions the replay running shows until it holds its end, in order; -1 if it did not
    // get there.
    // The steps shown at each tick until the end, and how long each one waited since the tick
    // before (in milliseconds).
    std::vector<int> ShownUntilTheEnd(std::vector<qint64>* Waits = nullptr);

    std::unique_ptr<TForm1> Form;
    PictureView* View = nullptr;
};

void ReplayTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
}

void ReplayTest::cleanup() {
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Popup->close();
    }
    Form.reset();
}

void ReplayTest::Draw(int Figure, const FieldTexts& Fields) { DrawFigure(*Form, Figure, Fields); }

void ReplayTest::Choose(const QString& Item) {
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(Menu);
    QAction* Action = MenuItem(Menu, Item);
    QVERIFY(Action);
    QVERIFY(Action->isEnabled());
    Action->trigger();
    Menu->close();
}

// Keys go to the control with the focus, as when the person types anywhere in the window.
void ReplayTest::Press(Qt::Key Key) { QTest::keyClick(Form->Desenha->Handle(), Key); }

void ReplayTest::ShowWorkedStep24(int Notches) {
    Draw(3, {"10", "10", "30", "14", "20"});
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(15, 467) / Ratio).toPoint(), Notches);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    for (int Step = 0; Step < 24; ++Step) {
        Press(Qt::Key_Right);
    }
}

void ReplayTest::ShowsExactly(const QImage& Expected) {
    QVERIFY(View->Replay());
    QCOMPARE(View->Replay()->Picture(), Expected);
    const QString Differences = ViewDifferences(Form->Image1, Expected);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

void ReplayTest::nothing_to_replay_before_the_first_change() {
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(Menu);
    QVERIFY(!MenuItem(Menu, "Rever passo a passo")->isEnabled());
    QVERIFY(!MenuItem(Menu, "Copiar os passos")->isEnabled());
    Menu->close();
    Press(Qt::Key_F5);
    QVERIFY(!View->Replay());
}

void ReplayTest::the_parallelogram_replays_its_worked_pixels_in_order() {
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

void ReplayTest::replay_keys_go_to_the_ends_and_escape_ends_it() {
    Draw(3, {"10", "10", "30", "14", "20"});
    const QImage After = Form->Image1->Canvas->Bitmap().copy();
    Press(Qt::Key_F5); // from anywhere in the window
    QVERIFY(View->Replay());
    Press(Qt::Key_Space);
    Press(Qt::Key_End);
    QCOMPARE(View->Replay()->Position(), 44);
    ShowsExactly(After);
    Press(Qt::Key_Home);
    QCOMPARE(View->Replay()->Position(), 1);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    QCOMPARE(View->Replay()->Position(), 3);
    // F5 again starts over.
    Press(Qt::Key_F5);
    QCOMPARE(View->Replay()->Position(), 0);
    QVERIFY(!View->Replay()->Paused());
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    Press(Qt::Key_Escape);
    QVERIFY(!View->Replay());
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    QCOMPARE(Form->Image1->Canvas->Bitmap(), After);
    // Ended, the replay leaves nothing ticking behind it.
    for (const QTimer* Timer : View->findChildren<QTimer*>()) {
        QVERIFY(!Timer->isActive());
    }
}

void ReplayTest::the_replay_runs_by_itself_and_holds_its_end_on_the_picture() {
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

void ReplayTest::at_the_held_end_no_key_reaches_the_fields_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("held");
    QTest::newRow("Space: nothing") << Qt::Key_Space << 11 << true;
    QTest::newRow("+") << Qt::Key_Plus << 11 << true;
    QTest::newRow("-") << Qt::Key_Minus << 11 << true;
    QTest::newRow("right: nothing past the end") << Qt::Key_Right << 11 << true;
    QTest::newRow("End: there already") << Qt::Key_End << 11 << true;
    QTest::newRow("left: a step back") << Qt::Key_Left << 10 << false;
    QTest::newRow("Home: to the first step") << Qt::Key_Home << 1 << false;
    // The last step is point 2's first and only: to point 1's.
    QTest::newRow("PageUp: to the side's first") << Qt::Key_PageUp << 10 << false;
}

// As a person met it: under "Apaga Imagem", the keyboard in the last field, the replay's end
// held; the key is the replay's, the field keeps its text, and no box comes up.
void ReplayTest::at_the_held_end_no_key_reaches_the_fields() {
    QFETCH(Qt::Key, key);
    QFETCH(int, position);
    QFETCH(bool, held);
    ClickOption(Form->RadioButton2);
    Draw(0, {"0", "0", "1", "1", "15"});
    QCOMPARE(Form->Image1->Canvas->LastChange()->StepCount(), 11); // the clear, then the figure
    const QImage After = Form->Image1->Canvas->Bitmap().copy();
    auto* Field = static_cast<QLineEdit*>(Form->EdX3->Handle());
    Field->setFocus();
    QTest::keyClick(Field, Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay() && View->Replay()->AtEnd(), 5000);
    CollectedErrors Errors;
    QTest::keyClick(Field, key);
    QCOMPARE(Form->EdX3->GetText(), String("15"));
    QCOMPARE(Field->cursorPosition(), 2);
    QVERIFY(Errors.Messages.isEmpty());
    QVERIFY(View->Replay());
    QCOMPARE(View->Replay()->Position(), position);
    QCOMPARE(View->Replay()->AtEnd(), held);
    QCOMPARE(View->Replay()->Paused(), true);
    if (held) {
        QCOMPARE(ReadoutLine(View, -1), QString("fim · Esc volta à imagem"));
        ShowsExactly(After);
    }
    QTest::keyClick(Field, Qt::Key_Escape);
    QVERIFY(!View->Replay());
    QCOMPARE(Form->EdX3->GetText(), String("15"));
    QVERIFY(Errors.Messages.isEmpty());
    QCOMPARE(Form->Image1->Canvas->Bitmap(), After);
}

void ReplayTest::a_click_leaves_the_held_end_data() {
    QTest::addColumn<int>("where");
    QTest::addColumn<bool>("ends");
    QTest::newRow("a click on the picture") << 0 << true;
    QTest::newRow("a click in a field") << 1 << true;
    QTest::newRow("a drag over the picture") << 2 << false;
    QTest::newRow("a drag there and back") << 3 << false;
}

void ReplayTest::a_click_leaves_the_held_end() {
    QFETCH(int, where);
    QFETCH(bool, ends);
    Draw(0, {"0", "0", "1", "1", "50"});
    Wheel(View, QPoint(320, 240), 1); // 2x: something to drag
    Press(Qt::Key_F5);
    Press(Qt::Key_End);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay() && View->Replay()->AtEnd(), 3000);
    switch (where) {
    case 0:
        QTest::mouseClick(View, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        break;
    case 1:
        QTest::mouseClick(Form->EdX1->Handle(), Qt::LeftButton);
        break;
    case 2:
        Drag(View, QPoint(300, 200), QPoint(250, 150));
        break;
    case 3: {
        QTest::mousePress(View, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        for (const QPoint At : {QPoint(280, 190), QPoint(300, 200)}) {
            QMouseEvent Move(QEvent::MouseMove, QPointF(At), QPointF(View->mapToGlobal(At)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(View, &Move);
        }
        QTest::mouseRelease(View, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        break;
    }
    }
    QCOMPARE(View->Replay() == nullptr, ends);
    if (ends) {
        const QString Differences = ViewDifferences(Form->Image1);
        QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    }
}

// The worked parallelogram's sides begin at steps 1, 12, 23 and 34.
void ReplayTest::the_page_keys_go_from_side_to_side() {
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    QVERIFY(!View->Replay()->Paused());
    // Where the key leaves the replay, paused; -1 if it goes on.
    const auto Page = [this](Qt::Key Key) {
        Press(Key);
        return View->Replay()->Paused() ? View->Replay()->Position() : -1;
    };
    for (const int Side : {1, 12, 23, 34, 34}) {
        QCOMPARE(Page(Qt::Key_PageDown), Side);
    }
    QCOMPARE(Page(Qt::Key_PageUp), 23);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    QCOMPARE(View->Replay()->Position(), 25);
    QCOMPARE(ReadoutText(View).left(14), QString("Passo 25 de 44"));
    for (const int Side : {23, 12, 1, 1}) {
        QCOMPARE(Page(Qt::Key_PageUp), Side);
    }
    // From the held end, back to the last side's first step, paused.
    Press(Qt::Key_Space);
    Press(Qt::Key_End);
    QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 3000);
    QCOMPARE(Page(Qt::Key_PageUp), 34);
    QVERIFY(!View->Replay()->AtEnd());
}

void ReplayTest::the_two_pixels_the_rule_chooses_between_are_outlined_data() {
    QTest::addColumn<int>("notches");
    QTest::newRow("4x: not yet") << 2;
    QTest::newRow("8x") << 3;
    QTest::newRow("16x") << 4;
}

// At the worked parallelogram's 24th step, (11, 469) on its left side, the rule chooses next
// between (12, 469), which keeps the row, and (12, 468), a row up, which it takes (p = 6 > 0):
// the one it takes is outlined whole, the other in dashes.
void ReplayTest::the_two_pixels_the_rule_chooses_between_are_outlined() {
    QFETCH(int, notches);
    ShowWorkedStep24(notches);
    const QImage Screen = View->grab().toImage();
    const int Cell = View->CellSize();
    const auto Orange = [&](QPoint At) {
        return (Screen.pixel(At) & 0xFFFFFF) == (PictureView::ChoiceColour & 0xFFFFFF);
    };
    // The box the orange takes inside a cell: its outline, which stands off the sides that face
    // the step's cell and the other pixel, where the marker's ring and the midpoint go.
    const auto Box = [&](QPoint Pixel) {
        const QPoint Corner = QPoint(Pixel.x() * Cell, Pixel.y() * Cell) - View->Origin();
        QRect Around;
        for (int Y = 0; Y < Cell; ++Y) {
            for (int X = 0; X < Cell; ++X) {
                if (Orange(Corner + QPoint(X, Y))) {
                    Around |= QRect(Corner + QPoint(X, Y), QSize(1, 1));
                }
            }
        }
        return Around;
    };
    const auto Edge = [&](QPoint Pixel) {
        // The orange share of the outermost device pixels of the box's top and right edges.
        const QRect Around = Box(Pixel);
        int Lined = 0, All = 0;
        for (int I = 0; I < Around.width(); ++I) {
            ++All;
            Lined += Orange(QPoint(Around.left() + I, Around.top()));
        }
        for (int I = 0; I < Around.height(); ++I) {
            ++All;
            Lined += Orange(QPoint(Around.right(), Around.top() + I));
        }
        return All == 0 ? 0.0 : static_cast<double>(Lined) / All;
    };
    const double Chosen = Edge({12, 468});
    const double Other = Edge({12, 469});
    if (View->Factor() < 8) {
        QVERIFY2(Chosen < 0.2 && Other < 0.2, qPrintable(QString("%1 %2").arg(Chosen).arg(Other)));
        return;
    }
    // Whole, drawn over the ideal line.
    QVERIFY2(Chosen > 0.99, qPrintable(QString::number(Chosen)));
    QVERIFY2(Other > 0.3 && Other < 0.7, qPrintable(QString::number(Other)));
    // Dashes, not dots: along the other's bottom edge, away from the line and the midpoint, each
    // dash and each gap but the last, which the box's end may cut, two device pixels or more.
    {
        const QRect Around = Box({12, 469});
        std::vector<int> Runs{1};
        const auto Dashed = [&](int I) {
            return Orange(QPoint(Around.left() + I, Around.bottom()));
        };
        QVERIFY(Dashed(0));
        for (int I = 1; I < Around.width(); ++I) {
            if (Dashed(I) == Dashed(I - 1)) {
                ++Runs.back();
            } else {
                Runs.push_back(1);
            }
        }
        Runs.pop_back();
        QVERIFY(!Runs.empty());
        for (const int Run : Runs) {
            QVERIFY2(Run >= 2, qPrintable(QString::number(Run)));
        }
    }
    // Inside the chosen one, past its outline, the pixel as it is still shows: not set yet.
    const QPoint Middle = QPoint(12 * Cell + Cell / 4, 468 * Cell + Cell / 4) - View->Origin();
    QCOMPARE(Screen.pixel(Middle), qRgb(255, 255, 255));
}

// The small parallelogram (0, 0, 4, 3, 2): on each slanted side, Dx 2 and Dy 3, two decisions,
// after a value of 1 (the column moves on) and of -1 (it stays): steps 8, 9 on the left side
// and 11, 12 on the right.
void ReplayTest::guessing_asks_each_decision_and_keeps_the_score() {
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
void ReplayTest::guessing_by_clicking_a_candidate() {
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

void ReplayTest::guessing_at_a_value_of_0_data() {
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
void ReplayTest::guessing_at_a_value_of_0() {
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
void ReplayTest::a_page_key_with_no_side_to_go_to_pauses_the_question() {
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
void ReplayTest::guessing_a_change_with_nothing_to_decide() {
    Draw(0, {"0", "0", "1", "1", "50"});
    QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(View->Replay() && View->Replay()->Guessing());
    const std::vector<int> Seen = ShownUntilTheEnd();
    QCOMPARE(Seen.back(), 10);
    QCOMPARE(ReadoutLine(View, -2), QString("Nenhuma decisão a adivinhar"));
    QCOMPARE(ReadoutLine(View, -1), QString("fim · Esc volta à imagem"));
}

// A routine that runs a pixel past its side's end, (10, 469) to (14, 467), Dx 4 and Dy 2, its
// values 0, 4, 0, 4, 0: the side's last pixel announces no next one, and the pixel past it is no
// decision to guess.
void ReplayTest::a_side_drawn_past_its_end() {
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

void ReplayTest::a_clear_replays_before_the_figure() {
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

void ReplayTest::a_notice_replays_and_copies_as_one_text_step() {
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

// Magnified 16x at the picture's far corner, the view goes to the notice's step so that its middle
// is in the middle of the view, not one of its corners.
void ReplayTest::the_view_follows_a_notice_to_its_middle() {
    SKIP_UNLESS_SHIPPED(1);
    Draw(1, {"0", "0", "10", "10", "50"}); // the triangle: a notice
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(639, 479) / Ratio).toPoint(), 4);
    QCOMPARE(View->Factor(), 16);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    const QRect Area = View->Replay()->StepArea();
    QVERIFY(Area.width() > 40 && Area.height() > 2);
    const int Cell = View->CellSize();
    const QSize Device = View->size() * Ratio;
    const QPoint Middle = (View->Origin() + QPoint(Device.width() / 2, Device.height() / 2)) / Cell;
    QVERIFY2((Middle - Area.center()).manhattanLength() <= 2,
             qPrintable(QString("(%1, %2) in the middle of the view, the notice's (%3, %4)")
                            .arg(Middle.x())
                            .arg(Middle.y())
                            .arg(Area.center().x())
                            .arg(Area.center().y())));
}

void ReplayTest::the_rectangle_s_steps_copy_as_its_ten_calls() {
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

void ReplayTest::a_change_that_changes_nothing_keeps_the_record() {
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

void ReplayTest::any_command_ends_the_replay_first_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Desenha") << 0;
    QTest::newRow("Enter in a field") << 1;
    QTest::newRow("the clear button") << 2;
    QTest::newRow("a figure chosen") << 3;
    QTest::newRow("the style changed") << 4;
}

void ReplayTest::any_command_ends_the_replay_first() {
    QFETCH(int, command);
    Draw(3, {"10", "10", "30", "14", "20"});
    TypeInto(Form->EdX1, "12"); // the next command's points
    Choose("Rever passo a passo");
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    QVERIFY(View->Replay());
    Form->Image1->Handle()->repaint();
    const int Paints = Form->Image1->PaintCount();

    switch (command) {
    case 0:
        ClickButton(Form->Desenha);
        break;
    case 1:
        PressEnter(Form->EdX1);
        break;
    case 2:
        ClickButton(Form->BitBtn1);
        break;
    case 3:
        PickItem(Form->Figura, 0);
        break;
    case 4:
        ClickOption(Form->RadioButton2);
        break;
    }
    QVERIFY(!View->Replay());
    // The command acted as ever, and the picture is painted once for it.
    if (command <= 1) {
        QCOMPARE(Form->Mensagem->GetText(), Desenhada);
        QCOMPARE(Form->Image1->Canvas->LastChange()->StepCount(), 40); // from column 12 now
    }
    QTRY_VERIFY(Form->Image1->PaintCount() > Paints);
    QTest::qWait(50);
    QCOMPARE(Form->Image1->PaintCount(), Paints + 1);
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

void ReplayTest::zoom_and_pan_work_during_a_replay() {
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Wheel(View, QPoint(15, 467), 3); // 8x, about the parallelogram
    QCOMPARE(View->Factor(), 8);
    const Pixels Calls = WorkedParallelogram();
    QImage Expected(Form->Image1->Canvas->Bitmap().size(), QImage::Format_RGB32);
    Expected.fill(Qt::white);
    for (std::size_t K = 0; K < 12; ++K) {
        Press(Qt::Key_Right);
        Expected.setPixel(Calls[K], 0xFF0000FF);
    }
    ShowsExactly(Expected);
    // At 8x the marker outlines the cell: white right by it, then the marker's colour, each as
    // wide as the screen pixels of a picture pixel at the real size.
    const int Size = View->CellSize();
    const int Ring = Size / 8;
    const QRect Cell(Calls[11].x() * Size - View->Origin().x(),
                     Calls[11].y() * Size - View->Origin().y(), Size, Size);
    const QImage Screen = View->grab().toImage();
    QCOMPARE(Screen.pixel(Cell.left() - Ring, Cell.center().y()), qRgb(255, 255, 255));
    QCOMPARE(Screen.pixel(Cell.left() - Ring - 1, Cell.center().y()), PictureView::MarkerColour);
    QCOMPARE(Screen.pixel(Cell.center()), qRgb(0, 0, 255)); // its own colour still shows

    Drag(View, QPoint(300, 200), QPoint(250, 150));
    ShowsExactly(Expected);
    Press(Qt::Key_Left);
    Expected.setPixel(Calls[11], 0xFFFFFFFF);
    ShowsExactly(Expected);
    QCOMPARE(View->Replay()->Position(), 11);
}

void ReplayTest::replay_keys_are_left_alone_without_a_replay() {
    auto* Field = static_cast<QLineEdit*>(Form->EdX1->Handle());
    TypeInto(Form->EdX1, "123");
    QTest::keyClick(Field, Qt::Key_Home);
    QCOMPARE(Field->cursorPosition(), 0);
    QTest::keyClick(Field, Qt::Key_Right);
    QCOMPARE(Field->cursorPosition(), 1);
    QTest::keyClick(Field, Qt::Key_End);
    QCOMPARE(Field->cursorPosition(), 3);
    // Space on the focused button presses it, as ever.
    Form->Desenha->Handle()->setFocus();
    QTest::keyClick(Form->Desenha->Handle(), Qt::Key_Space);
    QCOMPARE(Form->Mensagem->GetText(), RectanguloDesenhado);

    // While a replay runs they are the replay's: the field keeps its cursor.
    Press(Qt::Key_F5);
    QVERIFY(View->Replay());
    QTest::keyClick(Field, Qt::Key_Home);
    QCOMPARE(Field->cursorPosition(), 3);
    QCOMPARE(View->Replay()->Position(), 1);
}

void ReplayTest::a_change_too_long_to_keep_is_not_offered() {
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

void ReplayTest::calls_outside_the_picture_are_not_steps() {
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

void ReplayTest::the_pace_fits_ten_seconds_data() {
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
void ReplayTest::the_pace_fits_ten_seconds() {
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
void ReplayTest::a_paused_replay_goes_on_from_its_step() {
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
void ReplayTest::the_last_step_is_shown_before_the_replay_ends() {
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    std::vector<int> Seen = ShownUntilTheEnd();
    QCOMPARE(Seen.back(), 44);
    Press(Qt::Key_F5);
    QThread::msleep(5000); // past the whole replay, its timer unserved
    Seen = ShownUntilTheEnd();
    QCOMPARE(Seen.back(), 44);
}

void ReplayTest::keys_while_it_runs_go_on_from_the_step_shown_data() {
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
void ReplayTest::keys_while_it_runs_go_on_from_the_step_shown() {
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
void ReplayTest::at_the_slowest_pace_the_last_step_is_shown_its_while() {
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
void ReplayTest::at_the_slowest_pace_the_last_step_is_shown_its_while_when_late() {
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

// Guessing, the step whose value decides is shown its while before it is asked: at the slowest
// pace, a second. The small parallelogram's first question is at its 7th step.
void ReplayTest::at_the_slowest_pace_the_question_comes_after_its_step_s_while() {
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

void ReplayTest::while_a_replay_shows_no_key_reaches_a_field_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Answers at a question, and nobody's elsewhere: kept from the field.
    QTest::newRow("1, asking: the answer") << "asking" << int(Qt::Key_1) << 0;
    QTest::newRow("2, asking: the answer") << "asking" << int(Qt::Key_2) << 0;
    QTest::newRow("1, paused: kept") << "paused" << int(Qt::Key_1) << 0;
    for (const char* State : {"running", "paused", "held", "asking"}) {
        for (const FieldKey& Key : FieldKeys) {
            QTest::newRow(qPrintable(QString("%1, %2").arg(Key.Name, State)))
                << State << int(Key.Key) << int(Key.Modifiers);
        }
    }
}

// As a teacher met it: the caret in the last field (holding 15, the caret after its 1), a replay
// on the picture, running, paused, held at its end or asking, and a key typed. A guessing replay's
// 1 and 2 answer it at a question; every other key that would write into the field, or take from
// it, is kept from it: the field keeps its text and its caret, no box comes up, the replay stays on
// the picture as it was, and its readout says, once, how to write there.
void ReplayTest::while_a_replay_shows_no_key_reaches_a_field() {
    QFETCH(QString, state);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QGuiApplication::clipboard()->setText("99");
    const bool Guessing = state == "asking";
    // Held: a change of 11 steps at the fastest pace comes to its end at once.
    Draw(state == "held" ? 0 : 3, state == "held" ? FieldTexts{"0", "0", "1", "1", "15"}
                                                  : FieldTexts{"0", "0", "4", "3", "2"});
    TypeInto(Form->EdX3, "15");
    auto* Field = static_cast<QLineEdit*>(Form->EdX3->Handle());
    Field->setFocus();
    Field->setCursorPosition(1);
    QTest::keyClick(Field, Qt::Key_F5, Guessing ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(View->Replay() && View->Replay()->Guessing() == Guessing);
    if (state == "paused") {
        QTest::keyClick(Field, Qt::Key_Space);
        QTest::keyClick(Field, Qt::Key_Right);
        QVERIFY(View->Replay()->Paused());
    } else if (state == "held") {
        QTest::keyClick(Field, Qt::Key_End);
        QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->AtEnd(), 5000);
    } else if (state == "asking") {
        QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 3000);
    }
    QVERIFY(!View->Replay()->Paused() || state != "running");
    const int Position = View->Replay()->Position();
    const bool Answer = Guessing && (key == Qt::Key_1 || key == Qt::Key_2);
    CollectedErrors Errors;
    QTest::keyClick(Field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Form->EdX3->GetText(), String("15"));
    QCOMPARE(Field->cursorPosition(), 1);
    QVERIFY(!Field->hasSelectedText());
    QVERIFY(Errors.Messages.isEmpty());
    QVERIFY(View->Replay());
    if (Answer) {
        QVERIFY(View->Replay()->Position() > Position);
        return;
    }
    if (state != "running") {
        QCOMPARE(View->Replay()->Position(), Position);
    }
    QCOMPARE(View->Replay()->Paused(), state == "paused" || state == "held");
    QCOMPARE(View->Replay()->AtEnd(), state == "held");
    QCOMPARE(View->Replay()->Asking(), state == "asking");
    const QString Hint = "para escrever num campo, clique nele";
    QCOMPARE(ReadoutLine(View, -1), Hint);
    QCOMPARE(ReadoutLine(View, -2).startsWith("fim"), state == "held");
    QCOMPARE(ReadoutLine(View, -2).startsWith("Adivinha"), state == "asking");
    // Once: a second key says it no more.
    QTest::keyClick(Field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Form->EdX3->GetText(), String("15"));
    QCOMPARE(View->findChild<QLabel*>(QStringLiteral("figuras-readout"))->text().count(Hint), 1);
    // Ended, the field is the field's again.
    QTest::keyClick(Field, Qt::Key_Escape);
    QVERIFY(!View->Replay());
    QTest::keyClick(Field, Qt::Key_5);
    QCOMPARE(Form->EdX3->GetText(), String("155"));
}

// A letter the keyboard's input method composes (a dead key's accent, then a) reaches a field as
// a text of its own, not as a key: it is kept from the field as a key is.
void ReplayTest::while_a_replay_shows_no_composed_letter_reaches_a_field() {
    Draw(3, {"0", "0", "4", "3", "2"});
    TypeInto(Form->EdX3, "15");
    auto* Field = static_cast<QLineEdit*>(Form->EdX3->Handle());
    Field->setFocus();
    QTest::keyClick(Field, Qt::Key_F5);
    QTest::keyClick(Field, Qt::Key_Space);
    QVERIFY(View->Replay() && View->Replay()->Paused());
    QInputMethodEvent Composed;
    Composed.setCommitString(QStringLiteral("ã"));
    QApplication::sendEvent(Field, &Composed);
    QCOMPARE(Form->EdX3->GetText(), String("15"));
    QCOMPARE(ReadoutLine(View, -1), QString("para escrever num campo, clique nele"));
    // Ended, the field takes it.
    QTest::keyClick(Field, Qt::Key_Escape);
    QInputMethodEvent Again;
    Again.setCommitString(QStringLiteral("ã"));
    QApplication::sendEvent(Field, &Again);
    QCOMPARE(Form->EdX3->GetText(), String("15ã"));
}

void ReplayTest::a_side_with_an_end_outside_the_picture_has_no_line_data() {
    QTest::addColumn<QLine>("ends");
    QTest::addColumn<bool>("line");
    QTest::newRow("within the picture") << QLine(10, 469, 13, 469) << true;
    QTest::newRow("past its right edge") << QLine(10, 469, 700, 469) << false;
    QTest::newRow("above its top") << QLine(10, 469, 13, -5) << false;
}

// A side declared with an end the picture has not: replayed at 16x, its steps show no ideal line,
// as there is no segment of the picture to show.
void ReplayTest::a_side_with_an_end_outside_the_picture_has_no_line() {
    QFETCH(QLine, ends);
    QFETCH(bool, line);
    TCanvas* Canvas = Form->Image1->Canvas;
    CallEventHandler(
        [&](TObject*) {
            Canvas->BeginSide({ends.x1(), ends.y1(), ends.x2(), ends.y2()}, "lado");
            for (int X = 10; X < 14; ++X) {
                Canvas->SetPixel(X, 469, clGreen);
            }
        },
        nullptr);
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(12, 469) / Ratio).toPoint(), 4);
    QCOMPARE(View->Factor(), 16);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    for (int Step = 1; Step <= 4; ++Step) {
        Press(Qt::Key_Right);
        QCOMPARE(View->Replay()->Position(), Step);
        const QImage Screen = View->grab().toImage();
        int Lined = 0;
        for (int Y = 0; Y < Screen.height(); ++Y) {
            for (int X = 0; X < Screen.width(); ++X) {
                Lined += (Screen.pixel(X, Y) & 0xFFFFFF) == (PictureView::LineColour & 0xFFFFFF);
            }
        }
        QVERIFY2(line ? Lined > 0 : Lined == 0, qPrintable(QString::number(Lined)));
    }
}

std::vector<int> ReplayTest::ShownUntilTheEnd(std::vector<qint64>* Waits) {
    // What the replay shows before each of its ticks is what the tick before showed, at the time
    // that tick came; its wait is from the tick that showed the step before.
    struct Watch : QObject {
        PictureView* View;
        std::vector<int> Seen;
        std::vector<qint64> Waited;
        QElapsedTimer Clock;
        qint64 LastTick = 0;
        qint64 LastShown = 0;
        bool eventFilter(QObject*, QEvent* Event) override {
            if (Event->type() == QEvent::Timer && View->Replay()) {
                const qint64 Now = Clock.elapsed();
                if (Seen.empty() || Seen.back() != View->Replay()->Position()) {
                    Seen.push_back(View->Replay()->Position());
                    Waited.push_back(LastTick - LastShown);
                    LastShown = LastTick;
                }
                LastTick = Now;
            }
            return false;
        }
    } Ticks;
    Ticks.View = View;
    Ticks.Clock.start();
    for (QTimer* Timer : View->findChildren<QTimer*>()) {
        Timer->installEventFilter(&Ticks);
    }
    QElapsedTimer Waited;
    Waited.start();
    while (View->Replay() && !View->Replay()->AtEnd() && Waited.elapsed() < 20000) {
        QTest::qWait(5);
    }
    for (QTimer* Timer : View->findChildren<QTimer*>()) {
        Timer->removeEventFilter(&Ticks);
    }
    if (!View->Replay() || !View->Replay()->AtEnd() || Ticks.Seen.empty()) {
        return {-1};
    }
    if (Waits) {
        *Waits = Ticks.Waited;
    }
    return Ticks.Seen;
}

// The record's room goes round as changes follow each other: a change written across its end is
// shown and listed as any other.
void ReplayTest::a_change_after_the_record_went_round_replays_and_copies() {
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

void ReplayTest::a_notice_over_a_figure_gives_back_what_it_covered_data() {
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("steps");
    QTest::newRow("Desenha por Cima") << false << 1;
    QTest::newRow("Apaga Imagem") << true << 3;
}

// Under the notice's text lie a red run and black corners: taking the notice back gives them
// back, pixel for pixel.
void ReplayTest::a_notice_over_a_figure_gives_back_what_it_covered() {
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

void ReplayTest::the_readout_keeps_away_from_what_it_reads_data() {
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
void ReplayTest::the_readout_keeps_away_from_what_it_reads() {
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
void ReplayTest::leaving_the_picture_keeps_the_step_read() {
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

// "Copiar imagem" gives the picture as it is, the whole change drawn, whatever step the replay
// shows; and the replay goes on where it was.
void ReplayTest::the_copied_picture_is_the_picture_whatever_step_is_shown() {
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

// Keys typed faster than the screen is painted: a change, its replay and as many steps as the
// replay before it took, all before the next paint. The screen shows the new replay's step.
void ReplayTest::a_second_replay_before_the_screen_is_painted_shows_its_own_steps() {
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

void ReplayTest::the_marker_rings_the_step_s_pixel_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("reach");
    // Too small to outline at the real size, a pixel is ringed a few pixels away, its neighbours
    // left to be seen, white then twice as wide magenta; from 8x its cell is outlined, within a
    // quarter of the cells beside it: white, then magenta as wide.
    QTest::newRow("real size") << 0 << 3 << 3;
    QTest::newRow("8x") << 3 << 0 << 2;
}

// Outward from each side: white as wide as a pixel at the real size, then the marker's colour
// twice as wide.
void ReplayTest::the_marker_rings_the_step_s_pixel() {
    QFETCH(int, notches);
    QFETCH(int, gap);
    QFETCH(int, reach);
    Draw(3, {"10", "10", "30", "14", "20"});
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Wheel(View, QPoint(15, 467), notches);
    for (int K = 0; K < 12; ++K) {
        Press(Qt::Key_Right);
    }
    const int Scale = std::max(1, static_cast<int>(View->devicePixelRatioF()));
    const int Size = View->CellSize();
    const QPoint Pixel = WorkedParallelogram()[11];
    const QRect Inside = QRect(Pixel * Size - View->Origin(), QSize(Size, Size))
                             .adjusted(-gap * Scale, -gap * Scale, gap * Scale, gap * Scale);
    const QImage Screen = View->grab().toImage();
    const auto Outward = [&](QPoint Edge, QPoint Step) {
        for (int D = 1; D <= reach * Scale; ++D) {
            const QRgb Expected = D <= Scale ? qRgb(255, 255, 255) : PictureView::MarkerColour;
            QCOMPARE(Screen.pixel(Edge + Step * D) & 0xFFFFFF, Expected & 0xFFFFFF);
        }
    };
    const QPoint Middle = Inside.center();
    Outward(QPoint(Inside.left(), Middle.y()), QPoint(-1, 0));
    Outward(QPoint(Inside.right(), Middle.y()), QPoint(1, 0));
    Outward(QPoint(Middle.x(), Inside.top()), QPoint(0, -1));
    Outward(QPoint(Middle.x(), Inside.bottom()), QPoint(0, 1));
}

void ReplayTest::going_on_at_once_after_a_pause_stays_on_the_step_data() {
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
void ReplayTest::going_on_at_once_after_a_pause_stays_on_the_step() {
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

void ReplayTest::the_view_keeps_the_step_in_sight_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("figure");
    QTest::addColumn<FieldTexts>("fields");
    const FieldTexts Rectangle{"50", "30", "500", "400", "300"};    // 1,647 steps
    const FieldTexts Parallelogram{"20", "10", "620", "470", "80"}; // slanted sides, tall
    for (const auto& [Name, Notches] : {std::pair{"8x", 3}, {"16x", 4}, {"32x", 5}}) {
        QTest::newRow(qPrintable(QString("%1, rectangle").arg(Name))) << Notches << 0 << Rectangle;
        QTest::newRow(qPrintable(QString("%1, parallelogram").arg(Name)))
            << Notches << 3 << Parallelogram;
    }
}

// Magnified, the step's cell is inside the view at every step, by the keys and running, and the
// view moves only when the step nears its edge, not at every step.
void ReplayTest::the_view_keeps_the_step_in_sight() {
    QFETCH(int, notches);
    QFETCH(int, figure);
    QFETCH(FieldTexts, fields);
    Draw(figure, fields);
    Wheel(View, QPoint(0, 0), notches); // about the top-left corner, away from most steps
    const QRect Screen(QPoint(), View->size() * View->devicePixelRatioF());
    const auto InSight = [&] {
        const QRect Area = View->Replay()->StepArea();
        const int Cell = View->CellSize();
        const QRect Shown(Area.center() * Cell - View->Origin(), QSize(Cell, Cell));
        return Area.isNull() || Screen.contains(Shown);
    };
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    const int Steps = View->Replay()->Steps();
    int Moves = 0;
    QPoint Origin = View->Origin();
    for (int Step = 1; Step <= Steps; ++Step) {
        Press(Qt::Key_Right);
        QVERIFY2(InSight(), qPrintable(QString("step %1 is out of sight").arg(Step)));
        Moves += View->Origin() != Origin;
        Origin = View->Origin();
    }
    QVERIFY2(Moves * 4 < Steps, qPrintable(QString("%1 moves in %2 steps").arg(Moves).arg(Steps)));
    Press(Qt::Key_Home);
    QVERIFY(InSight());
    Press(Qt::Key_End);
    QVERIFY(InSight());
    // Running, as fast as it goes; zooming on the way keeps the following.
    Press(Qt::Key_Home);
    for (int Times = 0; Times < 9; ++Times) {
        Press(Qt::Key_Plus);
    }
    Press(Qt::Key_Space);
    QVERIFY(!View->Replay()->Paused());
    QElapsedTimer Waited;
    Waited.start();
    bool Zoomed = false;
    while (!View->Replay()->AtEnd() && Waited.elapsed() < 10000) {
        QVERIFY2(
            InSight(),
            qPrintable(
                QString("step %1 is out of sight while running").arg(View->Replay()->Position())));
        if (!Zoomed && View->Replay()->Position() > Steps / 2) {
            Wheel(View, QPoint(0, 0), notches == 5 ? -1 : 1);
            QVERIFY2(InSight(), "the step is out of sight after a zoom");
            Zoomed = true;
        }
        QTest::qWait(2);
    }
    QVERIFY(Zoomed);
    QVERIFY(View->Replay()->AtEnd());
    QVERIFY(InSight());
}

// A drag is the person looking elsewhere: the view stays where it was dragged, step after step,
// until the next replay, which follows again.
void ReplayTest::a_drag_stops_the_following_until_the_next_replay() {
    Draw(0, {"50", "30", "500", "400", "300"});
    Wheel(View, QPoint(320, 240), 4); // 16x about the middle, far from every step
    const auto InSight = [this] {
        const QRect Area = View->Replay()->StepArea();
        const int Cell = View->CellSize();
        return QRect(QPoint(), View->size() * View->devicePixelRatioF())
            .contains(QRect(Area.center() * Cell - View->Origin(), QSize(Cell, Cell)));
    };
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    QVERIFY(InSight());
    Drag(View, QPoint(300, 200), QPoint(250, 150));
    const QPoint Dragged = View->Origin();
    for (int Step = 0; Step < 300; ++Step) {
        Press(Qt::Key_Right);
    }
    QCOMPARE(View->Origin(), Dragged);
    QVERIFY(!InSight());
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    for (int Step = 0; Step < 300; ++Step) {
        Press(Qt::Key_Right);
        QVERIFY(InSight());
    }
}

void ReplayTest::what_keeps_and_what_stops_the_following_data() {
    QTest::addColumn<int>("gesture");
    QTest::addColumn<bool>("follows");
    QTest::newRow("a click that does not move") << 0 << true;
    QTest::newRow("a zoom after a drag") << 1 << false;
    QTest::newRow("a zoom alone") << 2 << true;
}

// At 16x about the middle, far from every step of the large rectangle: after the gesture, three
// hundred steps on, the view keeps each in sight, or stays where the person put it.
void ReplayTest::what_keeps_and_what_stops_the_following() {
    QFETCH(int, gesture);
    QFETCH(bool, follows);
    Draw(0, {"50", "30", "500", "400", "300"});
    Wheel(View, QPoint(320, 240), 4);
    const auto InSight = [this] {
        const QRect Area = View->Replay()->StepArea();
        const int Cell = View->CellSize();
        return QRect(QPoint(), View->size() * View->devicePixelRatioF())
            .contains(QRect(Area.center() * Cell - View->Origin(), QSize(Cell, Cell)));
    };
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    QVERIFY(InSight());
    const qreal Ratio = View->devicePixelRatioF();
    const auto Under = [&](QPoint At) { return View->PixelAt((QPointF(At) * Ratio).toPoint()); };
    switch (gesture) {
    case 0: {
        // As a hand clicks: the pointer reported where it already is, between press and release.
        QTest::mousePress(View, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QMouseEvent Still(QEvent::MouseMove, QPointF(300, 200),
                          QPointF(View->mapToGlobal(QPoint(300, 200))), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View, &Still);
        QTest::mouseRelease(View, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        break;
    }
    case 1: {
        // The view taken along the bottom row away from the step, then a notch out about the
        // pointer: the column under it stays (the row may not: the picture's bottom edge stops
        // the view), and the view does not go back to the step.
        Drag(View, QPoint(600, 240), QPoint(40, 240));
        Drag(View, QPoint(600, 240), QPoint(40, 240));
        const int Column = Under(QPoint(320, 240)).x();
        Wheel(View, QPoint(320, 240), -1);
        QCOMPARE(Under(QPoint(320, 240)).x(), Column);
        break;
    }
    case 2:
        Wheel(View, QPoint(100, 100), -1);
        break;
    }
    QVERIFY(View->Replay());
    const QPoint Left = View->Origin();
    bool AllInSight = true;
    for (int Step = 0; Step < 300; ++Step) {
        Press(Qt::Key_Right);
        AllInSight = AllInSight && InSight();
    }
    QCOMPARE(AllInSight, follows);
    if (!follows) {
        QCOMPARE(View->Origin(), Left);
    }
}

// A step that changes the whole picture, the clear under "Apaga Imagem", is nowhere to go to: the
// view stays where it is, and follows the figure's first pixel after it.
void ReplayTest::a_clear_leaves_the_view_where_it_is() {
    ClickOption(Form->RadioButton2);
    Draw(0, {"50", "30", "500", "400", "300"});
    Wheel(View, QPoint(20, 20), 4); // 16x, the view at the picture's top-left corner
    const QPoint Before = View->Origin();
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    QCOMPARE(View->Replay()->StepArea(), QRect(0, 0, 640, 480));
    QCOMPARE(View->Origin(), Before);
    Press(Qt::Key_Right);
    const int Cell = View->CellSize();
    QVERIFY(QRect(QPoint(), View->size() * View->devicePixelRatioF())
                .contains(QRect(QPoint(50, 449) * Cell - View->Origin(), QSize(Cell, Cell))));
}

void ReplayTest::the_view_moves_seldom_along_the_picture_s_edges_data() {
    QTest::addColumn<bool>("room");
    QTest::addColumn<FieldTexts>("fields");
    for (const bool Room : {false, true}) {
        const char* Where = Room ? "in the room's window" : "in the dialog";
        QTest::addRow("its base on the bottom row, %s", Where)
            << Room << FieldTexts{"50", "0", "500", "400", "300"};
        QTest::addRow("its top on the top row, %s", Where)
            << Room << FieldTexts{"50", "80", "500", "479", "300"};
        QTest::addRow("its left side on the left column, %s", Where)
            << Room << FieldTexts{"0", "30", "500", "400", "300"};
        QTest::addRow("its right side on the right column, %s", Where)
            << Room << FieldTexts{"50", "30", "639", "400", "300"};
        QTest::addRow("in the four corners, %s", Where)
            << Room << FieldTexts{"0", "0", "639", "479", "300"};
    }
}

// At 8x, a rectangle with a side on the picture's edge replayed step by step: the view keeps each
// step in sight, and moves only when a step nears the edge of the view it goes towards, so once
// every few dozen steps of a side, not at every step along the edge that stops the view.
void ReplayTest::the_view_moves_seldom_along_the_picture_s_edges() {
    QFETCH(bool, room);
    QFETCH(FieldTexts, fields);
    Draw(0, fields);
    PictureView* Shown = View;
    if (room) {
        Press(Qt::Key_F11);
        QVERIFY(ProjectorOf(View));
        QVERIFY(QTest::qWaitForWindowExposed(ProjectorOf(View)));
        Shown = ProjectorOf(View)->View();
        QTest::keyClick(Shown, Qt::Key_0, Qt::ControlModifier);
    }
    Wheel(Shown, QPoint(100, 100), 3);
    QCOMPARE(Shown->Factor(), 8);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    const int Steps = View->Replay()->Steps();
    const int Cell = Shown->CellSize();
    const QRect Screen(QPoint(), Shown->size() * Shown->devicePixelRatioF());
    int Moves = 0;
    QPoint Origin = Shown->Origin();
    for (int Step = 1; Step <= Steps; ++Step) {
        Press(Qt::Key_Right);
        const QRect Area = View->Replay()->StepArea();
        QVERIFY2(Screen.contains(QRect(Area.topLeft() * Cell - Shown->Origin(), QSize(Cell, Cell))),
                 qPrintable(QString("step %1 is out of sight").arg(Step)));
        Moves += Shown->Origin() != Origin;
        Origin = Shown->Origin();
    }
    // Along a side, once each time the step has gone from the view's middle to its margin, three
    // eighths of the view; and a jump to each side's start and to each corner's mark. Along the
    // edge, before, the view moved at every step.
    const int Width = std::stoi(fields[2]) - std::stoi(fields[0]) + 1;
    const int Height = std::stoi(fields[3]) - std::stoi(fields[1]) + 1;
    const auto Along = [&](int Cells, int Side) {
        return static_cast<int>(std::ceil(Cells * Cell / (3.0 * Side / 8))) + 1;
    };
    const int Allowed = 2 * Along(Width, Screen.width()) + 2 * Along(Height, Screen.height()) + 6;
    QVERIFY2(
        Moves <= Allowed,
        qPrintable(QString("%1 moves in %2 steps, %3 at most").arg(Moves).arg(Steps).arg(Allowed)));
}

void ReplayTest::the_readout_says_how_the_replay_goes_and_its_keys() {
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

// Faster and slower along 1, 2, 5, 10, 20, 50, 100, 200, 500 and 1000 steps a second, with the
// keys as keyboards send them, and the replay goes at the pace chosen.
void ReplayTest::each_pace_key_changes_what_the_readout_says_data() {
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
void ReplayTest::each_pace_key_changes_what_the_readout_says() {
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

void ReplayTest::the_pace_keys_go_along_the_paces() {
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

void ReplayTest::each_step_says_its_side_and_what_the_rule_decided_data() {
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
void ReplayTest::each_step_says_its_side_and_what_the_rule_decided() {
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

// Dx 2, Dy 3: each slanted side steps by rows, its value 1, then -1, then 3, worked out with Dx
// and Dy the other way round from a side that steps by columns.
void ReplayTest::a_small_parallelogram_s_steps_copy_with_their_sides() {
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

void ReplayTest::the_step_s_ideal_line_and_midpoint_are_drawn_over_it_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("midpoint");
    QTest::newRow("2x: neither") << 1 << false << false;
    QTest::newRow("4x: the line") << 2 << true << false;
    QTest::newRow("8x: both") << 3 << true << true;
    QTest::newRow("16x: both") << 4 << true << true;
}

// The worked parallelogram's 24th step, the second pixel of its left side (11, 469): its ideal
// segment runs from the middle of (10, 469) to the middle of (20, 465), and the rule looks next
// at the midpoint between (12, 469) and (12, 468).
void ReplayTest::the_step_s_ideal_line_and_midpoint_are_drawn_over_it() {
    QFETCH(int, notches);
    QFETCH(bool, line);
    QFETCH(bool, midpoint);
    ShowWorkedStep24(notches);
    const QImage Screen = View->grab().toImage();
    const double Cell = View->CellSize();
    const auto At = [&](QPointF Pixel) {
        return QPoint(static_cast<int>(std::floor((Pixel.x() + 0.5) * Cell - View->Origin().x())),
                      static_cast<int>(std::floor((Pixel.y() + 0.5) * Cell - View->Origin().y())));
    };
    const auto Coloured = [&](QPoint Point, int Reach, QRgb Colour) {
        int Count = 0;
        for (int Y = Point.y() - Reach; Y <= Point.y() + Reach; ++Y) {
            for (int X = Point.x() - Reach; X <= Point.x() + Reach; ++X) {
                Count += Screen.rect().contains(X, Y) &&
                         (Screen.pixel(X, Y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
            }
        }
        return Count;
    };
    const auto Lined = [&](QPoint Point, int Reach) {
        return Coloured(Point, Reach, PictureView::LineColour);
    };
    // Along the segment, a point of the line within a device pixel of each point of it.
    for (const double T : {0.1, 0.3, 0.45, 0.7, 0.9}) {
        const QPoint On = At(QPointF(10 + 10 * T, 469 - 4 * T));
        QCOMPARE(Lined(On, 1) > 0, line);
    }
    // The midpoint: a square of a colour of its own, none of it without one.
    const int Marked = Coloured(At(QPointF(12, 468.5)), 3, PictureView::MidpointColour);
    QVERIFY2(midpoint ? Marked >= 4 : Marked == 0, qPrintable(QString::number(Marked)));
    // The top's line is drawn at its step, and the slanted side's no longer.
    for (int Step = 24; Step > 12; --Step) {
        Press(Qt::Key_Left);
    }
    const QImage Top = View->grab().toImage();
    if (line) {
        const QPoint Middle = At(QPointF(25, 465));
        QCOMPARE(Top.pixel(Middle) & 0xFFFFFF, PictureView::LineColour & 0xFFFFFF);
    }
    const QPoint Off = At(QPointF(15, 467));
    QVERIFY((Top.pixel(Off) & 0xFFFFFF) != (PictureView::LineColour & 0xFFFFFF));
}

void ReplayTest::on_a_steep_side_the_line_the_midpoint_and_the_two_pixels_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QPoint>("keeps");
    QTest::addColumn<QPoint>("moves");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("movesNext");
    QTest::addColumn<bool>("guessing");
    // The parallelogram (0, 0, 6, 6, 3): its left side, Dx 3 and Dy 6, runs a row at a time up
    // from (0, 479), its values 0, 6, 0, 6, 0, 6, to (2, 474); the top owns (3, 473).
    QTest::newRow("(0, 478), p = 6: on a column")
        << 10 << QPoint(0, 477) << QPoint(1, 477) << true << true << false;
    QTest::newRow("(1, 477), p = 0: it stays")
        << 11 << QPoint(1, 476) << QPoint(2, 476) << true << false << false;
    QTest::newRow("(2, 474), the side's last: nothing next")
        << 14 << QPoint(2, 473) << QPoint(3, 473) << false << false << false;
    // Asked, the rule's choice is not shown, whichever it is: both in dashes.
    QTest::newRow("guessing, asked at (0, 479), p = 0")
        << 9 << QPoint(0, 478) << QPoint(1, 478) << true << false << true;
    QTest::newRow("guessing, asked at (0, 478), p = 6")
        << 10 << QPoint(0, 477) << QPoint(1, 477) << true << true << true;
}

// At 8x, the midpoint between the two pixels the rule chooses between on the next row, half a
// column towards the side's far end from the one that keeps the column, and the two outlined;
// past the side's last pixel, neither, though the line still runs on to the corner. Guessing, at
// a question, the midpoint is shown, and the two alike.
void ReplayTest::on_a_steep_side_the_line_the_midpoint_and_the_two_pixels() {
    QFETCH(int, step);
    QFETCH(QPoint, keeps);
    QFETCH(QPoint, moves);
    QFETCH(bool, next);
    QFETCH(bool, movesNext);
    QFETCH(bool, guessing);
    Draw(3, {"0", "0", "6", "6", "3"});
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(2, 476) / Ratio).toPoint(), 3);
    QCOMPARE(View->Factor(), 8);
    if (guessing) {
        // Each question before the step answered, whatever the answer.
        QTest::keyClick(Form->Desenha->Handle(), Qt::Key_F5, Qt::ShiftModifier);
        for (;;) {
            QTRY_VERIFY_WITH_TIMEOUT(View->Replay()->Asking(), 5000);
            if (View->Replay()->Position() == step) {
                break;
            }
            Press(Qt::Key_1);
        }
    } else {
        Press(Qt::Key_F5);
        Press(Qt::Key_Space);
        for (int Step = 0; Step < step; ++Step) {
            Press(Qt::Key_Right);
        }
    }
    QCOMPARE(View->Replay()->Position(), step);
    const QImage Screen = View->grab().toImage();
    const int Cell = View->CellSize();
    const auto At = [&](QPointF Pixel) {
        return QPoint(static_cast<int>(std::floor((Pixel.x() + 0.5) * Cell - View->Origin().x())),
                      static_cast<int>(std::floor((Pixel.y() + 0.5) * Cell - View->Origin().y())));
    };
    const auto Is = [&](QPoint Point, QRgb Colour) {
        return Screen.rect().contains(Point) &&
               (Screen.pixel(Point) & 0xFFFFFF) == (Colour & 0xFFFFFF);
    };
    const auto Lined = [&](QPoint Point, int Reach) {
        int Count = 0;
        for (int Y = Point.y() - Reach; Y <= Point.y() + Reach; ++Y) {
            for (int X = Point.x() - Reach; X <= Point.x() + Reach; ++X) {
                Count += Is(QPoint(X, Y), PictureView::LineColour);
            }
        }
        return Count;
    };
    // The orange share of the outermost device pixels, all round, of the box the orange takes in
    // a cell (its outline stands off the sides facing the step's cell and the other pixel, where
    // the ring and the midpoint go); and whether all of them are orange.
    struct Outline {
        double Share;
        bool Whole;
    };
    const auto Edge = [&](QPoint Pixel) {
        const QPoint Corner = QPoint(Pixel.x() * Cell, Pixel.y() * Cell) - View->Origin();
        QRect Box;
        for (int Y = 0; Y < Cell; ++Y) {
            for (int X = 0; X < Cell; ++X) {
                if (Is(Corner + QPoint(X, Y), PictureView::ChoiceColour)) {
                    Box |= QRect(Corner + QPoint(X, Y), QSize(1, 1));
                }
            }
        }
        if (Box.isEmpty()) {
            return Outline{0, false};
        }
        int Outlined = 0, All = 0;
        for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
            for (int X = Box.left(); X <= Box.right(); ++X) {
                if (Y == Box.top() || Y == Box.bottom() || X == Box.left() || X == Box.right()) {
                    ++All;
                    Outlined += Is(QPoint(X, Y), PictureView::ChoiceColour);
                }
            }
        }
        return Outline{static_cast<double>(Outlined) / All, Outlined == All};
    };
    // The side's segment, from the middle of (0, 479) to the middle of (3, 473), but under the
    // marks about the step, which are drawn over it.
    for (const double T : {0.1, 0.3, 0.7, 0.9}) {
        const QPointF On(3 * T, 479 - 6 * T);
        const QPoint Pixel(static_cast<int>(std::lround(On.x())),
                           static_cast<int>(std::lround(On.y())));
        const auto Near = [&](QPoint Other) {
            return std::abs(Pixel.x() - Other.x()) <= 1 && std::abs(Pixel.y() - Other.y()) <= 1;
        };
        if (!(next && (Near(keeps) || Near(moves)))) {
            QVERIFY(Lined(At(On), 1) > 0);
        }
    }
    const QPointF Midpoint(keeps.x() + 0.5, keeps.y());
    int Marked = 0;
    for (int Y = -3; Y <= 3; ++Y) {
        for (int X = -3; X <= 3; ++X) {
            Marked += Is(At(Midpoint) + QPoint(X, Y), PictureView::MidpointColour);
        }
    }
    const Outline Chosen = Edge(movesNext ? moves : keeps);
    const Outline Other = Edge(movesNext ? keeps : moves);
    const QString Seen =
        QString("midpoint %1, outlines %2 %3").arg(Marked).arg(Chosen.Share).arg(Other.Share);
    if (!next) {
        QVERIFY2(Marked == 0 && Chosen.Share == 0 && Other.Share == 0, qPrintable(Seen));
        return;
    }
    QVERIFY2(Marked >= 4, qPrintable(Seen));
    if (guessing) {
        for (const Outline& Each : {Chosen, Other}) {
            QVERIFY2(!Each.Whole && Each.Share > 0.3 && Each.Share < 0.7, qPrintable(Seen));
        }
        return;
    }
    QVERIFY2(Chosen.Whole, qPrintable(Seen));
    QVERIFY2(!Other.Whole && Other.Share > 0.3 && Other.Share < 0.7, qPrintable(Seen));
}

QTEST_MAIN(ReplayTest)
#include "ReplayTest.moc"

// The replay's keys and its held end: the ends, a step and a side at a time, F5 again and Escape;
// what ends a replay (a click, any command) and what does not (a drag); and that while a replay is
// on the picture no key nor composed letter reaches a field, as a teacher met it, while without
// one the keys are the fields' and the buttons' as ever.
#include "support/CommandOracle.h"
#include "support/FieldKeys.h"
#include "support/Gestures.h"
#include "support/ReplayFixture.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "view/PictureView.h"
#include "view/Replay.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

class ReplayKeysTest : public ReplayFixture {
    Q_OBJECT

private Q_SLOTS:
    void replay_keys_go_to_the_ends_and_escape_ends_it();
    void at_the_held_end_no_key_reaches_the_fields_data();
    void at_the_held_end_no_key_reaches_the_fields();
    void a_click_leaves_the_held_end_data();
    void a_click_leaves_the_held_end();
    void the_page_keys_go_from_side_to_side();
    void any_command_ends_the_replay_first_data();
    void any_command_ends_the_replay_first();
    void replay_keys_are_left_alone_without_a_replay();
    void while_a_replay_shows_no_key_reaches_a_field_data();
    void while_a_replay_shows_no_key_reaches_a_field();
    void while_a_replay_shows_no_composed_letter_reaches_a_field();
};

void ReplayKeysTest::replay_keys_go_to_the_ends_and_escape_ends_it() {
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

void ReplayKeysTest::at_the_held_end_no_key_reaches_the_fields_data() {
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
void ReplayKeysTest::at_the_held_end_no_key_reaches_the_fields() {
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

void ReplayKeysTest::a_click_leaves_the_held_end_data() {
    QTest::addColumn<int>("where");
    QTest::addColumn<bool>("ends");
    QTest::newRow("a click on the picture") << 0 << true;
    QTest::newRow("a click in a field") << 1 << true;
    QTest::newRow("a drag over the picture") << 2 << false;
    QTest::newRow("a drag there and back") << 3 << false;
}

void ReplayKeysTest::a_click_leaves_the_held_end() {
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
void ReplayKeysTest::the_page_keys_go_from_side_to_side() {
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

void ReplayKeysTest::any_command_ends_the_replay_first_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Desenha") << 0;
    QTest::newRow("Enter in a field") << 1;
    QTest::newRow("the clear button") << 2;
    QTest::newRow("a figure chosen") << 3;
    QTest::newRow("the style changed") << 4;
}

void ReplayKeysTest::any_command_ends_the_replay_first() {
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

void ReplayKeysTest::replay_keys_are_left_alone_without_a_replay() {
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

void ReplayKeysTest::while_a_replay_shows_no_key_reaches_a_field_data() {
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
void ReplayKeysTest::while_a_replay_shows_no_key_reaches_a_field() {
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
void ReplayKeysTest::while_a_replay_shows_no_composed_letter_reaches_a_field() {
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

QTEST_MAIN(ReplayKeysTest)
#include "ReplayKeysTest.moc"

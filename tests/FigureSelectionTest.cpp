/*
 * Drives the shown window by list picks, arrow keys, typed text and calls from code, and checks
 * that the combo box Figura, the diagram in the label Mensagem and the frame GroupBox3 agree.
 * Every test works on a window of its own, made in init and dropped in cleanup, which also fails
 * the test if error messages were collected meanwhile. Two tests take their cases from tables. The
 * last one compares the picture with that of a second form drawn on directly, to show that a pick
 * leaves it alone.
 */
#include "support/Gestures.h"
#include "support/PictureCheck.h"
#include "support/ShownWindow.h"

#include <QComboBox>
#include <QStringList>
#include <QTest>

#include <memory>

class FigureSelectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each test function, and around each row of a table, so
    // no row sees a selection left by another.
    void init();
    void cleanup();

    // Qt Test finds a table by its name, the test's name with _data added, so the two have to be
    // renamed together.
    void picking_a_figure_shows_its_diagram_and_frame_data();
    void picking_a_figure_shows_its_diagram_and_frame();
    void picking_sets_both_every_time();
    void arrow_keys_pick_the_next_and_previous_figure();
    void typing_in_the_box_names_no_figure_data();
    void typing_in_the_box_names_no_figure();
    void enter_in_the_box_draws_and_adds_no_item();
    void selecting_from_code_fires_nothing();
    void picking_keeps_the_picture_and_the_fields();

private:
    QString Message() const { return QString::fromStdString(Form->Mensagem->GetText()); }
    // The cast is not checked at run time: it relies on Figura's handle being a QComboBox. The
    // tests need it for the item texts and the count.
    QComboBox* Box() const { return static_cast<QComboBox*>(Form->Figura->Handle()); }

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<CollectedErrors> Errors;
};

void FigureSelectionTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    Errors = std::make_unique<CollectedErrors>();
}

void FigureSelectionTest::cleanup() {
    // The messages are read before the reset, because the list goes away with the object.
    QVERIFY2(Errors->Messages.isEmpty(), qPrintable(Errors->Messages.join('\n')));
    Errors.reset();
    Form.reset();
}

void FigureSelectionTest::picking_a_figure_shows_its_diagram_and_frame_data() {
    // The lines and width columns are counted from the diagram: the rectangle's first row is 3
    // blanks, 10 stars and the 2, so 14, and its four line breaks make 5 lines. A changed diagram
    // needs both numbers counted again.
    QTest::addColumn<int>("figure");
    QTest::addColumn<QString>("diagram");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("ponto3");
    QTest::newRow("Rectangulo") << 0
                                << "   **********2\n   *         *\n   *         *\n"
                                   "   *         *\n   1**********"
                                << 5 << 14 << false;
    QTest::newRow("Triangulo") << 1 << "      *  2\n     * *  \n    *   * \n   1******" << 4 << 10
                               << false;
    QTest::newRow("Losango") << 2 << "     * 2\n    * * \n   *   *\n    * * \n   1 *  " << 5 << 8
                             << false;
    QTest::newRow("Paralelogramo") << 3
                                   << "       3*********2\n      *         * \n"
                                      "     *         *  \n    *         *   \n"
                                      "   1**********    "
                                   << 5 << 18 << true;
    QTest::newRow("Trapézio") << 4
                              << "       ******3   2\n      *       *   \n     *         *  \n"
                                 "    *           * \n   1**************"
                              << 5 << 18 << true;
    QTest::newRow("Divisa") << 5
                            << "   **********3 2\n    *         * \n     *         *\n"
                               "    *         * \n   1**********  "
                            << 5 << 16 << true;
}

void FigureSelectionTest::picking_a_figure_shows_its_diagram_and_frame() {
    QFETCH(int, figure);
    QFETCH(QString, diagram);
    QFETCH(int, lines);
    QFETCH(int, width);
    QFETCH(bool, ponto3);
    // Start from the other state of the frame, and with a result in the label.
    PickItem(Form->Figura, ponto3 ? 0 : 3);
    // The label is overwritten as well, so a diagram left by the pick above cannot pass for one
    // shown by the pick under test.
    Form->Mensagem->SetText("Figura \nDesenhada");

    PickItem(Form->Figura, figure);

    // For Losango, index 2, the test starts at 3 with the frame showing, then expects index 2, the
    // diamond and a hidden frame.
    QCOMPARE(Form->Figura->GetItemIndex(), figure);
    QCOMPARE(Message(), diagram);
    QCOMPARE(Form->GroupBox3->GetVisible(), ponto3);
    // Equal widths line the columns up in the fixed-pitch font; no line break at the end.
    const QStringList Lines = Message().split('\n');
    QCOMPARE(Lines.size(), lines);
    for (const QString& Line : Lines) {
        QCOMPARE(Line.size(), width);
    }
}

void FigureSelectionTest::picking_sets_both_every_time() {
    // Item 4 is picked twice, so the second pick changes no index. The frame and the label are
    // spoiled by hand in between, and both must come back even so.
    PickItem(Form->Figura, 4);
    Form->GroupBox3->SetVisible(false);
    Form->Mensagem->SetText("Erro na definição\ndos pontos da figura");

    PickItem(Form->Figura, 4);

    QVERIFY(Form->GroupBox3->GetVisible());
    QVERIFY(Message().startsWith("       ******3   2\n"));
}

void FigureSelectionTest::arrow_keys_pick_the_next_and_previous_figure() {
    // The arrays are indexed by figure number. Entry 0 is there to keep that numbering, as the
    // loop starts at 1, the first figure that Down reaches from the start-up selection 0.
    const QString Diagrams[] = {"   **********2\n", "      *  2\n", "     * 2\n",
                                "       3*********2\n"};
    const bool Ponto3[] = {false, false, false, true};
    Form->Figura->Handle()->setFocus();
    for (int Figure = 1; Figure <= 3; ++Figure) {
        QTest::keyClick(Form->Figura->Handle(), Qt::Key_Down);
        QCOMPARE(Form->Figura->GetItemIndex(), Figure);
        QVERIFY(Message().startsWith(Diagrams[Figure]));
        QCOMPARE(Form->GroupBox3->GetVisible(), Ponto3[Figure]);
    }
    // Going up from 3 to 2 is the step that must hide the frame again; on the way down it was only
    // ever switched on.
    QTest::keyClick(Form->Figura->Handle(), Qt::Key_Up);
    QCOMPARE(Form->Figura->GetItemIndex(), 2);
    QVERIFY(Message().startsWith(Diagrams[2]));
    QVERIFY(!Form->GroupBox3->GetVisible());
}

void FigureSelectionTest::typing_in_the_box_names_no_figure_data() {
    // The typed text has to match a whole item, capitals included: "losango" gives -1 and
    // "Losango" gives 2. Rows that start from 3 or 5 have the frame showing, so its hiding is
    // really put to the test.
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    QTest::newRow("a name that is no figure") << 3 << "Quadrado" << -1;
    QTest::newRow("part of a name") << 3 << "Para" << -1;
    QTest::newRow("another case") << 0 << "losango" << -1;
    QTest::newRow("nothing left") << 5 << "" << -1;
    QTest::newRow("exactly a figure") << 0 << "Losango" << 2;
}

void FigureSelectionTest::typing_in_the_box_names_no_figure() {
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(int, index);
    PickItem(Form->Figura, before);

    TypeInto(Form->Figura, typed.toStdString());

    QCOMPARE(QString::fromStdString(Form->Figura->GetText()), typed);
    QCOMPARE(Form->Figura->GetItemIndex(), index);
    // With no figure chosen, the label is emptied and the frame hidden. The other branch expects
    // the diamond by name, so a new row matching another figure would need its own diagram here.
    if (index == -1) {
        QCOMPARE(Message(), QString());
        QVERIFY(!Form->GroupBox3->GetVisible());
    } else {
        QVERIFY(Message().startsWith("     * 2\n"));
    }

    // Picking the figure that was chosen before typing brings back its name.
    PickItem(Form->Figura, before);
    QCOMPARE(Form->Figura->GetItemIndex(), before);
    QCOMPARE(QString::fromStdString(Form->Figura->GetText()), Box()->itemText(before));
}

// Enter in the box is Enter in the window: it runs the command, and picks or adds nothing.
void FigureSelectionTest::enter_in_the_box_draws_and_adds_no_item() {
    // Neither text is an item, the second by its case alone, so the command runs with no figure
    // and reports the error in the points.
    const QString Typed[] = {"Quadrado", "losango"};
    for (const QString& Text : Typed) {
        TypeInto(Form->Figura, Text.toStdString());
        PressEnter(Form->Figura);
        QCOMPARE(Form->Figura->GetItemIndex(), -1);
        QCOMPARE(QString::fromStdString(Form->Figura->GetText()), Text);
        QCOMPARE(Message(), QString("Erro na definição\ndos pontos da figura"));
        // An editable QComboBox by default adds the typed text as a new item on Enter; the count
        // of 6 shows that this does not happen.
        QCOMPARE(Box()->count(), 6);
    }
    PickItem(Form->Figura, 0);
    QCOMPARE(QString::fromStdString(Form->Figura->GetText()), QString("Rectangulo"));
    PressEnter(Form->Figura);
    QCOMPARE(Message(), QString("Figura \nDesenhada"));
    QCOMPARE(Box()->count(), 6);
}

void FigureSelectionTest::selecting_from_code_fires_nothing() {
    int Changes = 0;
    // The counter takes the place of whatever handler was set before. The label therefore keeps
    // the start-up rectangle diagram, which the last check confirms.
    Form->Figura->OnChange = [&](TObject*) { ++Changes; };
    // Each index differs from the one before it, so every call is a real change of selection,
    // clearing with -1 included.
    for (const int Index : {3, 0, -1, 5}) {
        Form->Figura->SetItemIndex(Index);
        QCOMPARE(Form->Figura->GetItemIndex(), Index);
    }
    QCOMPARE(Changes, 0);
    QVERIFY(Message().startsWith("   **********2\n"));
}

void FigureSelectionTest::picking_keeps_the_picture_and_the_fields() {
    PickItem(Form->Figura, 3);
    TypeInto(Form->EdX3, "77");
    PressEnter(Form->EdX1);
    QCOMPARE(Message(), QString("Figura Desenhada"));
    TForm1 Reference;
    // The values are the window's start values with 77 for X3, as typed above.
    Reference.DesenhaParalelogramo(50, 30, 500, 400, 77);
    const auto CallsBefore = Form->Image1->Canvas->PixelCalls();

    PickItem(Form->Figura, 2);

    QVERIFY(!Form->GroupBox3->GetVisible());
    QCOMPARE(QString::fromStdString(Form->EdX3->GetText()), QString("77"));
    // Equal counts rule out a redraw that would end in the same picture, which the comparison
    // below could not tell apart.
    QCOMPARE(Form->Image1->Canvas->PixelCalls(), CallsBefore);
    const std::string Differences =
        PictureDifferences(*Form->Image1->Canvas, *Reference.Image1->Canvas);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

QTEST_MAIN(FigureSelectionTest)
#include "FigureSelectionTest.moc"

/*
 * Runs the draw command as a person would and checks its effects: texts are typed into five
 * fields, a figure is picked, and Enter or a click starts the command. Where a figure may be
 * drawn, the picture is compared with that of a second form, Reference, on which the figure's
 * routine is called directly or not at all. The label, the field texts and the reported errors are
 * checked too, as they tell a success, rejected points and a failed conversion apart. EnterPoints
 * must come before the command, and init gives each run a new form, so runs share no picture.
 */
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/PictureCheck.h"
#include "support/ShownWindow.h"

#include <QStringList>
#include <QTest>

#include <memory>

namespace {

// QCOMPARE needs the same type on both sides, and it prints QString values when they differ.
QString Text(const String& S) { return QString::fromStdString(S); }

// The figure's routine called with the points directly, as the command should call it.
void DrawPoints(TForm1& Form, int Figure, const QStringList& Fields) {
    FieldValues Values{};
    // Fields needs an entry for each value, as at() does not allow an index past the end.
    for (std::size_t I = 0; I < Values.size(); ++I) {
        // A text that does not convert, such as "x" in X3, becomes 0 here. This does not matter to
        // the figures that never read X3.
        Values[I] = Fields.at(static_cast<int>(I)).toInt();
    }
    DrawDirectly(Form, Figure, Values);
}

// split keeps empty parts, so two spaces in a row would make an empty field and shift the rest.
// Rows with empty or blank fields are written as lists instead.
QStringList Points(const char* Texts) { return QString(Texts).split(' '); }

} // namespace

// Qt Test calls a slot ending in _data first, then runs the slot of the same name once for each
// row, with init and cleanup around each run.
class DrawCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void bounds_of_each_figure_data();
    void bounds_of_each_figure();
    void empty_fields_take_their_defaults_data();
    void empty_fields_take_their_defaults();
    void style_decides_what_the_picture_keeps_data();
    void style_decides_what_the_picture_keeps();
    void text_that_is_not_a_number_stops_the_command_data();
    void text_that_is_not_a_number_stops_the_command();
    void no_figure_chosen_is_an_error();
    void button_and_enter_both_run_the_command_data();
    void button_and_enter_both_run_the_command();

private:
    // Looked up on each call, because init replaces the form and a pointer kept from an earlier
    // run would dangle.
    TCanvas* Picture() { return Form->Image1->Canvas; }
    QString Message() const { return QString::fromStdString(Form->Mensagem->GetText()); }
    QStringList Fields() const;
    // Types the five fields (showing the third point's frame to reach X3) and picks the figure.
    void EnterPoints(int Figure, const QStringList& Texts);
    void Command(int Figure, const QStringList& Texts);
    void ExpectNothingReported();

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<CollectedErrors> Errors;
};

void DrawCommandTest::init() {
    Form = ShowNewWindow();
    // A failure here leaves init with Errors still null. Qt Test then skips the test function, so
    // nothing uses it.
    QVERIFY(Form);
    // A new collector for each run keeps the reports of one row out of the next.
    Errors = std::make_unique<CollectedErrors>();
}

void DrawCommandTest::cleanup() {
    // Taken down in the reverse order of init, while the form still exists.
    Errors.reset();
    Form.reset();
}

QStringList DrawCommandTest::Fields() const {
    QStringList Texts;
    // The order is the one EnterPoints types in, so the result can be compared entry by entry with
    // the typed texts.
    for (TEdit* Field : FieldControls(*Form)) {
        Texts << QString::fromStdString(Field->GetText());
    }
    return Texts;
}

// Leaves the form ready without running the command, so a test can note the label and the pixel
// count in between. The checks inside return only from this helper: a failure is recorded, but the
// calling test goes on.
void DrawCommandTest::EnterPoints(int Figure, const QStringList& Texts) {
    PickItem(Form->Figura, 3);
    QVERIFY(Form->GroupBox3->GetVisible());
    const auto Order = FieldControls(*Form);
    // Texts must hold five entries, even for a figure that does not read X3.
    for (int I = 0; I < 5; ++I) {
        TypeInto(Order[I], Texts.at(I).toStdString());
    }
    // Shows that the texts arrived as typed, so a later difference in the fields comes from the
    // command.
    QCOMPARE(Fields(), Texts);
    // Picked last, since item 3 was selected only for the typing. Picking also changes the label,
    // so a message read after the command is not left over from an earlier one.
    PickItem(Form->Figura, Figure);
    QCOMPARE(Form->Figura->GetItemIndex(), Figure);
}

void DrawCommandTest::Command(int Figure, const QStringList& Texts) {
    EnterPoints(Figure, Texts);
    PressEnter(Form->EdX1);
}

void DrawCommandTest::ExpectNothingReported() {
    QVERIFY2(Errors->Messages.isEmpty(), qPrintable(Errors->Messages.join('\n')));
}

// Each bound of each figure, with the value just inside and just outside. Fields after the one
// that fails hold "x": the checks stop there, so converting them would be reported as an error.
// The rectangle, triangle and rhombus never read X3.
void DrawCommandTest::bounds_of_each_figure_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("accepted");
    // The values are streamed in the order the columns were added, with the same types, as QFETCH
    // looks them up by column name and type.
    const auto Row = [](const char* Name, int Figure, const char* Texts, bool Accepted) {
        QTest::newRow(Name) << Figure << Points(Texts) << Accepted;
    };

    // A rectangle needs X2 and Y2 at least one past X1 and Y1. With the last column 639 and the
    // last row 479, X1 ends at 638 and Y1 at 478.
    Row("rectangle X1 0", 0, "0 20 100 200 x", true);
    Row("rectangle X1 -1", 0, "-1 x x x x", false);
    Row("rectangle X1 638", 0, "638 20 639 200 x", true);
    Row("rectangle X1 639", 0, "639 x x x x", false);
    Row("rectangle Y1 0", 0, "10 0 100 200 x", true);
    Row("rectangle Y1 -1", 0, "10 -1 x x x", false);
    Row("rectangle Y1 478", 0, "10 478 100 479 x", true);
    Row("rectangle Y1 479", 0, "10 479 x x x", false);
    Row("rectangle X2 X1+1", 0, "10 20 11 200 x", true);
    // The fields are checked in the order X1, Y1, X2, Y2, X3. Here X2 = X1 fails, so only Y2 and
    // X3 may hold "x".
    Row("rectangle X2 X1", 0, "10 20 10 x x", false);
    Row("rectangle X2 639", 0, "10 20 639 200 x", true);
    Row("rectangle X2 640", 0, "10 20 640 x x", false);
    Row("rectangle Y2 Y1+1", 0, "10 20 100 21 x", true);
    Row("rectangle Y2 Y1", 0, "10 20 100 20 x", false);
    Row("rectangle Y2 479", 0, "10 20 100 479 x", true);
    Row("rectangle Y2 480", 0, "10 20 100 480 x", false);
    Row("rectangle largest", 0, "0 0 639 479 x", true);
    // The ends of the 32-bit range still convert, so they must be rejected as points and not
    // reported as errors. A check that computed X1 + 1 would overflow on this row.
    Row("rectangle X1 2147483647", 0, "2147483647 x x x x", false);
    Row("rectangle X1 -2147483648", 0, "-2147483648 x x x x", false);
    Row("rectangle Y2 2147483647", 0, "10 20 100 2147483647 x", false);

    // A triangle is one column wide at least, like the rectangle, but needs Y2 to be Y1 + 2 or
    // more. So Y1 ends at 477, as 477 + 2 = 479.
    Row("triangle X1 0", 1, "0 20 100 200 x", true);
    Row("triangle X1 -1", 1, "-1 x x x x", false);
    Row("triangle X1 638", 1, "638 20 639 200 x", true);
    Row("triangle X1 639", 1, "639 x x x x", false);
    Row("triangle Y1 0", 1, "10 0 100 200 x", true);
    Row("triangle Y1 -1", 1, "10 -1 x x x", false);
    Row("triangle Y1 477", 1, "10 477 100 479 x", true);
    Row("triangle Y1 478", 1, "10 478 x x x", false);
    Row("triangle X2 X1+1", 1, "10 20 11 200 x", true);
    Row("triangle X2 X1", 1, "10 20 10 x x", false);
    Row("triangle X2 639", 1, "10 20 639 200 x", true);
    Row("triangle X2 640", 1, "10 20 640 x x", false);
    Row("triangle Y2 Y1+2", 1, "10 20 100 22 x", true);
    Row("triangle Y2 Y1+1", 1, "10 20 100 21 x", false);
    Row("triangle Y2 479", 1, "10 20 100 479 x", true);
    Row("triangle Y2 480", 1, "10 20 100 480 x", false);

    // A rhombus needs a distance of two both ways: X1 ends at 637, as 637 + 2 = 639, and Y1 at
    // 477.
    Row("rhombus X1 0", 2, "0 20 100 200 x", true);
    Row("rhombus X1 -1", 2, "-1 x x x x", false);
    Row("rhombus X1 637", 2, "637 20 639 200 x", true);
    Row("rhombus X1 638", 2, "638 x x x x", false);
    Row("rhombus Y1 0", 2, "10 0 100 200 x", true);
    Row("rhombus Y1 -1", 2, "10 -1 x x x", false);
    Row("rhombus Y1 477", 2, "10 477 100 479 x", true);
    Row("rhombus Y1 478", 2, "10 478 x x x", false);
    Row("rhombus X2 X1+2", 2, "10 20 12 200 x", true);
    Row("rhombus X2 X1+1", 2, "10 20 11 x x", false);
    Row("rhombus X2 639", 2, "10 20 639 200 x", true);
    Row("rhombus X2 640", 2, "10 20 640 x x", false);
    Row("rhombus Y2 Y1+2", 2, "10 20 100 22 x", true);
    Row("rhombus Y2 Y1+1", 2, "10 20 100 21 x", false);
    Row("rhombus Y2 479", 2, "10 20 100 479 x", true);
    Row("rhombus Y2 480", 2, "10 20 100 480 x", false);

    // X3 must lie strictly between X1 and X2, so accepted rows need a real number there. This also
    // sets the least width: X1 = 10 and X2 = 12 leave only X3 = 11, while X2 = 11 leaves none and
    // is rejected before X3 is read.
    Row("parallelogram X1 0", 3, "0 20 100 200 50", true);
    Row("parallelogram X1 -1", 3, "-1 x x x x", false);
    Row("parallelogram X1 637", 3, "637 20 639 200 638", true);
    Row("parallelogram X1 638", 3, "638 x x x x", false);
    Row("parallelogram Y1 0", 3, "10 0 100 200 50", true);
    Row("parallelogram Y1 -1", 3, "10 -1 x x x", false);
    Row("parallelogram Y1 478", 3, "10 478 100 479 50", true);
    Row("parallelogram Y1 479", 3, "10 479 x x x", false);
    Row("parallelogram X2 X1+2", 3, "10 20 12 200 11", true);
    Row("parallelogram X2 X1+1", 3, "10 20 11 x x", false);
    Row("parallelogram X2 639", 3, "10 20 639 200 50", true);
    Row("parallelogram X2 640", 3, "10 20 640 x x", false);
    Row("parallelogram Y2 Y1+1", 3, "10 20 100 21 50", true);
    Row("parallelogram Y2 Y1", 3, "10 20 100 20 x", false);
    Row("parallelogram Y2 479", 3, "10 20 100 479 50", true);
    Row("parallelogram Y2 480", 3, "10 20 100 480 x", false);
    Row("parallelogram X3 X1+1", 3, "10 20 100 200 11", true);
    Row("parallelogram X3 X1", 3, "10 20 100 200 10", false);
    Row("parallelogram X3 X2-1", 3, "10 20 100 200 99", true);
    Row("parallelogram X3 X2", 3, "10 20 100 200 100", false);

    // X3 must lie right of the middle column and left of X2, which takes a width of three. For 10
    // and 13 the middle is 23 / 2 = 11, leaving X3 = 12. For 10 and 12 it is also 11, and no
    // column is left. X1 therefore ends at 636.
    Row("trapezoid X1 0", 4, "0 20 100 200 60", true);
    Row("trapezoid X1 -1", 4, "-1 x x x x", false);
    Row("trapezoid X1 636", 4, "636 20 639 200 638", true);
    Row("trapezoid X1 637", 4, "637 x x x x", false);
    Row("trapezoid Y1 0", 4, "10 0 100 200 60", true);
    Row("trapezoid Y1 -1", 4, "10 -1 x x x", false);
    Row("trapezoid Y1 478", 4, "10 478 100 479 60", true);
    Row("trapezoid Y1 479", 4, "10 479 x x x", false);
    Row("trapezoid X2 X1+3", 4, "10 20 13 200 12", true);
    Row("trapezoid X2 X1+2", 4, "10 20 12 x x", false);
    Row("trapezoid X2 639", 4, "10 20 639 200 600", true);
    Row("trapezoid X2 640", 4, "10 20 640 x x", false);
    Row("trapezoid Y2 Y1+1", 4, "10 20 100 21 60", true);
    Row("trapezoid Y2 Y1", 4, "10 20 100 20 x", false);
    Row("trapezoid Y2 479", 4, "10 20 100 479 60", true);
    Row("trapezoid Y2 480", 4, "10 20 100 480 x", false);
    // (10 + 21) / 2 + 1 = 16: the middle is rounded down.
    Row("trapezoid X3 middle+1", 4, "10 20 21 200 16", true);
    // The middle column itself, 31 / 2 = 15, is already too far left.
    Row("trapezoid X3 middle", 4, "10 20 21 200 15", false);
    Row("trapezoid X3 X2-1", 4, "10 20 21 200 20", true);
    Row("trapezoid X3 X2", 4, "10 20 21 200 21", false);

    // A chevron combines two rules: X3 strictly between X1 and X2, as in the parallelogram, and Y2
    // at least Y1 + 2, as in the triangle.
    Row("chevron X1 0", 5, "0 20 100 200 50", true);
    Row("chevron X1 -1", 5, "-1 x x x x", false);
    Row("chevron X1 637", 5, "637 20 639 200 638", true);
    Row("chevron X1 638", 5, "638 x x x x", false);
    Row("chevron Y1 0", 5, "10 0 100 200 50", true);
    Row("chevron Y1 -1", 5, "10 -1 x x x", false);
    Row("chevron Y1 477", 5, "10 477 100 479 50", true);
    Row("chevron Y1 478", 5, "10 478 x x x", false);
    Row("chevron X2 X1+2", 5, "10 20 12 200 11", true);
    Row("chevron X2 X1+1", 5, "10 20 11 x x", false);
    Row("chevron X2 639", 5, "10 20 639 200 50", true);
    Row("chevron X2 640", 5, "10 20 640 x x", false);
    Row("chevron Y2 Y1+2", 5, "10 20 100 22 50", true);
    Row("chevron Y2 Y1+1", 5, "10 20 100 21 x", false);
    Row("chevron Y2 479", 5, "10 20 100 479 50", true);
    Row("chevron Y2 480", 5, "10 20 100 480 x", false);
    Row("chevron X3 X1+1", 5, "10 20 100 200 11", true);
    Row("chevron X3 X1", 5, "10 20 100 200 10", false);
    Row("chevron X3 X2-1", 5, "10 20 100 200 99", true);
    Row("chevron X3 X2", 5, "10 20 100 200 100", false);
}

void DrawCommandTest::bounds_of_each_figure() {
    QFETCH(int, figure);
    QFETCH(QStringList, fields);
    QFETCH(bool, accepted);
    EnterPoints(figure, fields);
    // Counted after the typing and picking, so that only calls made by the command itself can
    // change it.
    const auto CallsBefore = Picture()->PixelCalls();

    PressEnter(Form->EdX1);

    ExpectNothingReported();
    // The command may fill empty fields, but must leave filled ones as typed, "x" included.
    QCOMPARE(Fields(), fields);
    // A new form has a picture with no figure on it, which is what a rejected command must leave
    // behind.
    TForm1 Reference;
    if (accepted) {
        DrawPoints(Reference, figure, fields);
        QCOMPARE(Message(), Text(SuccessMessage(figure)));
    } else {
        // Stricter than comparing pictures: a pixel set to the colour it already had would show up
        // here too.
        QCOMPARE(Picture()->PixelCalls(), CallsBefore);
        QCOMPARE(Message(), Text(ErroNosPontos));
    }
    // Pixels set outside the picture leave no trace in it, so the comparison below would miss
    // them.
    QCOMPARE(Picture()->OutsidePixelCalls(), 0u);
    const std::string Differences = PictureDifferences(*Picture(), *Reference.Image1->Canvas);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void DrawCommandTest::empty_fields_take_their_defaults_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<bool>("accepted");
    const QStringList Empty{"", "", "", "", ""};
    // X3 gets its default as well, even for figures that do not read it.
    const QStringList Defaults = Points("10 20 100 200 50");
    QTest::newRow("rectangle") << 0 << Empty << Defaults << true;
    QTest::newRow("triangle") << 1 << Empty << Defaults << true;
    QTest::newRow("rhombus") << 2 << Empty << Defaults << true;
    QTest::newRow("parallelogram") << 3 << Empty << Defaults << true;
    // X3 = 50 is left of the middle column (10 + 100) / 2 + 1 = 56.
    QTest::newRow("trapezoid rejects them") << 4 << Empty << Defaults << false;
    QTest::newRow("chevron") << 5 << Empty << Defaults << true;
    // Typed values stay and the gaps are filled one by one: 30 and 250 are kept, while Y1, X2 and
    // X3 become 20, 100 and 50.
    QTest::newRow("only the empty ones")
        << 0 << QStringList{"30", "", "", "250", ""} << Points("30 20 100 250 50") << true;
}

void DrawCommandTest::empty_fields_take_their_defaults() {
    QFETCH(int, figure);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, filled);
    QFETCH(bool, accepted);

    Command(figure, typed);

    ExpectNothingReported();
    // The defaults are written into the fields themselves, and stay there even when the trapezoid
    // rejects them.
    QCOMPARE(Fields(), filled);
    TForm1 Reference;
    if (accepted) {
        DrawPoints(Reference, figure, filled);
    }
    QCOMPARE(Message(), accepted ? Text(SuccessMessage(figure)) : Text(ErroNosPontos));
    const std::string Differences = PictureDifferences(*Picture(), *Reference.Image1->Canvas);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

// A second command over the largest rectangle: "Apaga Imagem" clears first, even when the points
// are then rejected.
void DrawCommandTest::style_decides_what_the_picture_keeps_data() {
    QTest::addColumn<bool>("apagaImagem");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Desenha por Cima, accepted") << false << true;
    QTest::newRow("Desenha por Cima, rejected") << false << false;
    QTest::newRow("Apaga Imagem, accepted") << true << true;
    QTest::newRow("Apaga Imagem, rejected") << true << false;
}

void DrawCommandTest::style_decides_what_the_picture_keeps() {
    QFETCH(bool, apagaImagem);
    QFETCH(bool, accepted);
    const QStringList Largest = Points("0 0 639 479 x");
    // The rejected points have X2 = X1 = 10.
    const QStringList Second = Points(accepted ? "10 20 100 200 x" : "10 20 10 200 x");
    Command(0, Largest);
    QCOMPARE(Message(), Text(RectanguloDesenhado));
    // Chosen only after the first rectangle is drawn, so the option acts on the second command
    // alone.
    ClickOption(apagaImagem ? Form->RadioButton2 : Form->RadioButton1);

    Command(0, Second);

    ExpectNothingReported();
    QCOMPARE(Message(), accepted ? Text(RectanguloDesenhado) : Text(ErroNosPontos));
    // Built from the two rules separately: the first rectangle stays unless the option clears it,
    // and the second is added only if accepted. With a clear and a rejection neither is drawn, and
    // the picture must be blank.
    TForm1 Reference;
    if (!apagaImagem) {
        DrawPoints(Reference, 0, Largest);
    }
    if (accepted) {
        DrawPoints(Reference, 0, Second);
    }
    const std::string Differences = PictureDifferences(*Picture(), *Reference.Image1->Canvas);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

// After an accepted command, a text that does not convert: the error is reported quoting it,
// the label keeps the success message, nothing is drawn, and what the command did before the
// conversion (the defaults, the clear) remains.
void DrawCommandTest::text_that_is_not_a_number_stops_the_command_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<bool>("apagaImagem");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QString>("report");
    const auto Row = [](const char* Name, int Figure, bool Apaga, QStringList Typed,
                        QStringList Filled, const char* Text) {
        QTest::newRow(Name) << Figure << Apaga << Typed << Filled
                            << QString("\"%1\" não é um número inteiro válido.").arg(Text);
    };
    Row("letters in X1", 0, false, Points("abc 20 100 200 50"), Points("abc 20 100 200 50"), "abc");
    // Three blanks are a text of their own: they get no default and are quoted in the report,
    // while the fields that are really empty are filled.
    Row("blanks are not empty", 0, false, {"   ", "", "", "", ""},
        {"   ", "20", "100", "200", "50"}, "   ");
    Row("a number then letters in Y1", 0, false, Points("10 12abc 100 200 50"),
        Points("10 12abc 100 200 50"), "12abc");
    // X1 and Y1 convert and pass their checks before the sign in X2 is reached.
    Row("a lone sign in X2", 1, false, Points("10 20 - 200 50"), Points("10 20 - 200 50"), "-");
    Row("letters in Y2 of a rhombus", 2, false, Points("10 20 100 y2 50"),
        Points("10 20 100 y2 50"), "y2");
    Row("letters in X3 of a parallelogram", 3, false, Points("10 20 100 200 abc"),
        Points("10 20 100 200 abc"), "abc");
    Row("letters in X3 of a trapezoid", 4, false, Points("10 20 100 200 abc"),
        Points("10 20 100 200 abc"), "abc");
    // X1 becomes 10 although Y1 then fails, so the filling is done before the first conversion.
    Row("defaults are filled first", 5, false, {"", "abc", "", "", ""}, Points("10 abc 100 200 50"),
        "abc");
    Row("the clear is made first", 0, true, Points("10 abc 100 200 50"),
        Points("10 abc 100 200 50"), "abc");
    // One more than the largest 32-bit integer. It has a report of its own, which Row cannot
    // build.
    QTest::newRow("beyond 32 bits")
        << 0 << false << Points("10 20 2147483648 200 50") << Points("10 20 2147483648 200 50")
        << QString("\"2147483648\" está fora do intervalo dos números inteiros (de -2147483648 a "
                   "2147483647).");
}

void DrawCommandTest::text_that_is_not_a_number_stops_the_command() {
    QFETCH(int, figure);
    QFETCH(bool, apagaImagem);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, filled);
    QFETCH(QString, report);
    const QStringList Good = Points("10 20 100 200 60"); // accepted by every figure
    Command(figure, Good);
    QCOMPARE(Message(), Text(SuccessMessage(figure)));
    // Set after the good command, so the clear can only come from the one that fails.
    ClickOption(apagaImagem ? Form->RadioButton2 : Form->RadioButton1);
    EnterPoints(figure, typed);
    const QString Shown = Message(); // picking the figure again showed its diagram
    const auto CallsBefore = Picture()->PixelCalls();

    PressEnter(Form->EdX1);

    // Exactly one report: the command stops at the first text that fails.
    QCOMPARE(Errors->Messages, QStringList{report});
    QCOMPARE(Message(), Shown);
    QCOMPARE(Fields(), filled);
    // This holds for the row with the clear as well, so clearing is not counted among the pixel
    // calls.
    QCOMPARE(Picture()->PixelCalls(), CallsBefore);
    TForm1 Reference;
    // The good figure survives the failed command unless the clear came first.
    if (!apagaImagem) {
        DrawPoints(Reference, figure, Good);
    }
    const std::string Differences = PictureDifferences(*Picture(), *Reference.Image1->Canvas);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void DrawCommandTest::no_figure_chosen_is_an_error() {
    TypeInto(Form->Figura, "Quadrado");
    // The typed text matches no item, so the index is -1, which the command has to handle.
    QCOMPARE(Form->Figura->GetItemIndex(), -1);

    PressEnter(Form->EdX1);

    ExpectNothingReported();
    // With no figure the command gives the same message as for rejected points, and raises no
    // error.
    QCOMPARE(Message(), Text(ErroNosPontos));
    const std::string Differences = PictureDifferences(*Picture(), {});
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void DrawCommandTest::button_and_enter_both_run_the_command_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("click on Desenha") << true;
    QTest::newRow("Enter in a field") << false;
}

void DrawCommandTest::button_and_enter_both_run_the_command() {
    QFETCH(bool, click);
    // X3 = 300 lies between 50 and 500, so the parallelogram accepts the points.
    EnterPoints(3, Points("50 30 500 400 300"));

    if (click) {
        ClickButton(Form->Desenha);
    } else {
        // The other tests press Enter in X1. Using Y2 here shows that the key works from another
        // field too.
        PressEnter(Form->EdY2);
    }

    ExpectNothingReported();
    QCOMPARE(Message(), Text(Desenhada));
    TForm1 Reference;
    DrawPoints(Reference, 3, Points("50 30 500 400 300"));
    const std::string Differences = PictureDifferences(*Picture(), *Reference.Image1->Canvas);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

// Supplies main with an application object, which the widgets need. The .moc file is included
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(DrawCommandTest)
#include "DrawCommandTest.moc"

// Texts a person may type or paste into a coordinate field, however strange, through the real
// controls and the real error report. Each ends as a drawing, as the error message, or as the
// conversion error's box quoting the text as typed (its first line, of it at most 40 letters);
// then the program goes on.
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/PictureCheck.h"
#include "support/ReportBoxes.h"
#include "support/ShownWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

// The values the window starts with, which the rectangle and the parallelogram both accept.
const FieldTexts StartTexts = {"50", "30", "500", "400", "300"};

QString Text(const String& S) { return QString::fromStdString(S); }

// The leading :: picks the global function of the same name; without it the name would find this
// one, which takes a QString.
QString NotANumber(const QString& Typed) { return Text(::NotANumber(Typed.toStdString())); }

QString OutOfRange(const QString& Typed) { return Text(::OutOfRange(Typed.toStdString())); }

// Typed goes through TypeInto; Pasted goes through the clipboard and Ctrl+V, and can bring more
// characters than the field holds.
enum class Delivery { Typed, Pasted };

} // namespace

// Both enums travel through QTest columns and QFETCH as meta types, and the macro must stand
// outside any namespace.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Delivery)

class HostileInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void each_text_ends_in_a_drawing_a_message_or_a_plain_box_data();
    void each_text_ends_in_a_drawing_a_message_or_a_plain_box();

private:
    std::unique_ptr<TForm1> Form;
};

void HostileInputTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
}

void HostileInputTest::cleanup() { Form.reset(); }

void HostileInputTest::each_text_ends_in_a_drawing_a_message_or_a_plain_box_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Delivery>("delivery");
    // What the field holds after the text went in: the field keeps at most 32,767 characters.
    QTest::addColumn<QString>("held");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("box");

    const auto Row = [](const char* Name, int Field, const QString& Typed, Outcome Result,
                        const QString& Box = {}) {
        QTest::newRow(Name) << Field << Typed << Delivery::Typed << Typed << Result << Box;
    };
    const auto Refused = [&](const char* Name, int Field, const QString& Typed) {
        Row(Name, Field, Typed, Outcome::Stopped, NotANumber(Typed));
    };
    const auto TooLarge = [&](const char* Name, int Field, const QString& Typed) {
        Row(Name, Field, Typed, Outcome::Stopped, OutOfRange(Typed));
    };

    Row("empty takes the default", 0, "", Outcome::Drawn);
    Refused("blanks", 0, "   ");
    Refused("letters", 0, "abc");
    Refused("digits then letters", 0, "12abc");
    Refused("a blank before", 0, " 120");
    Refused("a blank after", 0, "120 ");
    Refused("a lone plus", 0, "+");
    Refused("a lone minus", 0, "-");
    Refused("two minus signs", 0, "--5");
    Refused("two signs", 0, "+-5");
    Refused("a decimal point", 0, "12.5");
    Refused("a thousands separator", 0, "1,200");
    Refused("hexadecimal", 0, "0x10");
    Refused("an exponent", 0, "1e2");
    Row("a plus sign", 0, "+120", Outcome::Drawn);
    Row("leading zeros", 0, "0120", Outcome::Drawn);
    Row("a negative number", 0, "-5", Outcome::Rejected);
    Row("the largest integer", 0, "2147483647", Outcome::Rejected);
    TooLarge("one past the largest", 0, "2147483648");
    Row("the smallest integer", 0, "-2147483648", Outcome::Rejected);
    TooLarge("one past the smallest", 0, "-2147483649");
    TooLarge("twenty digits", 0, "12345678901234567890");
    TooLarge("twenty digits, negative", 0, "-12345678901234567890");
    Refused("full-width digits", 0, "１２０");
    Refused("Arabic-Indic digits", 0, "١٢٠");
    Refused("Devanagari digits", 0, "१२०");
    Refused("superscript digits", 0, "¹²");
    Refused("a full-width minus", 0, "－5");
    Refused("a zero-width space inside", 0, "1\u200B20");
    Refused("a no-break space before", 0, "\u00A0120");
    Refused("a right-to-left mark", 0, "\u200F120");
    Refused("an emoji", 0, "😀");
    Refused("digits and an emoji", 0, "12😀");
    Refused("a combining accent", 0, "1\u0301");
    Refused("bold markup", 0, "<b>1</b>");
    Refused("an image tag", 0, "<img src=x>");
    Refused("an entity", 0, "&lt;1&gt;");
    Refused("a format directive", 0, "%s%n%d");
    Refused("a quote", 0, "\"1\"");
    Refused("letters in Y1", 1, "abc");
    TooLarge("beyond 32 bits in X2", 2, "99999999999");
    Refused("markup in Y2", 3, "<i>200</i>");
    Refused("an emoji in X3", 4, "🎨");
    Row("X3 at the left point is rejected", 4, "50", Outcome::Rejected);

    const auto Pasted = [](const char* Name, int Field, const QString& Pasted, const QString& Held,
                           Outcome Result, const QString& Box = {}) {
        QTest::newRow(Name) << Field << Pasted << Delivery::Pasted << Held << Result << Box;
    };
    const int Longest = 32767;
    const QString Nines(Longest, '9');
    Pasted("32,767 nines", 0, Nines, Nines, Outcome::Stopped, OutOfRange(Nines));
    const QString ZerosThen120 = QString(Longest - 3, '0') + "120";
    Pasted("32,767 characters: zeros, then 120", 0, ZerosThen120, ZerosThen120, Outcome::Drawn);
    const QString Letters(Longest, 'x');
    Pasted("32,767 letters", 1, Letters, Letters, Outcome::Stopped, NotANumber(Letters));
    const QString Markup = QString("<b>1</b>").repeated(Longest / 8) + "<b>";
    Pasted("32,767 characters of markup", 2, Markup, Markup.left(Longest), Outcome::Stopped,
           NotANumber(Markup.left(Longest)));
    Pasted("a longer paste is cut at 32,767", 0, QString(40000, '0'), QString(Longest, '0'),
           Outcome::Drawn);
    const QString TwoLines = "12\n34";
    Pasted("two lines", 0, TwoLines, TwoLines, Outcome::Stopped, NotANumber(TwoLines));
    const QString Accents = QString(Longest, u'é');
    Pasted("32,767 letters of two bytes", 1, Accents, Accents, Outcome::Stopped,
           NotANumber(Accents));
}

void HostileInputTest::each_text_ends_in_a_drawing_a_message_or_a_plain_box() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(Delivery, delivery);
    QFETCH(QString, held);
    QFETCH(Outcome, outcome);
    QFETCH(QString, box);
    // X3 is read by the parallelogram; the rest by the rectangle, the figure at start-up.
    const int Figure = field == 4 ? 3 : 0;
    if (Figure != 0) {
        PickItem(Form->Figura, Figure);
    }
    // A first drawing, so that a command that must change nothing can be seen to.
    PressEnter(Form->EdX1);
    QCOMPARE(Text(Form->Mensagem->GetText()), Text(SuccessMessage(Figure)));
    TForm1 Reference;
    DrawDirectly(Reference, Figure, {50, 30, 500, 400, 300});

    TEdit* Target = FieldControls(*Form)[field];
    if (delivery == Delivery::Typed) {
        TypeInto(Target, text.toStdString());
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(Target->Handle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Target->Handle(), Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY2(Text(Target->GetText()) == held, "the field does not hold what was put in");
    const String MessageBefore = Form->Mensagem->GetText();

    ReportBoxes Reports;
    PressEnter(Target);

    const FieldTexts Filled = WithDefaults(FieldsOf(*Form));
    const Verdict Expected = ExpectedCommand(Figure, Filled);
    QCOMPARE(Expected.Result, outcome);
    QCOMPARE(Reports.Others, 0);
    if (outcome == Outcome::Stopped) {
        QCOMPARE(Reports.Boxes.size(), 1);
        const ShownBox& Shown = Reports.Boxes.front();
        QCOMPARE(Shown.Title, QStringLiteral("Figuras"));
        QVERIFY2(Shown.Text == box, "the box does not quote the text as typed");
        QCOMPARE(Shown.Format, Qt::PlainText);
        QCOMPARE(Shown.LabelFormat, Qt::PlainText);
        QVERIFY2(Shown.LabelText == box, "the box's label does not show the text as quoted");
        QCOMPARE(Text(Form->Mensagem->GetText()), Text(MessageBefore));
    } else {
        QCOMPARE(Reports.Boxes.size(), 0);
        if (outcome == Outcome::Drawn) {
            DrawDirectly(Reference, Figure, Expected.Values);
            QCOMPARE(Text(Form->Mensagem->GetText()), Text(SuccessMessage(Figure)));
        } else {
            QCOMPARE(Text(Form->Mensagem->GetText()), Text(ErroNosPontos));
        }
    }
    QCOMPARE(Form->Image1->Canvas->OutsidePixelCalls(), 0u);
    const std::string Differences =
        PictureDifferences(*Form->Image1->Canvas, *Reference.Image1->Canvas);
    QVERIFY2(Differences.empty(), Differences.c_str());

    // The program goes on: the field's start value draws again.
    TypeInto(Target, StartTexts[field]);
    PressEnter(Target);
    QCOMPARE(Reports.Boxes.size(), outcome == Outcome::Stopped ? 1 : 0);
    QCOMPARE(Text(Form->Mensagem->GetText()), Text(SuccessMessage(Figure)));
    QVERIFY(Form->GetVisible());
}

QTEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"

#include "platform/StrToInt.h"
#include "platform/Exception.h"

#include <QTest>

class StrToIntTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void converts_data();
    void converts();
    void refuses_data();
    void refuses();
    void quotes_at_most_a_line_of_forty_characters_data();
    void quotes_at_most_a_line_of_forty_characters();
};

void StrToIntTest::converts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("digits") << "639" << 639;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("minus zero") << "-0" << 0;
    // Longer than the largest value's ten digits, so length alone must not count as out of range.
    QTest::newRow("leading zeros") << "0000000000000000000042" << 42;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("largest with plus") << "+2147483647" << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int: its negation would have a
    // wider type than the column's.
    QTest::newRow("smallest") << "-2147483648" << (-2147483647 - 1);
}

void StrToIntTest::converts() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text.toStdString()), value);
}

void StrToIntTest::refuses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    const QString NotANumber = "não é um número inteiro válido.";
    const QString OutOfRange = "está fora do intervalo dos números inteiros";
    QTest::newRow("empty") << "" << NotANumber;
    QTest::newRow("blanks") << "   " << NotANumber;
    QTest::newRow("leading blank") << " 5" << NotANumber;
    QTest::newRow("trailing blank") << "5 " << NotANumber;
    QTest::newRow("inner blank") << "1 2" << NotANumber;
    QTest::newRow("letters") << "abc" << NotANumber;
    QTest::newRow("digits then letters") << "12abc" << NotANumber;
    QTest::newRow("plus alone") << "+" << NotANumber;
    QTest::newRow("minus alone") << "-" << NotANumber;
    QTest::newRow("two signs") << "--5" << NotANumber;
    QTest::newRow("mixed signs") << "+-5" << NotANumber;
    QTest::newRow("sign after") << "5-" << NotANumber;
    QTest::newRow("hexadecimal") << "0x10" << NotANumber;
    QTest::newRow("decimal point") << "1.0" << NotANumber;
    QTest::newRow("exponent") << "1e3" << NotANumber;
    // A digit to Unicode but not ASCII; it reaches StrToInt as several UTF-8 bytes.
    QTest::newRow("full-width digit") << "５" << NotANumber;
    QTest::newRow("arabic-indic digit") << "٣" << NotANumber;
    QTest::newRow("one past largest") << "2147483648" << OutOfRange;
    QTest::newRow("one past smallest") << "-2147483649" << OutOfRange;
    QTest::newRow("twenty digits") << "12345678901234567890" << OutOfRange;
    // The letter outweighs the overflow: the rest must still be read after the value has grown too
    // large.
    QTest::newRow("too long with a letter") << "12345678901234567890x" << NotANumber;
}

void StrToIntTest::refuses() {
    QFETCH(QString, text);
    QFETCH(QString, reason);
    try {
        const int Value = StrToInt(text.toStdString());
        // Reached only when nothing was thrown; the value shows what the text was taken for.
        QFAIL(qPrintable(QString("converted to %1").arg(Value)));
    } catch (const EConvertError& E) {
        const QString Message = QString::fromStdString(E.Message);
        // The text is quoted as typed, so the person sees exactly what was refused.
        QVERIFY2(Message.startsWith('"' + text + '"'), qPrintable(Message));
        QVERIFY2(Message.contains(reason), qPrintable(Message));
    }
}

void StrToIntTest::quotes_at_most_a_line_of_forty_characters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<bool>("outOfRange");
    const QString A39(39, 'a');
    const QString A40(40, 'a');
    QTest::newRow("forty letters, whole") << A40 << A40 << false;
    QTest::newRow("forty-one letters") << QString(41, 'a') << A40 + "…" << false;
    QTest::newRow("a mebibyte") << QString(1 << 20, 'x') << QString(40, 'x') + "…" << false;
    QTest::newRow("forty digits, whole") << QString(40, '9') << QString(40, '9') << true;
    QTest::newRow("forty-one digits") << QString(41, '9') << QString(40, '9') + "…" << true;
    QTest::newRow("a mebibyte of digits")
        << QString(1 << 20, '9') << QString(40, '9') + "…" << true;
    QTest::newRow("a mebibyte of lines")
        << QString("12\n").repeated((1 << 20) / 3) << "12…" << false;
    QTest::newRow("a line feed") << "12\n34"
                                 << "12…" << false;
    QTest::newRow("a line feed at the end") << "12\n"
                                            << "12…" << false;
    QTest::newRow("a line feed first") << "\nabc"
                                       << "…" << false;
    QTest::newRow("a carriage return and a line feed") << "12\r\n34"
                                                       << "12…" << false;
    QTest::newRow("a carriage return") << "12\r34"
                                       << "12…" << false;
    QTest::newRow("forty-one letters before a line feed")
        << QString(41, 'a') + "\n5" << A40 + "…" << false;
    // A letter of two, three or four bytes as the fortieth is kept whole, and as the forty-first
    // left out whole.
    QTest::newRow("two bytes as the fortieth") << A39 + "éb" << A39 + "é…" << false;
    QTest::newRow("two bytes as the forty-first") << A40 + "é" << A40 + "…" << false;
    QTest::newRow("three bytes as the fortieth") << A39 + "字字" << A39 + "字…" << false;
    QTest::newRow("four bytes as the fortieth") << A39 + "😀😀" << A39 + "😀…" << false;
    QTest::newRow("forty of two bytes, whole") << QString(40, u'é') << QString(40, u'é') << false;
    QTest::newRow("forty-one of four bytes")
        << QString("😀").repeated(41) << QString("😀").repeated(40) + "…" << false;
}

// A text of any length is quoted by its first line, of it at most 40 characters (as a person
// counts them, whatever their bytes), and "…" where anything was left out.
void StrToIntTest::quotes_at_most_a_line_of_forty_characters() {
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QFETCH(bool, outOfRange);
    try {
        const int Value = StrToInt(text.toStdString());
        QFAIL(qPrintable(QString("converted to %1").arg(Value)));
    } catch (const EConvertError& E) {
        // Whole letters only: the message reads back as the same bytes.
        QCOMPARE(QString::fromStdString(E.Message).toStdString(), E.Message);
        QCOMPARE(QString::fromStdString(E.Message),
                 '"' + quoted +
                     (outOfRange ? "\" está fora do intervalo dos números inteiros (de "
                                   "-2147483648 a 2147483647)."
                                 : "\" não é um número inteiro válido."));
    }
}

QTEST_APPLESS_MAIN(StrToIntTest)
#include "StrToIntTest.moc"

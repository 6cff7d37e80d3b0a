/*
 * Holds the conversion of text to a whole number against two tables, one of texts that must give a
 * value and one of texts that must raise EConvertError. Qt Test runs each test function once for
 * every row its _data partner adds, so a new case is just a new row. The refusals fall into two
 * reasons, not a number and out of range, and the message must carry the right one.
 */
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

QTEST_APPLESS_MAIN(StrToIntTest)
#include "StrToIntTest.moc"

#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "support/ReportBoxes.h"

#include <QApplication>
#include <QTest>

#include <QList>
#include <QStringList>

#include <memory>
#include <stdexcept>

class EventBoundaryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void error_from_a_handler_reaches_on_exception_data();
    void error_from_a_handler_reaches_on_exception();
    void without_on_exception_a_plain_text_box_shows_it();
    void the_box_fits_on_the_screen_whatever_the_message_data();
    void the_box_fits_on_the_screen_whatever_the_message();

private:
    std::unique_ptr<TForm> Form;
    // Created with the form as its owner and not deleted here, so it is valid only while Form
    // exists.
    TBitBtn* Button = nullptr;
};

void EventBoundaryTest::init() {
    Form = std::make_unique<TForm>();
    Form->SetClientSize(200, 100);
    Button = new TBitBtn(Form.get());
    Button->SetBounds(10, 10, 80, 25);
    Form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Form->Handle()));
}

void EventBoundaryTest::cleanup() {
    // The handler refers to local variables of a test that has ended, so it must not be called any
    // more.
    Application->OnException = nullptr;
    Form.reset();
}

void EventBoundaryTest::error_from_a_handler_reaches_on_exception_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("conversion error") << 0 << "\"x\" não é um número inteiro válido.";
    QTest::newRow("standard exception") << 1 << "falhou";
    QTest::newRow("anything else") << 2 << "Ocorreu um erro inesperado.";
}

void EventBoundaryTest::error_from_a_handler_reaches_on_exception() {
    QFETCH(int, kind);
    QFETCH(QString, message);
    int Clicks = 0;
    Button->OnClick = [&](TObject*) {
        ++Clicks;
        switch (kind) {
        case 0:
            throw EConvertError(message.toStdString());
        case 1:
            throw std::runtime_error(message.toStdString());
        default:
            // An int carries no message, so a general text is expected in its place.
            throw 42;
        }
    };
    QStringList Reported;
    TObject* ReportedSender = nullptr;
    Application->OnException = [&](TObject* Sender, const Exception& E) {
        Reported << QString::fromStdString(E.Message);
        ReportedSender = Sender;
    };

    QTest::mouseClick(Button->Handle(), Qt::LeftButton);
    // The second click shows that the first error left the button working.
    QTest::mouseClick(Button->Handle(), Qt::LeftButton);

    // Each error is reported once, from the button, and the next click is handled again.
    QCOMPARE(Clicks, 2);
    QCOMPARE(Reported, QStringList({message, message}));
    QCOMPARE(ReportedSender, static_cast<TObject*>(Button));
}

void EventBoundaryTest::without_on_exception_a_plain_text_box_shows_it() {
    // The tags would be taken for markup if the box guessed the format, and the quoted text would
    // lose them.
    const String Text = "\"<b>1</b>\" não é um número inteiro válido.";
    Button->OnClick = [&](TObject*) { throw EConvertError(Text); };
    // Has to exist before the click, as the box comes up while the click is handled.
    ReportBoxes Reports;

    QTest::mouseClick(Button->Handle(), Qt::LeftButton);

    QCOMPARE(Reports.Others, 0);
    QCOMPARE(Reports.Boxes.size(), 1);
    QCOMPARE(Reports.Boxes.front().Text, QString::fromStdString(Text));
    QCOMPARE(Reports.Boxes.front().Format, Qt::PlainText);
    // No box may stay open, or it would block the windows of later tests.
    QVERIFY(!QApplication::activeModalWidget());
}

void EventBoundaryTest::the_box_fits_on_the_screen_whatever_the_message_data() {
    QTest::addColumn<QString>("message");
    // Whether the box shows it whole.
    QTest::addColumn<bool>("whole");
    QStringList Many;
    for (int Line = 1; Line <= 100000; ++Line) {
        Many << QString("linha %1").arg(Line);
    }
    const auto Lines = [](int Count, const QString& Line) {
        return QStringList(Count, Line).join('\n');
    };
    QTest::newRow("a short message") << "\"abc\" não é um número inteiro válido." << true;
    QTest::newRow("a few lines") << Lines(3, "uma linha") << true;
    QTest::newRow("a megabyte on one line") << QString(1 << 20, 'x') << false;
    QTest::newRow("a hundred thousand lines") << Many.join('\n') << false;
    QTest::newRow("thirty lines of two hundred letters") << Lines(30, QString(200, 'y')) << false;
    // Each wraps at its blanks into several rows of the box.
    QTest::newRow("thirty lines of words") << Lines(30, QString("palavra ").repeated(25)) << false;
    QTest::newRow("long lines of letters of two bytes") << Lines(40, QString(300, u'é')) << false;
    QTest::newRow("long lines of letters of four bytes")
        << Lines(40, QString("😀").repeated(300)) << false;
}

// The box and its button lie on the screen; what it shows is the message's first lines, each
// whole or the first of its characters, at most 200, and "…"; and a last line "…" when lines
// were left out.
void EventBoundaryTest::the_box_fits_on_the_screen_whatever_the_message() {
    QFETCH(QString, message);
    QFETCH(bool, whole);
    Button->OnClick = [&](TObject*) { throw Exception(message.toStdString()); };
    ReportBoxes Reports;

    QTest::mouseClick(Button->Handle(), Qt::LeftButton);

    QCOMPARE(Reports.Boxes.size(), 1);
    const ShownBox& Shown = Reports.Boxes.front();
    QVERIFY2(Shown.Screen.contains(Shown.Frame),
             qPrintable(QString("a box of %1 x %2 on a screen of %3 x %4")
                            .arg(Shown.Frame.width())
                            .arg(Shown.Frame.height())
                            .arg(Shown.Screen.width())
                            .arg(Shown.Screen.height())));
    QVERIFY(!Shown.Button.isEmpty());
    QVERIFY(Shown.Screen.contains(Shown.Button));
    QCOMPARE(Shown.Format, Qt::PlainText);
    if (whole) {
        QCOMPARE(Shown.Text, message);
        return;
    }
    const QStringList Lines = message.split('\n');
    QStringList Seen = Shown.Text.split('\n');
    QVERIFY(Seen.size() >= 1);
    if (Seen.size() <= Lines.size() && Seen.size() > 1 && Seen.last() == "…") {
        Seen.removeLast();
    } else {
        QCOMPARE(Seen.size(), Lines.size());
    }
    QVERIFY2(Seen.size() <= 30, qPrintable(QString::number(Seen.size())));
    for (int Line = 0; Line < Seen.size(); ++Line) {
        if (Seen[Line] == Lines[Line]) {
            continue;
        }
        // Counted in characters of every plane, as a person counts them.
        const QList<uint> Letters = Lines[Line].toUcs4();
        const QList<uint> Kept = Seen[Line].toUcs4();
        QVERIFY2(Kept.size() >= 2 && Kept.size() <= 201 && Kept.back() == U'…' &&
                     Letters.mid(0, Kept.size() - 1) == Kept.mid(0, Kept.size() - 1),
                 qPrintable(QString("line %1: %2").arg(Line).arg(Seen[Line].left(300))));
    }
}

QTEST_MAIN(EventBoundaryTest)
#include "EventBoundaryTest.moc"

/*
 * Checks what becomes of an exception thrown in a button's click handler: it must not escape into
 * the event loop, but reach Application->OnException or, when that is unset, a message box. Each
 * test puts a throwing handler on the button that init made and then sends real mouse clicks.
 * Application is shared by the tests, so cleanup unsets its handler.
 */
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "support/ReportBoxes.h"

#include <QApplication>
#include <QTest>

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

QTEST_MAIN(EventBoundaryTest)
#include "EventBoundaryTest.moc"

#include "support/ReplayFixture.h"

#include "support/Gestures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "view/PictureView.h"
#include "view/Replay.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

void ReplayFixture::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
}

void ReplayFixture::cleanup() {
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Popup->close();
    }
    Form.reset();
}

void ReplayFixture::Draw(int Figure, const FieldTexts& Fields) {
    DrawFigure(*Form, Figure, Fields);
}

void ReplayFixture::Choose(const QString& Item) {
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(Menu);
    QAction* Action = MenuItem(Menu, Item);
    QVERIFY(Action);
    QVERIFY(Action->isEnabled());
    Action->trigger();
    Menu->close();
}

void ReplayFixture::Press(Qt::Key Key) { QTest::keyClick(Form->Desenha->Handle(), Key); }

void ReplayFixture::ShowsExactly(const QImage& Expected) {
    QVERIFY(View->Replay());
    QCOMPARE(View->Replay()->Picture(), Expected);
    const QString Differences = ViewDifferences(Form->Image1, Expected);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

std::vector<int> ReplayFixture::ShownUntilTheEnd(std::vector<qint64>* Waits) {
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

QString ReadoutLine(PictureView* View, int Line) {
    const auto* Label = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    return Label && Label->isVisible() ? Label->text().section(QLatin1Char('\n'), Line, Line)
                                       : QString();
}

QString ReadoutText(PictureView* View) { return ReadoutLine(View, 0); }

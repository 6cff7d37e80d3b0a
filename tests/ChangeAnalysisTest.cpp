// A change worked out once and shared by all that read it (the replay, the table, the check):
// whatever was drawn, undone, redone, cleared or drawn over since, what is shared is of the
// change the record shows now, never of one before it or of another record's; and only the last
// one is kept.
#include "support/RecordingCanvas.h"

#include "steps/ChangeAnalysis.h"
#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"
#include "steps/Side.h"
#include "view/Replay.h"

#include <QTest>

#include <memory>
#include <optional>

namespace {

// A side drawn by the rule, in an event of its own, as a figure's routine draws it.
void DrawSide(TCanvas& Canvas, const TSide& Side, TColor Colour) {
    Event([&] {
        Canvas.BeginSide(Side, "lado");
        const SideRule Rule(Side);
        for (int K = 0; K < Rule.Pixels(); ++K) {
            const SideRule::Pixel At = Rule.PixelAt(K);
            Canvas.SetPixel(At.X, At.Y, Colour);
        }
    });
}

// Two sides that differ in every way the analysis tells: length, what drives them, decisions.
const TSide Wide{0, 0, 20, 5};
const TSide Tall{30, 10, 33, 40};

// What the analysis says of each step, a line each.
QStringList StepByStep(const StepSides& Sides, const SideCheck& Check) {
    QStringList Lines;
    for (int Index = 0; Index < Sides.Record().StepCount(); ++Index) {
        const std::optional<int> Decision = Sides.DecisionOf(Index);
        Lines << QStringLiteral("%1: side %2, pixel %3, p %4, verdict %5")
                     .arg(Index)
                     .arg(Sides.SideIndexOf(Index))
                     .arg(Sides.PixelOfSide(Index))
                     .arg(Decision ? QString::number(*Decision) : QStringLiteral("none"))
                     .arg(static_cast<int>(Check.Of(Index).What));
    }
    return Lines;
}

} // namespace

class ChangeAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    void what_is_shared_is_of_the_change_shown_data();
    void what_is_shared_is_of_the_change_shown();
    void only_the_last_change_s_is_kept();
};

void ChangeAnalysisTest::what_is_shared_is_of_the_change_shown_data() {
    // What is done, one letter a command, each followed by the analysis of the change then
    // shown: W and T draw the wide and the tall side, C clears the picture, u undoes, r redoes,
    // and O draws the tall side on another canvas, whose change is analysed then.
    QTest::addColumn<QString>("commands");
    QTest::newRow("draw, draw again, undo, redo") << "WTur";
    QTest::newRow("undone and redone twice") << "WTuurr";
    QTest::newRow("drawn over itself") << "WW";
    QTest::newRow("drawn over itself, undone, redone") << "WWur";
    QTest::newRow("a clear between") << "WCTuu";
    QTest::newRow("a clear undone, a draw drops the redo") << "WCuT";
    QTest::newRow("another canvas's change between") << "WOWuOr";
}

void ChangeAnalysisTest::what_is_shared_is_of_the_change_shown() {
    QFETCH(QString, commands);
    const auto Canvas = RecordingCanvas();
    const auto Other = RecordingCanvas();
    for (const QChar Command : commands) {
        TCanvas* On = Canvas.get();
        switch (Command.toLatin1()) {
        case 'W':
            DrawSide(*Canvas, Wide, clBlue);
            break;
        case 'T':
            DrawSide(*Canvas, Tall, clRed);
            break;
        case 'C':
            Event([&] { Canvas->FillRect(TRect(0, 0, 640, 480)); });
            break;
        case 'u':
            QVERIFY(Canvas->Undo());
            break;
        case 'r':
            QVERIFY(Canvas->Redo());
            break;
        case 'O':
            DrawSide(*Other, Tall, clBlack);
            On = Other.get();
            break;
        }
        const ChangeRecord* Record = On->LastChange();
        if (!Record) {
            QCOMPARE(Command, QChar('u')); // all undone: no change to read
            continue;
        }
        const std::shared_ptr<const ChangeAnalysis> Shared = ChangeAnalysis::Of(*Record);
        QCOMPARE(Shared->Serial(), Record->Serial());
        QCOMPARE(&Shared->Record(), Record);
        // Asked again for the same change, it is the same one; the replay reads it too.
        QCOMPARE(ChangeAnalysis::Of(*Record), Shared);
        const PictureReplay Replay(*On, true, [] { return std::int64_t{0}; });
        QCOMPARE(&Replay.Sides(), &Shared->Sides());
        QCOMPARE(&Replay.Check(), &Shared->Check());
        // And it says what the change worked out anew says.
        const ChangeAnalysis Anew(*Record);
        QCOMPARE(CheckReport(Shared->Sides(), Shared->Check()),
                 CheckReport(Anew.Sides(), Anew.Check()));
        QCOMPARE(StepByStep(Shared->Sides(), Shared->Check()),
                 StepByStep(Anew.Sides(), Anew.Check()));
    }
}

// Memory stays bounded: once another change is asked for, what nothing else holds goes, also
// after an undo.
void ChangeAnalysisTest::only_the_last_change_s_is_kept() {
    const auto Canvas = RecordingCanvas();
    DrawSide(*Canvas, Wide, clBlue);
    const std::weak_ptr<const ChangeAnalysis> First = ChangeAnalysis::Of(*Canvas->LastChange());
    DrawSide(*Canvas, Tall, clRed);
    const std::weak_ptr<const ChangeAnalysis> Second = ChangeAnalysis::Of(*Canvas->LastChange());
    QVERIFY(First.expired());
    QVERIFY(!Second.expired());
    QVERIFY(Canvas->Undo());
    QVERIFY(ChangeAnalysis::Of(*Canvas->LastChange()));
    QVERIFY(Second.expired());
}

QTEST_MAIN(ChangeAnalysisTest)
#include "ChangeAnalysisTest.moc"

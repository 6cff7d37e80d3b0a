// One window, one process, ten thousand draw commands with random figures, fields, styles and
// clears between them, as a long lesson would have. Every command ends as the rules say, the
// picture stays the one the figures' routines draw, and the memory in use stays flat.
#include "steps/ChangeHistory.h"
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/PictureCheck.h"
#include "support/ReportBoxes.h"
#include "support/ResidentMemory.h"
#include "support/ShownWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <array>
#include <memory>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
#define FIGURAS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FIGURAS_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr int Commands = 10000;
// Memory is compared from this command on, once fonts, caches and the report box have settled.
constexpr int WarmUp = 1000;

// Texts a person types: mostly numbers near the picture, sometimes nothing, sometimes not a
// number at all.
String RandomText(std::mt19937& Random, int Limit) {
    static const std::array<String, 10> Odd = {
        "abc", "   ", "12abc", "-", "+", "2147483648", "１２", "😀", "<b>1</b>", "-2147483648"};
    const int Kind = std::uniform_int_distribution<int>(0, 99)(Random);
    if (Kind < 3) {
        return Odd[std::uniform_int_distribution<std::size_t>(0, Odd.size() - 1)(Random)];
    }
    if (Kind < 8) {
        return "";
    }
    return std::to_string(std::uniform_int_distribution<int>(-10, Limit + 10)(Random));
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ten_thousand_commands_on_one_window();
};

void SoakTest::ten_thousand_commands_on_one_window() {
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    const auto Fields = FieldControls(*Form);
    TForm1 Reference; // the picture as the routines draw it, command after command
    // Each window's undo history keeps its last changes, more or fewer bytes as the figures come:
    // what they hold is not a leak, nor what the allocator keeps freed after them.
    const auto HistoriesKiB = [&Form, &Reference] {
        long Bytes = 0;
        for (TForm1* Window : {Form.get(), &Reference}) {
            if (const ChangeHistory* History = Window->Image1->Canvas->History()) {
                Bytes += static_cast<long>(History->Bytes());
            }
        }
        return Bytes / 1024;
    };
    const auto InUseKiB = [&HistoriesKiB] { return AllocatedKiB() - HistoriesKiB(); };
    const int Limits[] = {639, 479, 639, 479, 639};
    ReportBoxes Reports;
    std::mt19937 Random(20261222);
    const auto Chance = [&Random](int Percent) {
        return std::uniform_int_distribution<int>(0, 99)(Random) < Percent;
    };

    QElapsedTimer Clock;
    Clock.start();
    long SettledKiB = 0;
    long PeakKiB = 0;
    std::array<int, 3> Counts{}; // drawn, rejected, stopped
    for (int Command = 1; Command <= Commands; ++Command) {
        if (Chance(25)) {
            QTest::keyClick(Form->Figura->Handle(), Chance(50) ? Qt::Key_Down : Qt::Key_Up);
        } else if (Chance(2)) {
            // A name typed into the list: an item's exact name picks it, anything else none.
            TypeInto(Form->Figura, Chance(50) ? "Losango" : "Quadrado");
        }
        // A person reaches X3 only while its frame is shown.
        const int LastField = Form->GroupBox3->GetVisible() ? 4 : 3;
        if (Chance(40)) {
            // A whole figure's points, ordered as most figures want them.
            const int X1 = std::uniform_int_distribution<int>(0, 600)(Random);
            const int Y1 = std::uniform_int_distribution<int>(0, 440)(Random);
            const int X2 = std::uniform_int_distribution<int>(X1 + 1, 639)(Random);
            const int Y2 = std::uniform_int_distribution<int>(Y1 + 1, 479)(Random);
            const int X3 = std::uniform_int_distribution<int>(X1, X2)(Random);
            const int Values[] = {X1, Y1, X2, Y2, X3};
            for (int I = 0; I <= LastField; ++I) {
                TypeInto(Fields[I], std::to_string(Values[I]));
            }
        } else {
            const int I = std::uniform_int_distribution<int>(0, LastField)(Random);
            TypeInto(Fields[I], RandomText(Random, Limits[I]));
        }
        if (Chance(10)) {
            ClickOption(Chance(50) ? Form->RadioButton1 : Form->RadioButton2);
        }
        if (Chance(5)) {
            ClickButton(Form->BitBtn1);
            Reference.LimpaImagem();
        }

        const int Figure = Form->Figura->GetItemIndex();
        const Verdict Expected = ExpectedCommand(Figure, WithDefaults(FieldsOf(*Form)));
        const String MessageBefore = Form->Mensagem->GetText();
        const auto BoxesBefore = Reports.Boxes.size();
        if (Chance(50)) {
            ClickButton(Form->Desenha);
        } else {
            PressEnter(Fields[std::uniform_int_distribution<int>(0, LastField)(Random)]);
        }
        QCoreApplication::processEvents();

        if (Form->RadioButton2->GetChecked()) {
            Reference.LimpaImagem();
        }
        QByteArray Where = "command " + QByteArray::number(Command) + ", figure " +
                           QByteArray::number(Figure) + ", fields";
        for (TEdit* Field : Fields) {
            Where += " \"" + QByteArray::fromStdString(Field->GetText()) + '"';
        }
        switch (Expected.Result) {
        case Outcome::Drawn:
            DrawDirectly(Reference, Figure, Expected.Values);
            QVERIFY2(Form->Mensagem->GetText() == SuccessMessage(Figure), Where);
            break;
        case Outcome::Rejected:
            QVERIFY2(Form->Mensagem->GetText() == ErroNosPontos, Where);
            break;
        case Outcome::Stopped:
            QVERIFY2(Reports.Boxes.size() == BoxesBefore + 1, Where);
            QVERIFY2(Reports.Boxes.back().Text == QString::fromStdString(Expected.Error), Where);
            QVERIFY2(Form->Mensagem->GetText() == MessageBefore, Where);
            break;
        }
        ++Counts[static_cast<std::size_t>(Expected.Result)];
        QVERIFY2(Reports.Boxes.size() == BoxesBefore + (Expected.Result == Outcome::Stopped),
                 Where);
        if (Command % 500 == 0) {
            const std::string Differences =
                PictureDifferences(*Form->Image1->Canvas, *Reference.Image1->Canvas);
            QVERIFY2(Differences.empty(), (Where + ": " + Differences.c_str()).constData());
        }
        if (Command == WarmUp) {
            SettledKiB = InUseKiB();
        }
        // Sampled: on Windows reading it walks the whole address space.
        if (Command % 50 == 0) {
            PeakKiB = std::max(PeakKiB, ResidentKiB());
        }
    }
    QCOMPARE(Form->Image1->Canvas->OutsidePixelCalls(), 0u);
    QCOMPARE(Reports.Others, 0);

    PeakKiB = std::max(PeakKiB, ResidentKiB());
    const long FinalKiB = InUseKiB();
    qInfo("%d commands in %.1f s: %d drawn, %d rejected, %d stopped by a text that is not a "
          "number; memory allocated but the histories' %ld KiB after %d commands, %ld KiB at the "
          "end (peak resident %ld KiB with it, growth %ld KiB)",
          Commands, Clock.elapsed() / 1000.0, Counts[0], Counts[1], Counts[2], SettledKiB, WarmUp,
          FinalKiB, PeakKiB, FinalKiB - SettledKiB);
    // Every kind of ending was soaked.
    QVERIFY(Counts[0] > 1000 && Counts[1] > 1000 && Counts[2] > 100);
#ifndef FIGURAS_UNDER_ASAN
    // Under the address sanitizer the allocator is the sanitizer's, so this says nothing there;
    // the leak checker stands in for it. Elsewhere the memory in use but the histories' grows by
    // about 230 KiB after warm-up (the report boxes' texts kept, the toolkit's caches of them);
    // a leak of 120 bytes a command grows it by 1.2 MiB more, past this.
    constexpr long AllowedGrowthKiB = 512;
    QVERIFY2(SettledKiB > 0, "the process's memory could not be read");
    QVERIFY2(FinalKiB - SettledKiB <= AllowedGrowthKiB, "the memory in use grew");
#endif
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"

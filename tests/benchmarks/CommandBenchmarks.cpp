#include "RunLength.h"
#include "Statistics.h"

#include "platform/Application.h"
#include "steps/ChangeHistory.h"
#include "steps/ChangeRecord.h"
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/ShownWindow.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// A draw command as a person sets it up: the figure, its points and the style.
struct Command {
    const char* Name;
    int Figure;
    FieldTexts Fields; // X1, Y1, X2, Y2, X3
    bool ClearFirst;
};

const Command SmallestRectangle{"smallest rectangle", 0, {"0", "0", "1", "1", "50"}, false};
const Command LargestRectangle{"largest rectangle", 0, {"0", "0", "639", "479", "50"}, false};
// Point 3 next to point 1 gives the longest top and bottom and the steepest, longest sides.
const Command LargestParallelogram{
    "largest parallelogram", 3, {"0", "0", "639", "479", "1"}, false};
const Command ClearedParallelogram{
    "largest parallelogram under Apaga Imagem", 3, {"0", "0", "639", "479", "1"}, true};
const Command ClearedRectangle{
    "largest rectangle under Apaga Imagem", 0, {"0", "0", "639", "479", "50"}, true};

// The window set up for the command; null, with the measurement skipped, if it did not show.
std::unique_ptr<TForm1> WindowFor(benchmark::State& State, const Command& C) {
    auto Form = ShowNewWindow();
    if (!Form) {
        State.SkipWithError("the window did not show");
        return nullptr;
    }
    Form->Figura->SetItemIndex(C.Figure);
    Form->FiguraChange(Form->Figura);
    const auto Fields = FieldControls(*Form);
    for (std::size_t I = 0; I < Fields.size(); ++I) {
        Fields[I]->SetText(C.Fields[I]);
    }
    (C.ClearFirst ? Form->RadioButton2 : Form->RadioButton1)->SetChecked(true);
    return Form;
}

// The whole command, as the button runs it: the handler (defaults, style, conversions, checks,
// the outline and the message) inside the event boundary, which asks for the repaint. The
// picture is painted between commands, outside the measurement. The command is timed by the
// steady clock alone: pausing the benchmark's own timer reads the thread's CPU time too, a
// call into the kernel that cost some 0.8 µs, a sixth of the command, inside the time measured.
void DesenhaClick(benchmark::State& State, const Command& C) {
    const auto Form = WindowFor(State, C);
    if (!Form) {
        return;
    }
    TCanvas* Canvas = Form->Image1->Canvas;
    const std::uint64_t CallsBefore = Canvas->PixelCalls();
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        CallEventHandler(Form->Desenha->OnClick, Form->Desenha);
        const auto Spent = std::chrono::steady_clock::now() - Start;
        QCoreApplication::processEvents();
        State.SetIterationTime(std::chrono::duration<double>(Spent).count());
    }
    State.counters["pixel_calls"] =
        benchmark::Counter(static_cast<double>(Canvas->PixelCalls() - CallsBefore),
                           benchmark::Counter::kAvgIterations);
}

// The floor: one 32-bit store for each pixel the command leaves changed, straight into a buffer
// of the picture's size, with nothing checked or converted.
void RawStores(benchmark::State& State, const Command& C) {
    std::vector<std::pair<std::size_t, std::uint32_t>> Stores;
    {
        const auto Form = WindowFor(State, C);
        if (!Form) {
            return;
        }
        Form->DesenhaClick(Form->Desenha);
        const TCanvas* Canvas = Form->Image1->Canvas;
        for (int Y = 0; Y < Canvas->Height(); ++Y) {
            for (int X = 0; X < Canvas->Width(); ++X) {
                if (const TColor Color = Canvas->GetPixel(X, Y); Color != clWhite) {
                    Stores.emplace_back(static_cast<std::size_t>(Y) * Canvas->Width() + X,
                                        ToPicturePixel(Color));
                }
            }
        }
    }
    std::vector<std::uint32_t> Buffer(640 * 480);
    volatile std::uint32_t* Bits = Buffer.data();
    for (auto _ : State) {
        for (const auto& [Offset, Pixel] : Stores) {
            Bits[Offset] = Pixel;
        }
    }
    State.counters["stores"] = static_cast<double>(Stores.size());
}

// Clicks "Desenha" and counts the picture's paints until the window is idle again.
void PaintsPerCommand(benchmark::State& State, const Command& C) {
    const auto Form = WindowFor(State, C);
    if (!Form) {
        return;
    }
    int Paints = 0;
    for (auto _ : State) {
        const int Before = Form->Image1->PaintCount();
        ClickButton(Form->Desenha);
        // Waited for, then a little longer for any further paint; none is counted as 0.
        static_cast<void>(
            QTest::qWaitFor([&] { return Form->Image1->PaintCount() > Before; }, 2000));
        QTest::qWait(30);
        const int Painted = Form->Image1->PaintCount() - Before;
        if (Painted != 1) {
            State.SkipWithError(
                ("the picture was painted " + std::to_string(Painted) + " times for one command")
                    .c_str());
            break;
        }
        Paints += Painted;
    }
    State.counters["paints"] = benchmark::Counter(Paints, benchmark::Counter::kAvgIterations);
}

// What the record of the last command holds in memory (its room for steps and the areas it
// kept), after the command has run over its own drawing: under "Apaga Imagem" the clear keeps the
// picture it cleared.
void RecordMemory(benchmark::State& State, const Command& C) {
    const auto Form = WindowFor(State, C);
    if (!Form) {
        return;
    }
    for (auto _ : State) {
        CallEventHandler(Form->Desenha->OnClick, Form->Desenha);
    }
    const ChangeRecord* Record = Form->Image1->Canvas->LastChange();
    if (!Record) {
        State.SkipWithError("the command left no record");
        return;
    }
    State.counters["record_KiB"] = static_cast<double>(Record->Bytes()) / 1024;
    State.counters["steps"] = Record->StepCount();
}

// What the history takes of a command once the event loop is idle again, after the repaint: its
// steps, and the picture the change left, kept up to date at the pixels it set.
void HistoryTake(benchmark::State& State, const Command& C) {
    const auto Form = WindowFor(State, C);
    if (!Form) {
        return;
    }
    TCanvas* Canvas = Form->Image1->Canvas;
    for (auto _ : State) {
        State.PauseTiming();
        CallEventHandler(Form->Desenha->OnClick, Form->Desenha);
        State.ResumeTiming();
        benchmark::DoNotOptimize(Canvas->History());
    }
}

// What the history holds in memory after a hundred commands, the most it keeps.
void HistoryMemory(benchmark::State& State, const Command& C) {
    const auto Form = WindowFor(State, C);
    if (!Form) {
        return;
    }
    TCanvas* Canvas = Form->Image1->Canvas;
    for (auto _ : State) {
        for (std::size_t Command = 0; Command < ChangeHistory::MostChanges; ++Command) {
            CallEventHandler(Form->Desenha->OnClick, Form->Desenha);
            QCoreApplication::processEvents();
        }
    }
    const ChangeHistory* History = Canvas->History();
    State.counters["history_KiB"] = static_cast<double>(History->Bytes()) / 1024;
    State.counters["changes"] = static_cast<double>(History->Undoable());
}

} // namespace

void RegisterCommandBenchmarks(const RunLength& Length) {
    for (const Command& C : {LargestRectangle, ClearedRectangle}) {
        benchmark::RegisterBenchmark(("HistoryMemory/" + std::string(C.Name)).c_str(),
                                     HistoryMemory, C)
            ->Iterations(1);
        Repeated(benchmark::RegisterBenchmark(("HistoryTake/" + std::string(C.Name)).c_str(),
                                              HistoryTake, C),
                 Length);
    }
    for (const Command& C : {LargestRectangle, LargestParallelogram, ClearedParallelogram}) {
        benchmark::RegisterBenchmark(("RecordMemory/" + std::string(C.Name)).c_str(), RecordMemory,
                                     C)
            ->Iterations(2);
    }
    for (const Command& C : {LargestRectangle, LargestParallelogram}) {
        for (const auto& [Kind, Function] :
             {std::pair{"DesenhaClick/", &DesenhaClick}, {"RawStores/", &RawStores}}) {
            auto* Measured =
                benchmark::RegisterBenchmark((Kind + std::string(C.Name)).c_str(), Function, C);
            if (Function == &DesenhaClick) {
                Measured->UseManualTime();
            }
            Repeated(Measured, Length);
        }
    }
    for (const Command& C :
         {SmallestRectangle, LargestRectangle, LargestParallelogram, ClearedParallelogram}) {
        benchmark::RegisterBenchmark(("PaintsPerCommand/" + std::string(C.Name)).c_str(),
                                     PaintsPerCommand, C)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(Length.Repetitions > 1 ? 20 : 2);
    }
}

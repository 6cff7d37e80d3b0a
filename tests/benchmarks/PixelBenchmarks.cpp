#include "RunLength.h"
#include "Statistics.h"

#include "support/ShownWindow.h"

#include "steps/ChangeRecord.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int Width = 640, Height = 480;

// Every pixel of the window's picture, row by row, one SetPixel call each, in events of four rows
// (2,560 pixels, a little more than the largest figure sets), each pixel going into the record of
// its event, as in the program. The events' own beginning and end are counted in. Between events
// the history takes each change, as the event loop does when it is idle between a person's
// events (HistoryTake measures that); BackToBack, the events follow each other with nothing in
// between, and each change is taken as the next event begins.
void SetPixel(benchmark::State& State, bool BackToBack) {
    const auto Form = ShowNewWindow();
    if (!Form) {
        State.SkipWithError("the window did not show");
        return;
    }
    constexpr int RowsPerEvent = 4;
    TCanvas* Canvas = Form->Image1->Canvas;
    for (auto _ : State) {
        std::chrono::steady_clock::duration Spent{};
        for (int Top = 0; Top < Height; Top += RowsPerEvent) {
            const auto Start = std::chrono::steady_clock::now();
            TCanvas::EventBegins();
            for (int Y = Top; Y < Top + RowsPerEvent; ++Y) {
                for (int X = 0; X < Width; ++X) {
                    Canvas->SetPixel(X, Y, clRed);
                }
            }
            TCanvas::ReportChanges();
            Spent += std::chrono::steady_clock::now() - Start;
            if (!BackToBack) {
                // What the event loop's idle does with the change, without the repaint.
                benchmark::DoNotOptimize(Canvas->History());
            }
        }
        benchmark::ClobberMemory();
        State.SetIterationTime(std::chrono::duration<double>(Spent).count());
    }
    if (const ChangeRecord* Record = Canvas->LastChange();
        !Record || Record->StepCount() != Width * RowsPerEvent) {
        State.SkipWithError("the pixels did not go into the record");
    }
    State.counters["pixels"] = Width * Height;
}

// The floor: the same pixels, each one 32-bit store into a buffer of the picture's size. The
// stores are volatile so that each stays one store, as each SetPixel call is, and is neither
// merged nor left out.
void RawStore(benchmark::State& State) {
    std::vector<std::uint32_t> Buffer(static_cast<std::size_t>(Width) * Height);
    volatile std::uint32_t* Bits = Buffer.data();
    const std::uint32_t Pixel = ToPicturePixel(clRed);
    for (auto _ : State) {
        for (int Y = 0; Y < Height; ++Y) {
            for (int X = 0; X < Width; ++X) {
                Bits[static_cast<std::size_t>(Y) * Width + static_cast<unsigned>(X)] = Pixel;
            }
        }
    }
    State.counters["pixels"] = Width * Height;
}

} // namespace

void RegisterPixelBenchmarks(const RunLength& Length) {
    for (const auto& [Name, BackToBack] :
         {std::pair{"SetPixel", false}, {"SetPixel/back to back", true}}) {
        Repeated(benchmark::RegisterBenchmark(Name, SetPixel, BackToBack), Length)->UseManualTime();
    }
    Repeated(benchmark::RegisterBenchmark("RawStore", RawStore), Length);
}

#include "RunLength.h"
#include "Statistics.h"

#include "view/PictureView.h"
#include "support/Gestures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

// One paint of the picture's view after a shown pixel changed, as a draw command leaves it: at
// the real size, and magnified 32 times with the grid about a slanted side. Only what is visible
// and changed is made anew, so the second costs no more than the first.
void PaintView(benchmark::State& State, int Notches) {
    const auto Form = ShowNewWindow();
    if (!Form) {
        State.SkipWithError("the window did not show");
        return;
    }
    Form->DesenhaParalelogramo(0, 0, 639, 479, 1);
    PictureView* View = ViewOf(Form->Image1);
    Wheel(View, QPoint(160, 240), Notches);
    QImage Target(View->size() * View->devicePixelRatio(), QImage::Format_RGB32);
    Target.setDevicePixelRatio(View->devicePixelRatio());
    View->render(&Target);
    int Step = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // A shown pixel changed, as the smallest draw command changes a few, each time another.
        Form->Image1->Canvas->SetPixel(156 + Step % 16, 240, Step % 32 < 16 ? clBlack : clWhite);
        ++Step;
        State.ResumeTiming();
        View->render(&Target);
    }
    benchmark::DoNotOptimize(Target.constBits());
}

} // namespace

void RegisterViewBenchmarks(const RunLength& Length) {
    for (const auto& [Name, Notches] :
         {std::pair{"PaintView/real size", 0}, std::pair{"PaintView/32x with the grid", 5}}) {
        Repeated(benchmark::RegisterBenchmark(Name, PaintView, Notches), Length);
    }
}

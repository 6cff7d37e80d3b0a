#include "RunLength.h"
#include "Statistics.h"

#include "platform/Canvas.h"
#include "steps/StepSides.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"
#include "view/Replay.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The window for the back of a room at 1920 x 1080 points (at twice the density, a screen of
// 3840 x 2160 device pixels), over the largest parallelogram, at 16x.
struct Room {
    std::unique_ptr<TForm1> Form;
    PictureView* Dialogs = nullptr;
    ProjectorWindow* Window = nullptr;
    PictureView* View = nullptr;
    QImage Target;

    // Where the view is set up; otherwise why not.
    std::string SetUp(bool Everything) {
        Form = ShowNewWindow();
        if (!Form) {
            return "the window did not show";
        }
        // In an event, so that the change is recorded and can be replayed.
        TCanvas::EventBegins();
        Form->DesenhaParalelogramo(0, 0, 639, 479, 1);
        TCanvas::ReportChanges();
        Dialogs = ViewOf(Form->Image1);
        Window = ShowProjector(Dialogs);
        if (!Window) {
            return "the room's window did not open";
        }
        Window->resize(1920, 1080);
        if (!QTest::qWaitForWindowExposed(Window)) {
            return "the room's window did not show";
        }
        View = Window->View();
        while (View->Factor() < 16) {
            View->ZoomBy(1, QPoint(View->width(), View->height()) * View->devicePixelRatio() / 2);
        }
        View->SetGridOn(Everything);
        View->SetLinesOn(Everything);
        if (Everything) {
            const std::string Replayed = OnASlantedSide();
            if (!Replayed.empty()) {
                return Replayed;
            }
        }
        QCoreApplication::processEvents();
        Target = QImage(View->size() * View->devicePixelRatio(), QImage::Format_RGB32);
        Target.setDevicePixelRatio(View->devicePixelRatio());
        View->render(&Target);
        return {};
    }

    // The replay paused on a step of a slanted side, where the rule chooses between two pixels,
    // its readout shown.
    std::string OnASlantedSide() {
        Dialogs->StartReplay();
        Press(Qt::Key_Space);
        Press(Qt::Key_Home);
        for (int Side = 0; Side < 8; ++Side) {
            const PictureReplay* Replay = View->Replay();
            if (!Replay) {
                return "the replay did not start";
            }
            const int Index = Replay->Position() - 1;
            if (Index >= 0 && Replay->Sides().ChoiceAfter(Index)) {
                return {};
            }
            Press(Qt::Key_PageDown);
        }
        return "the replay found no slanted side";
    }

    // A key of the replay's, typed in the room's window.
    void Press(Qt::Key Key) const { QTest::keyClick(View, Key); }

    // What the screen shows of the view: the view and its readout, at device pixels.
    void Paint() { View->render(&Target); }
};

// One frame of the room's view as it stands: with the grid, the line of the step's side, the
// two pixels the rule chooses between and the readout; the floor, the same window painting the
// magnified picture alone.
void RoomFrame(benchmark::State& State, bool Everything) {
    Room R;
    if (const std::string Error = R.SetUp(Everything); !Error.empty()) {
        State.SkipWithError(Error.c_str());
        return;
    }
    for (auto _ : State) {
        R.Paint();
    }
    benchmark::DoNotOptimize(R.Target.constBits());
}

// A step of the replay there, forward and back in turns, as its key makes it: the replay's
// picture, the marker, the readout's new text laid out, and the frame painted. The floor, the
// same window painting the picture alone after a pixel it shows changed.
void RoomStep(benchmark::State& State, bool Everything) {
    Room R;
    if (const std::string Error = R.SetUp(Everything); !Error.empty()) {
        State.SkipWithError(Error.c_str());
        return;
    }
    const QPoint Shown =
        R.View->PixelAt(QPoint(R.View->width(), R.View->height()) * R.View->devicePixelRatio() / 2);
    int Step = 0;
    for (auto _ : State) {
        const auto Start = Clock::now();
        if (Everything) {
            R.Press(Step % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
        } else {
            // As an event changes it: both views are told when it ends.
            TCanvas::EventBegins();
            R.Form->Image1->Canvas->SetPixel(Shown.x(), Shown.y(),
                                             Step % 2 == 0 ? clBlack : clWhite);
            TCanvas::ReportChanges();
        }
        R.Paint();
        const auto Spent = Clock::now() - Start;
        ++Step;
        // What the two windows' own repaints and the idle take, outside the measurement.
        QCoreApplication::processEvents();
        State.SetIterationTime(std::chrono::duration<double>(Spent).count());
    }
    benchmark::DoNotOptimize(R.Target.constBits());
}

} // namespace

void RegisterProjectorBenchmarks(const RunLength& Length) {
    // The density is the screen's: 2 under QT_SCALE_FACTOR=2, as scripts/benchmark.sh runs it a
    // second time.
    const int Density = static_cast<int>(std::lround(qGuiApp->devicePixelRatio()));
    const std::string Suffix = "/density " + std::to_string(Density);
    for (const auto& [Name, Function] :
         {std::pair{"RoomFrame", &RoomFrame}, std::pair{"RoomStep", &RoomStep}}) {
        for (const auto& [What, Everything] :
             {std::pair{"/everything", true}, std::pair{"/picture alone", false}}) {
            auto* Measured = benchmark::RegisterBenchmark(
                (Name + std::string(What) + Suffix).c_str(), Function, Everything);
            if (Function == &RoomStep) {
                Measured->UseManualTime();
            }
            Repeated(Measured, Length);
        }
    }
}

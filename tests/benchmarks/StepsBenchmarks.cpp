#include "RunLength.h"
#include "Statistics.h"

#include "platform/Application.h"
#include "steps/ChangeRecord.h"
#include "steps/Side.h"
#include "support/Gestures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"
#include "view/PictureView.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// The longest change the record keeps, every step a pixel of a slanted side the event declares,
// set by the midpoint rule: 25 sides across the picture of 640 pixels each, and one of 384.
void DrawLongestChange(TCanvas& Canvas) {
    CallEventHandler(
        [&Canvas](TObject*) {
            int Left = static_cast<int>(ChangeRecord::Capacity);
            for (int Top = 0; Left > 0; Top += 15) {
                const int Width = std::min(Left, 640);
                const TSide Side{0, Top, Width - 1, Top + 100};
                Canvas.BeginSide(Side);
                const SideRule Rule(Side);
                for (int K = 0; K < Rule.Pixels(); ++K) {
                    const SideRule::Pixel At = Rule.PixelAt(K);
                    Canvas.SetPixel(At.X, At.Y, Top % 2 == 0 ? clBlack : clBlue);
                }
                Left -= Width;
            }
        },
        nullptr);
}

// What a person does to read one change: F5 (the replay), F6 (the check's box, read and
// closed) and "Copiar os passos" from the picture's menu, each change drawn anew outside the
// measurement; or, with Copy alone, only the last, which works the change out once too.
void ReadSteps(benchmark::State& State, bool CopyAlone) {
    const auto Form = ShowNewWindow();
    if (!Form) {
        State.SkipWithError("the window did not show");
        return;
    }
    TCanvas& Canvas = *Form->Image1->Canvas;
    PictureView* View = ViewOf(Form->Image1);
    DrawLongestChange(Canvas);
    if (!Canvas.LastChange() ||
        Canvas.LastChange()->StepCount() != static_cast<int>(ChangeRecord::Capacity)) {
        State.SkipWithError("the change was not kept whole");
        return;
    }
    // The menu is made on its first showing; its item then copies while the change has steps.
    QMenu* Menu = RightClickMenu(View, View->rect().center());
    QAction* Copy = Menu ? MenuItem(Menu, QStringLiteral("Copiar os passos")) : nullptr;
    if (Menu) {
        Menu->close();
    }
    if (!Copy || !Copy->isEnabled()) {
        State.SkipWithError("no \"Copiar os passos\" in the picture's menu");
        return;
    }
    // The check's box, read and closed as soon as it shows.
    int Boxes = 0;
    QTimer Closer;
    Closer.setInterval(0);
    QObject::connect(&Closer, &QTimer::timeout, [&] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            benchmark::DoNotOptimize(Box->text().size());
            Box->done(QMessageBox::Ok);
            ++Boxes;
            Closer.stop();
        }
    });
    const auto Press = [&Form](Qt::Key Key) { QTest::keyClick(Form->Desenha->Handle(), Key); };
    for (auto _ : State) {
        State.PauseTiming();
        DrawLongestChange(Canvas);
        QApplication::processEvents();
        State.ResumeTiming();
        if (!CopyAlone) {
            Press(Qt::Key_F5);
            Closer.start();
            Press(Qt::Key_F6);
        }
        Copy->trigger();
    }
    const QString Table = QGuiApplication::clipboard()->text();
    if (Table.count(QLatin1Char('\n')) != static_cast<int>(ChangeRecord::Capacity) + 1) {
        State.SkipWithError("the steps were not copied");
    } else if (!CopyAlone && Boxes != static_cast<int>(State.iterations())) {
        State.SkipWithError("the check's box did not show each time");
    }
}

} // namespace

void RegisterStepsBenchmarks(const RunLength& Length) {
    for (const auto& [Name, CopyAlone] :
         {std::pair{"ReadSteps/F5, F6 and copy", false}, std::pair{"ReadSteps/copy", true}}) {
        benchmark::RegisterBenchmark(Name, ReadSteps, CopyAlone)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(Length.MinSeconds)
            ->Repetitions(Length.Repetitions)
            ->ComputeStatistics("least", Least)
            ->ReportAggregatesOnly(Length.Repetitions > 1);
    }
}

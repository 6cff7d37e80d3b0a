#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PictureReplay;
class QObject;
class QTimer;
class TCanvas;

// The replay as the person drives it: once started it goes on by itself, step after step at its
// pace, holds its last step, and its keys drive it until Escape or the picture changing again
// ends it.
class ReplayPlayer {
public:
    // Its clock lives with Owner.
    explicit ReplayPlayer(QObject* Owner);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // What shows the replay: Moved when it shows another step, or is paused, or goes at another
    // pace, or asks; Ended when it ended, and the picture is to be shown as it is. One replay
    // is shown by every view that watches it, until it stops watching.
    void Watch(const void* Who, std::function<void()> Moved, std::function<void()> Ended);
    void StopWatching(const void* Who);

    // Replays the canvas's last change, which it must have, from the start, even where one runs;
    // Guessing, asking the class each decision of the midpoint rule.
    void Start(const TCanvas& Canvas, bool Guessing = false);
    void End();
    // The replay running, or null.
    const PictureReplay* Running() const { return Replay_.get(); }
    // The replay running while it is of the picture's last change; otherwise null.
    const PictureReplay* Showing() const;
    // Names the picture the replay shows: another step or another replay, another number, and
    // never one the canvas's count of its changes takes.
    std::uint64_t Generation() const;
    // What the replay's keys do (see CommandTable.cpp), while a replay runs. At a question,
    // going on shows the answer and goes on; a step forward shows the answer, paused.
    void PauseOrGoOn();
    void StepForward();
    void StepBack();
    void ToFirst();
    void ToLast();
    // To the first step of the next side (+1), or of this one or the one before (-1).
    void ToSide(int Direction);
    void ToNextFault();
    // The next pace faster (+1) or slower (-1).
    void ChangePace(int Direction);
    // The class's answer at a question (see PictureReplay::Answer).
    void Answer(bool Moves);
    // A key that would have written into a field, kept from it while a replay runs: its readout
    // then says how to write there.
    void KeepFieldKey();

private:
    void Tick();
    void Moved() const;

    struct Watcher {
        const void* Who;
        std::function<void()> Moved;
        std::function<void()> Ended;
    };

    QObject* Owner_;
    std::vector<Watcher> Watchers_;
    std::unique_ptr<PictureReplay> Replay_;
    std::uint64_t Started_ = 0;
    QTimer* Timer_ = nullptr;
};

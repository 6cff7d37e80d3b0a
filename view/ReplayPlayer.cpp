#include "view/ReplayPlayer.h"

#include "view/Replay.h"

#include <QTimer>

#include <tuple>

ReplayPlayer::ReplayPlayer(QObject* Owner) : Owner_(Owner) {}

void ReplayPlayer::Watch(const void* Who, std::function<void()> Moved,
                         std::function<void()> Ended) {
    Watchers_.push_back({Who, std::move(Moved), std::move(Ended)});
}

void ReplayPlayer::StopWatching(const void* Who) {
    std::erase_if(Watchers_, [Who](const Watcher& Of) { return Of.Who == Who; });
}

void ReplayPlayer::Moved() const {
    // A copy: a view may stop watching while it is told.
    const std::vector<Watcher> Now = Watchers_;
    for (const Watcher& Of : Now) {
        Of.Moved();
    }
}

ReplayPlayer::~ReplayPlayer() = default;

void ReplayPlayer::Start(const TCanvas& Canvas, bool Guessing) {
    Replay_ = std::make_unique<PictureReplay>(Canvas, Guessing);
    ++Started_;
    if (!Timer_) {
        Timer_ = new QTimer(Owner_);
        QObject::connect(Timer_, &QTimer::timeout, Owner_, [this] { Tick(); });
    }
    Timer_->start(Replay_->TickMilliseconds());
    Moved();
}

void ReplayPlayer::End() {
    if (!Replay_) {
        return;
    }
    Replay_.reset();
    Timer_->stop();
    const std::vector<Watcher> Now = Watchers_;
    for (const Watcher& Of : Now) {
        Of.Ended();
    }
}

const PictureReplay* ReplayPlayer::Showing() const {
    return Replay_ && Replay_->Current() ? Replay_.get() : nullptr;
}

std::uint64_t ReplayPlayer::Generation() const {
    // Kept apart from the canvas's count by the top bit, and each replay's by its number.
    return (std::uint64_t{1} << 63) | (Started_ << 32) | Replay_->Changes();
}

void ReplayPlayer::Tick() {
    if (!Showing()) {
        End();
        return;
    }
    const auto Stands = [this] {
        return std::tuple(Replay_->Changes(), Replay_->AtEnd(), Replay_->Asking());
    };
    const auto Before = Stands();
    Replay_->Advance();
    if (Stands() != Before) {
        Moved();
    }
}

void ReplayPlayer::Answer(bool Moves) {
    // Guessing, its keys are the answers' and nothing else, at a question or not.
    if (Replay_ && Replay_->Guessing()) {
        Replay_->Answer(Moves);
        Moved();
    }
}

void ReplayPlayer::KeepFieldKey() {
    if (Replay_ && !Replay_->Reading().FieldKeyKept) {
        Replay_->KeepFieldKey();
        Moved();
    }
}

// Whether it moved, paused or changed its pace, what it shows is told anew.

void ReplayPlayer::PauseOrGoOn() {
    if (!Replay_) {
        return;
    }
    // At a question it shows the answer; at the end it holds.
    if (Replay_->Asking()) {
        Replay_->ShowAnswer(true);
    } else if (Replay_->Paused()) {
        Replay_->Resume();
    } else {
        Replay_->Pause();
    }
    Moved();
}

void ReplayPlayer::StepForward() {
    if (!Replay_) {
        return;
    }
    if (Replay_->Asking()) {
        Replay_->ShowAnswer(false);
    } else {
        Replay_->StepBy(1);
    }
    Moved();
}

void ReplayPlayer::StepBack() {
    if (Replay_) {
        Replay_->StepBy(-1);
        Moved();
    }
}

void ReplayPlayer::ToFirst() {
    if (Replay_) {
        Replay_->GoToFirst();
        Moved();
    }
}

void ReplayPlayer::ToLast() {
    if (Replay_) {
        Replay_->GoToLast();
        Moved();
    }
}

void ReplayPlayer::ToSide(int Direction) {
    if (Replay_) {
        Replay_->GoToSide(Direction);
        Moved();
    }
}

void ReplayPlayer::ToNextFault() {
    if (Replay_) {
        // With no fault after the step shown, it stays where it is.
        Replay_->GoToNextFault();
        Moved();
    }
}

void ReplayPlayer::ChangePace(int Direction) {
    if (Replay_) {
        Replay_->ChangePace(Direction);
        Timer_->setInterval(Replay_->TickMilliseconds());
        Moved();
    }
}

#pragma once

#include "steps/ChangeRecord.h"

#include <QImage>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// The way back over a picture's changes, and forward again: each change the record sealed, kept
// as its steps, from the latest back through the last MostChanges that fit in MostBytes; those
// undone, until a new change drops them. A change too long for the record is kept as the whole
// picture from before it. What a change keeps is the same whether it is done or undone, so that
// going back and forth never costs a change that could be undone. The record then always shows
// the change that made the picture as it is.
class ChangeHistory {
public:
    static constexpr std::size_t MostChanges = 100;
    static constexpr std::size_t MostBytes = std::size_t{64} << 20;

    // Of Picture as it now is, before any change it keeps.
    explicit ChangeHistory(const QImage& Picture);

    // What an undo or a redo would go over: a clear, or what the figure named Figure drew.
    struct Change {
        bool Clears = false;
        std::string Figure;
    };

    // Record sealed a change of Picture, which Figure names; what could be redone goes. Unless
    // StepsWhole, something has reached the record since, and the change is kept as the picture
    // from before it.
    void Took(const ChangeRecord& Record, const QImage& Picture, std::string Figure,
              bool StepsWhole = true);
    // The change an undo would take back, and the one a redo would make again; null for none.
    const Change* ToUndo() const;
    const Change* ToRedo() const;
    // Takes Picture back to before its last change, or forward over the change last undone, and
    // Record shows the change that then made it as it is; false when there was none.
    bool Undo(QImage& Picture, ChangeRecord& Record);
    bool Redo(QImage& Picture, ChangeRecord& Record);

    // How many changes can be undone, and redone.
    std::size_t Undoable() const { return Done_.size(); }
    std::size_t Redoable() const { return Undone_.size(); }
    // What the changes kept take in memory, and with them the picture the last one left.
    std::size_t ChangesBytes() const { return Bytes_; }
    std::size_t Bytes() const;

private:
    struct Entry {
        Change What;
        // Its steps; none for a change kept as a whole picture.
        ChangeRecord::Kept Steps;
        // For a change kept whole, the picture on its other side: from before it while it is
        // done, from after it while it is undone.
        QImage Whole;
        std::size_t Bytes = 0;
    };
    void Count(Entry& Kept);
    void Uncount(const Entry& Kept);
    // The oldest go until what is kept fits.
    void Fit();
    // Record shows the change on top of what can be undone.
    void ShowLatest(ChangeRecord& Record) const;

    std::deque<Entry> Done_;
    std::vector<Entry> Undone_;
    std::size_t Bytes_ = 0;
    // The picture as the last change left it: the picture from before a change too long for its
    // steps to be kept.
    QImage Latest_;
};

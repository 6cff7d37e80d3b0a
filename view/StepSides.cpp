/*
 * Works out once, for a recorded change, which side each step is on and the midpoint rule's value
 * there. The constructor names the sides by their place, marks their steps, recomputes the
 * decisions from the sides' ends, then looks for pixels set again and numbers the loose points.
 * The lookups only read those tables, by step index from 0.
 */
#include "view/StepSides.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

StepSides::StepSides(const ChangeRecord& Record)
    : Record_(Record), Names_(Record.Sides().size()),
      Of_(static_cast<std::size_t>(Record.StepCount()), NoSide),
      Decisions_(static_cast<std::size_t>(Record.StepCount())),
      Earlier_(static_cast<std::size_t>(Record.StepCount()), 0) {
    const auto& Sides = Record.Sides();
    std::vector<int> Runs, Others;
    for (int Side = 0; Side < static_cast<int>(Sides.size()); ++Side) {
        (Sides[static_cast<std::size_t>(Side)].Side.Rule == TSideRule::Row ? Runs : Others)
            .push_back(Side);
    }
    const auto At = [&Sides](int Side) -> const TSide& {
        return Sides[static_cast<std::size_t>(Side)].Side;
    };
    // The lower run first: its row is the larger.
    std::stable_sort(Runs.begin(), Runs.end(), [&](int A, int B) { return At(A).Y1 > At(B).Y1; });
    // By the leftmost end, so the direction a side was drawn in does not matter; equal ones keep
    // the record's order.
    std::stable_sort(Others.begin(), Others.end(), [&](int A, int B) {
        return std::min(At(A).X1, At(A).X2) < std::min(At(B).X1, At(B).X2);
    });
    // The last takes the second name only where there are two or more: a lone run is "base".
    const auto Name = [this](const std::vector<int>& Order, const char* First, const char* Last) {
        for (std::size_t I = 0; I < Order.size(); ++I) {
            Names_[static_cast<std::size_t>(Order[I])] =
                QString::fromUtf8(I + 1 == Order.size() && I > 0 ? Last : First);
        }
    };
    Name(Runs, "base", "topo");
    Name(Others, "lado esquerdo", "lado direito");

    for (int Side = 0; Side < static_cast<int>(Sides.size()); ++Side) {
        const ChangeRecord::SideSteps& Steps = Sides[static_cast<std::size_t>(Side)];
        // Cut at the record's step count, which is the size of the tables written below.
        const int End = std::min(Record.StepCount(), Steps.First + Steps.Count());
        for (int Index = Steps.First; Index < End; ++Index) {
            Of_[static_cast<std::size_t>(Index)] = Side;
        }
        if (Steps.Side.Rule != TSideRule::ByColumns && Steps.Side.Rule != TSideRule::ByRows) {
            continue;
        }
        const int Across = std::abs(Steps.Side.X2 - Steps.Side.X1);
        const int Up = std::abs(Steps.Side.Y2 - Steps.Side.Y1);
        // The extent that drives, and the other.
        const int Major = Steps.Side.Rule == TSideRule::ByColumns ? Across : Up;
        const int Minor = Steps.Side.Rule == TSideRule::ByColumns ? Up : Across;
        // Each step keeps the value before its own update, the one that picks the next move; 0
        // keeps the row or column. By columns, 5 across and 2 up give -1, 3, -3, 1, -5, -1.
        int Value = 2 * Minor - Major;
        for (int Index = Steps.First; Index < End; ++Index) {
            Decisions_[static_cast<std::size_t>(Index)] = Value;
            Value += Value > 0 ? 2 * Minor - 2 * Major : 2 * Minor;
        }
    }
    std::unordered_map<std::uint64_t, int> FirstSetAt;
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        const ChangeRecord::Step Step = Record.StepAt(Index);
        if (Step.What != ChangeRecord::Operation::Pixel) {
            continue;
        }
        // Through 32 unsigned bits, so that a negative y does not spread its sign over x's half.
        const auto Key = std::uint64_t{static_cast<std::uint32_t>(Step.At.x())} << 32 |
                         static_cast<std::uint32_t>(Step.At.y());
        // The first setter's number, from 1, so that 0 means not set before; a third setting still
        // names the first.
        if (const auto [Found, New] = FirstSetAt.try_emplace(Key, Index + 1); !New) {
            Earlier_[static_cast<std::size_t>(Index)] = Found->second;
        }
    }
    if (!Sides.empty()) {
        int Points = 0;
        for (int Index = 0; Index < Record.StepCount(); ++Index) {
            if (Of_[static_cast<std::size_t>(Index)] == NoSide &&
                Record.StepAt(Index).What == ChangeRecord::Operation::Pixel) {
                // Counts down from -1, clear of the side indices; NameOf turns -2 into "ponto 2".
                Of_[static_cast<std::size_t>(Index)] = -1 - Points++;
            }
        }
    }
}

QString StepSides::NameOf(int Index) const {
    const int Of = Of_[static_cast<std::size_t>(Index)];
    if (Of == NoSide) {
        return {};
    }
    return Of >= 0 ? Names_[static_cast<std::size_t>(Of)] : QStringLiteral("ponto %1").arg(-Of);
}

// Null for a numbered point, which has a name but no side in the record.
const ChangeRecord::SideSteps* StepSides::SideOf(int Index) const {
    const int Of = Of_[static_cast<std::size_t>(Index)];
    return Of >= 0 ? &Record_.Sides()[static_cast<std::size_t>(Of)] : nullptr;
}

// Empty for a step outside the ByColumns and ByRows sides.
std::optional<int> StepSides::DecisionOf(int Index) const {
    return Decisions_[static_cast<std::size_t>(Index)];
}

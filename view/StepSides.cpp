#include "view/StepSides.h"

#include <algorithm>
#include <cstdlib>

int MidpointDecision(const TSide& Side, int Pixel) {
    const int Across = std::abs(Side.X2 - Side.X1), Up = std::abs(Side.Y2 - Side.Y1);
    // The extent that drives, and the other.
    const int Major = Side.Rule == TSideRule::ByColumns ? Across : Up;
    const int Minor = Side.Rule == TSideRule::ByColumns ? Up : Across;
    int Value = 2 * Minor - Major;
    for (int Step = 0; Step < Pixel; ++Step) {
        Value += Value > 0 ? 2 * Minor - 2 * Major : 2 * Minor;
    }
    return Value;
}

StepSides::StepSides(const ChangeRecord& Record)
    : Record_(Record), Names_(Record.Sides().size()),
      Of_(static_cast<std::size_t>(Record.StepCount()), NoSide) {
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
    std::stable_sort(Others.begin(), Others.end(), [&](int A, int B) {
        return std::min(At(A).X1, At(A).X2) < std::min(At(B).X1, At(B).X2);
    });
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
        const int End = std::min(Record.StepCount(), Steps.First + Steps.Count());
        for (int Index = Steps.First; Index < End; ++Index) {
            Of_[static_cast<std::size_t>(Index)] = Side;
        }
    }
    if (!Sides.empty()) {
        int Points = 0;
        for (int Index = 0; Index < Record.StepCount(); ++Index) {
            if (Of_[static_cast<std::size_t>(Index)] == NoSide &&
                Record.StepAt(Index).What == ChangeRecord::Operation::Pixel) {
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

const ChangeRecord::SideSteps* StepSides::SideOf(int Index) const {
    const int Of = Of_[static_cast<std::size_t>(Index)];
    return Of >= 0 ? &Record_.Sides()[static_cast<std::size_t>(Of)] : nullptr;
}

std::optional<int> StepSides::DecisionOf(int Index) const {
    const ChangeRecord::SideSteps* Side = SideOf(Index);
    if (!Side ||
        (Side->Side.Rule != TSideRule::ByColumns && Side->Side.Rule != TSideRule::ByRows)) {
        return std::nullopt;
    }
    return MidpointDecision(Side->Side, Index - Side->First);
}

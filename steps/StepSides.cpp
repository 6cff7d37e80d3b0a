#include "steps/StepSides.h"

#include <cstdint>
#include <unordered_map>

StepSides::StepSides(const ChangeRecord& Record)
    : Record_(Record), Pixels_(Record.Sides().size()),
      Of_(static_cast<std::size_t>(Record.StepCount()), -1),
      K_(static_cast<std::size_t>(Record.StepCount()), -1),
      T_(static_cast<std::size_t>(Record.StepCount()), -1),
      Earlier_(static_cast<std::size_t>(Record.StepCount()), 0) {
    const auto& Sides = Record.Sides();
    Rules_.reserve(Sides.size());
    for (std::size_t Side = 0; Side < Sides.size(); ++Side) {
        Within_.push_back(EndsWithin(Sides[Side].Side, Record.PictureSize().width(),
                                     Record.PictureSize().height()));
        Rules_.emplace_back(Sides[Side].Side);
        Names_.push_back(Sides[Side].Name.empty()
                             ? QStringLiteral("lado de ") + Ends(static_cast<int>(Side))
                             : QString::fromStdString(Sides[Side].Name));
    }
    std::unordered_map<std::uint64_t, int> FirstSetAt;
    std::size_t Side = 0;
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        const ChangeRecord::Step Step = Record.StepAt(Index);
        if (Step.What != ChangeRecord::Operation::Pixel) {
            continue;
        }
        while (Side < Sides.size() && Sides[Side].End <= Index) {
            ++Side;
        }
        if (Side < Sides.size() && Sides[Side].First <= Index) {
            Of_[static_cast<std::size_t>(Index)] = static_cast<int>(Side);
            K_[static_cast<std::size_t>(Index)] = static_cast<int>(Pixels_[Side].size());
            if (Within_[Side]) {
                T_[static_cast<std::size_t>(Index)] =
                    Rules_[Side].StepOf({Step.At.x(), Step.At.y()});
            }
            Pixels_[Side].push_back(Index);
        }
        const auto Key = std::uint64_t{static_cast<std::uint32_t>(Step.At.x())} << 32 |
                         static_cast<std::uint32_t>(Step.At.y());
        if (const auto [Found, New] = FirstSetAt.try_emplace(Key, Index + 1); !New) {
            Earlier_[static_cast<std::size_t>(Index)] = Found->second;
        }
    }
    for (std::size_t Of = 0; Of < Sides.size(); ++Of) {
        const std::vector<int>& Steps = Pixels_[Of];
        Reversed_.push_back(Within_[Of] && Steps.size() >= 2 &&
                            T_[static_cast<std::size_t>(Steps.front())] >
                                T_[static_cast<std::size_t>(Steps.back())]);
    }
}

QString StepSides::Ends(int Side) const {
    const TSide& Of = Record_.Sides()[static_cast<std::size_t>(Side)].Side;
    // Y counts rows upward from the bottom one; a routine's ends may be any number.
    const qlonglong Bottom = Record_.PictureSize().height() - 1;
    return QStringLiteral("(%1, %2) a (%3, %4)")
        .arg(Of.X1)
        .arg(Bottom - Of.Y1)
        .arg(Of.X2)
        .arg(Bottom - Of.Y2);
}

QString StepSides::NameOf(int Index) const {
    const int Side = SideIndexOf(Index);
    return Side < 0 ? QString() : Name(Side);
}

const ChangeRecord::SideSteps* StepSides::SideOf(int Index) const {
    const int Side = SideIndexOf(Index);
    return Side < 0 ? nullptr : &Record_.Sides()[static_cast<std::size_t>(Side)];
}

bool StepSides::Told(int Index) const {
    const int Side = SideIndexOf(Index);
    const int T = RuleStepOf(Index);
    return Side >= 0 && Within(Side) && !Reversed(Side) && Rule(Side).Slanted() && T >= 0 &&
           T < Rule(Side).Pixels();
}

std::optional<int> StepSides::DecisionOf(int Index) const {
    if (!Told(Index)) {
        return std::nullopt;
    }
    return Rule(SideIndexOf(Index)).DecisionAt(RuleStepOf(Index));
}

bool StepSides::HasNext(int Index) const {
    if (!Told(Index)) {
        return false;
    }
    const int Side = SideIndexOf(Index);
    return PixelOfSide(Index) + 1 < static_cast<int>(PixelSteps(Side).size()) &&
           RuleStepOf(Index) + 1 < Rule(Side).Pixels();
}

std::optional<QPointF> StepSides::MidpointAfter(int Index) const {
    if (!HasNext(Index)) {
        return std::nullopt;
    }
    const SideRule::Pixel Twice = Rule(SideIndexOf(Index)).DoubledMidpointAfter(RuleStepOf(Index));
    return QPointF(Twice.X / 2.0, Twice.Y / 2.0);
}

std::optional<StepSides::Choice> StepSides::ChoiceAfter(int Index) const {
    if (!HasNext(Index)) {
        return std::nullopt;
    }
    const SideRule& Of = Rule(SideIndexOf(Index));
    const int K = RuleStepOf(Index);
    const SideRule::Choices Two = Of.ChoicesAfter(K);
    return Choice{QPoint(Two.Keeps.X, Two.Keeps.Y), QPoint(Two.Moves.X, Two.Moves.Y),
                  Of.DecisionAt(K) > 0};
}

bool StepSides::Decided(int Index) const { return Told(Index) && RuleStepOf(Index) >= 1; }

bool StepSides::MovedAt(int Index) const {
    return Rule(SideIndexOf(Index)).DecisionAt(RuleStepOf(Index) - 1) > 0;
}

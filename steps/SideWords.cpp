#include "steps/SideWords.h"

QString Signed(long long Value) {
    return Value < 0 ? QStringLiteral("−%1").arg(-Value) : QString::number(Value);
}

Extents::Extents(const SideRule& Rule)
    : Dx(Rule.DrivenByColumns() ? Rule.MajorExtent() : Rule.MinorExtent()),
      Dy(Rule.DrivenByColumns() ? Rule.MinorExtent() : Rule.MajorExtent()) {}

std::optional<Extents> ExtentsAt(const StepSides& Sides, int Index) {
    const int Side = Sides.SideIndexOf(Index);
    if (Side < 0 || !Sides.Within(Side) || !Sides.Rule(Side).Slanted()) {
        return std::nullopt;
    }
    return Extents(Sides.Rule(Side));
}

QString NextMoves(const SideRule& Rule, bool Moves) {
    const bool ByColumns = Rule.DrivenByColumns();
    const bool Forward = Rule.MinorDirection() > 0;
    if (!Moves) {
        return ByColumns ? QStringLiteral("fica na linha") : QStringLiteral("fica na coluna");
    }
    return ByColumns
               ? (Forward ? QStringLiteral("desce uma linha") : QStringLiteral("sobe uma linha"))
               : (Forward ? QStringLiteral("avança uma coluna")
                          : QStringLiteral("recua uma coluna"));
}

QString Decides(const SideRule& Rule, int Decision) {
    return (Decision > 0 ? QStringLiteral(" > 0: o seguinte ")
                         : QStringLiteral(" ≤ 0: o seguinte ")) +
           NextMoves(Rule, Decision > 0);
}

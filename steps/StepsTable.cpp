#include "steps/StepsTable.h"

#include "steps/ChangeAnalysis.h"
#include "steps/SideWords.h"
#include "steps/StepText.h"

#include <QStringList>

#include <optional>

namespace {

QString Operation(ChangeRecord::Operation What) {
    switch (What) {
    case ChangeRecord::Operation::Pixel:
        return QStringLiteral("pixel");
    case ChangeRecord::Operation::Clear:
        return QStringLiteral("limpa");
    case ChangeRecord::Operation::Text:
        return QStringLiteral("texto");
    case ChangeRecord::Operation::Fill:
        return QStringLiteral("preenche");
    }
    return {};
}

} // namespace

QString StepsTable(const ChangeRecord& Record, QSize Picture) {
    const std::shared_ptr<const ChangeAnalysis> Analysis = ChangeAnalysis::Of(Record);
    const StepSides& Sides = Analysis->Sides();
    const SideCheck& Check = Analysis->Check();
    QString Table = QStringLiteral(
        "passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta\n");
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        const ChangeRecord::Step Step = Record.StepAt(Index);
        const std::optional<int> Decision = Sides.DecisionOf(Index);
        const SideCheck::Verdict Verdict = Check.Of(Index).What;
        const std::optional<Extents> Of = ExtentsAt(Sides, Index);
        Table += QStringList{QString::number(Index + 1),
                             Operation(Step.What),
                             QString::number(Step.At.x()),
                             QString::number(Picture.height() - 1 - Step.At.y()),
                             QString::number(Step.At.x()),
                             QString::number(Step.At.y()),
                             ColourName(Step.Colour),
                             Sides.NameOf(Index),
                             Decision ? QString::number(*Decision) : QString(),
                             Verdict == SideCheck::Verdict::NoStep  ? QString()
                             : Verdict == SideCheck::Verdict::Right ? QStringLiteral("sim")
                                                                    : QStringLiteral("não"),
                             Of ? QString::number(Of->Dx) : QString(),
                             Of ? QString::number(Of->Dy) : QString(),
                             DecisionSum(Sides, Index + 1)}
                     .join(QLatin1Char('\t'));
        Table += QLatin1Char('\n');
    }
    return Table;
}

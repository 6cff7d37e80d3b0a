#include "steps/CheckSummary.h"

#include "steps/ChangeAnalysis.h"
#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"

CheckSummary Summarise(const ChangeRecord& Record) {
    CheckSummary Summary;
    for (int Index = 0; Index < Record.StepCount() && !Summary.SetsPixels; ++Index) {
        Summary.SetsPixels = Record.StepAt(Index).What == ChangeRecord::Operation::Pixel;
    }
    const std::shared_ptr<const ChangeAnalysis> Analysis = ChangeAnalysis::Of(Record);
    for (const QString& Line : FaultLines(Analysis->Sides(), Analysis->Check())) {
        Summary.Faults.push_back(Line.toStdString());
    }
    return Summary;
}

std::uint64_t ChangeSerial(const ChangeRecord& Record) { return Record.Serial(); }

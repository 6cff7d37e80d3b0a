#include "steps/CheckSummary.h"

#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"
#include "steps/SideCheck.h"
#include "steps/StepSides.h"

CheckSummary Summarise(const ChangeRecord& Record) {
    CheckSummary Summary;
    for (int Index = 0; Index < Record.StepCount() && !Summary.SetsPixels; ++Index) {
        Summary.SetsPixels = Record.StepAt(Index).What == ChangeRecord::Operation::Pixel;
    }
    const StepSides Sides(Record);
    const SideCheck Check(Sides);
    for (const QString& Line : FaultLines(Sides, Check)) {
        Summary.Faults.push_back(Line.toStdString());
    }
    return Summary;
}

std::uint64_t ChangeSerial(const ChangeRecord& Record) { return Record.Serial(); }

#include "steps/ChangeAnalysis.h"

#include "steps/ChangeRecord.h"

ChangeAnalysis::ChangeAnalysis(const ChangeRecord& Record)
    : Serial_(Record.Serial()), Sides_(Record), Check_(Sides_) {}

std::shared_ptr<const ChangeAnalysis> ChangeAnalysis::Of(const ChangeRecord& Record) {
    // Like the record, it is used from the thread that draws.
    static std::shared_ptr<const ChangeAnalysis> Last;
    if (!Last || Last->Serial() != Record.Serial()) {
        Last = std::make_shared<const ChangeAnalysis>(Record);
    }
    return Last;
}

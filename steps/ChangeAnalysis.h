#pragma once

#include "steps/SideCheck.h"
#include "steps/StepSides.h"

#include <cstdint>
#include <memory>

class ChangeRecord;

// A change worked out once: the sides its routine declared, the rule each follows and which side
// each step is on (StepSides), and the check of its steps against them (SideCheck). The replay,
// the steps' table, the check's box and the check of a program without a window all read the
// same one, got from Of, so that a change of 16,384 steps is worked out once however many of them
// read it. It is of the change the record held when it was made, and holds the record by
// reference, as StepSides does: it is read while the record still shows that change.
class ChangeAnalysis {
public:
    // The analysis of the change Record holds now: made the first time that change is asked for,
    // then shared until another change is. A change is known by its serial (see
    // ChangeRecord::Serial), which no other change of any record has, so that what was worked
    // out for another change, before an undo or a redo, or in another record, is never given for
    // this one. Only the last change asked for is kept here, beside those still held by what
    // read them.
    static std::shared_ptr<const ChangeAnalysis> Of(const ChangeRecord& Record);

    explicit ChangeAnalysis(const ChangeRecord& Record);
    ChangeAnalysis(const ChangeAnalysis&) = delete;
    ChangeAnalysis& operator=(const ChangeAnalysis&) = delete;

    const ChangeRecord& Record() const { return Sides_.Record(); }
    // The serial of the change it is of.
    std::uint64_t Serial() const { return Serial_; }
    const StepSides& Sides() const { return Sides_; }
    const SideCheck& Check() const { return Check_; }

private:
    std::uint64_t Serial_;
    StepSides Sides_;
    SideCheck Check_;
};

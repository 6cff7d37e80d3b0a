#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ChangeRecord;

// The check of a change's sides for a program without a window, which needs no more than this:
// whether the change set any pixel, and a line for each faulty side and for the pixels of no side
// (see FaultLines in CheckText.h), in UTF-8.
struct CheckSummary {
    bool SetsPixels = false;
    std::vector<std::string> Faults;
};
CheckSummary Summarise(const ChangeRecord& Record);

// Which change the record holds: each one recorded, in any record, has another number.
std::uint64_t ChangeSerial(const ChangeRecord& Record);

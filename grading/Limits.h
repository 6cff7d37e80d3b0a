#pragma once

#include <cstdint>

// What a student's code may take, each compile, link and figure apart: a routine past them is
// ended, and told as one that did not end or that took too much memory.
struct Limits {
    int CpuSeconds = 10;
    int WallSeconds = 30;
    std::uint64_t MemoryBytes = std::uint64_t{512} << 20;
    // The largest file it may write: an object or a program, and far less than a full disk.
    std::uint64_t FileBytes = std::uint64_t{256} << 20;
};

inline constexpr Limits StudentLimits{};

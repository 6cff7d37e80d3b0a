#include "support/ResidentMemory.h"

#include <windows.h>

// The memory the process has committed of its own (its private bytes): what a leak grows. The
// working set also counts the pages of the DLLs and fonts it maps, which come and go as the
// system likes, and Wine does not fill in the system's own count of private bytes, so the
// address space is walked.
long ResidentKiB() {
    SIZE_T Private = 0;
    MEMORY_BASIC_INFORMATION Region{};
    for (const char* At = nullptr; VirtualQuery(At, &Region, sizeof Region) == sizeof Region;
         At = static_cast<const char*>(Region.BaseAddress) + Region.RegionSize) {
        if (Region.State == MEM_COMMIT && Region.Type == MEM_PRIVATE) {
            Private += Region.RegionSize;
        }
    }
    return static_cast<long>(Private / 1024);
}

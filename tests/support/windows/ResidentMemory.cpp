#include "support/ResidentMemory.h"

#include <windows.h>

#include <psapi.h>

long ResidentKiB() {
    PROCESS_MEMORY_COUNTERS Counters{};
    Counters.cb = sizeof Counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &Counters, sizeof Counters)) {
        return 0;
    }
    return static_cast<long>(Counters.WorkingSetSize / 1024);
}

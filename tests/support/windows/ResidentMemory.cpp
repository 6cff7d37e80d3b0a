#include "support/ResidentMemory.h"

#include <windows.h>

#include <vector>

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

// The busy blocks of every heap of the process: the C library's, the toolkit's and Wine's own.
long AllocatedKiB() {
    std::vector<HANDLE> Heaps(GetProcessHeaps(0, nullptr) + 16);
    Heaps.resize(GetProcessHeaps(static_cast<DWORD>(Heaps.size()), Heaps.data()));
    SIZE_T Busy = 0;
    for (const HANDLE Heap : Heaps) {
        if (!HeapLock(Heap)) {
            continue;
        }
        PROCESS_HEAP_ENTRY Entry{};
        while (HeapWalk(Heap, &Entry)) {
            if ((Entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) {
                Busy += Entry.cbData;
            }
        }
        HeapUnlock(Heap);
    }
    return static_cast<long>(Busy / 1024);
}

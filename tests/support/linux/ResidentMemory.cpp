/*
 * Reads the process's resident pages from /proc and the allocator's own totals from glibc.
 */
#include "support/ResidentMemory.h"

#include <cstdio>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

long ResidentKiB() {
    long Pages = 0;
    long Resident = 0;
    if (std::FILE* Statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(Statm, "%ld %ld", &Pages, &Resident) != 2) {
            Resident = 0;
        }
        std::fclose(Statm);
    }
    // The second field of statm counts pages: 1000 pages of 4096 bytes make 4000 KiB.
    return Resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long AllocatedKiB() {
#ifdef __GLIBC__
    const struct mallinfo2 Heap = mallinfo2();
    // hblkhd adds the large blocks obtained with mmap, which uordblks leaves out.
    return static_cast<long>((Heap.uordblks + Heap.hblkhd) / 1024);
#else
    return 0;
#endif
}

#include "support/ResidentMemory.h"

#include <cstdio>
#include <unistd.h>

long ResidentKiB() {
    long Pages = 0;
    long Resident = 0;
    if (std::FILE* Statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(Statm, "%ld %ld", &Pages, &Resident) != 2) {
            Resident = 0;
        }
        std::fclose(Statm);
    }
    return Resident * (sysconf(_SC_PAGESIZE) / 1024);
}

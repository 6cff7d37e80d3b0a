// Loaded into a test program (LD_PRELOAD), makes the system's write, fsync and close fail, write
// less than asked, or never return, for files in one folder only, as a failing or full disk, or a
// program stopped in the middle of a save, would: the real file systems do none of it when asked.
// The test sets what happens through figuras_set_faults, which it finds with dlsym; with nothing
// set, every call is the system's own.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

enum class Call { None, Write, Fsync, Close };

struct Faults {
    char Folder[4096] = {}; // with its trailing slash
    Call Failing = Call::None;
    int Error = 0;
    long long After = 0; // bytes written before a failing write fails
    long long AtMost = 0;
    char StallMark[4096] = {};
};

// The faults are set anew in the next slot and then published, never changed in place: another
// thread may be reading the ones before.
Faults Slots[64];
std::atomic<int> Current{-1};
std::atomic<long long> Written{0};

const Faults* Set() {
    const int At = Current.load(std::memory_order_acquire);
    return At < 0 ? nullptr : &Slots[At];
}

// Whether File is a file in the folder, named or not (an unnamed one reads "FOLDER/#123
// (deleted)").
bool InTheFolder(int File, const Faults& Now) {
    if (Now.Folder[0] == '\0') {
        return false;
    }
    char Link[64];
    std::snprintf(Link, sizeof Link, "/proc/self/fd/%d", File);
    char Path[4096];
    const ssize_t Length = readlink(Link, Path, sizeof Path - 1);
    if (Length <= 0) {
        return false;
    }
    Path[Length] = '\0';
    return std::strncmp(Path, Now.Folder, std::strlen(Now.Folder)) == 0;
}

template <typename Function> Function Real(const char* Name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, Name));
}

} // namespace

extern "C" {

// Folder: the folder whose files fail (empty: none). Failing: "write", "fsync", "close" or "".
// After: bytes a failing write lets through first. AtMost: the most one write writes (0: all).
// StallMark: when not empty, the first write into the folder writes what it may, makes this
// file and never returns.
__attribute__((visibility("default"))) void figuras_set_faults(const char* Folder,
                                                               const char* Failing, int Error,
                                                               long long After, long long AtMost,
                                                               const char* StallMark) {
    const int Next = (Current.load() + 1) % 64;
    Faults& Slot = Slots[Next];
    Slot = Faults{};
    if (Folder[0] != '\0') {
        std::snprintf(Slot.Folder, sizeof Slot.Folder, "%s/", Folder);
    }
    Slot.Failing = std::strcmp(Failing, "write") == 0   ? Call::Write
                   : std::strcmp(Failing, "fsync") == 0 ? Call::Fsync
                   : std::strcmp(Failing, "close") == 0 ? Call::Close
                                                        : Call::None;
    Slot.Error = Error;
    Slot.After = After;
    Slot.AtMost = AtMost;
    std::snprintf(Slot.StallMark, sizeof Slot.StallMark, "%s", StallMark);
    Written.store(0);
    Current.store(Next, std::memory_order_release);
}

__attribute__((visibility("default"))) ssize_t write(int File, const void* Bytes, size_t Size) {
    static const auto System = Real<ssize_t (*)(int, const void*, size_t)>("write");
    const Faults* Now = Set();
    if (Now == nullptr || !InTheFolder(File, *Now)) {
        return System(File, Bytes, Size);
    }
    if (Now->AtMost > 0 && Size > static_cast<size_t>(Now->AtMost)) {
        Size = static_cast<size_t>(Now->AtMost);
    }
    if (Now->Failing == Call::Write) {
        const long long Left = Now->After - Written.load();
        if (Left <= 0) {
            errno = Now->Error;
            return -1;
        }
        if (Size > static_cast<size_t>(Left)) {
            Size = static_cast<size_t>(Left);
        }
    }
    const ssize_t Done = System(File, Bytes, Size);
    if (Done > 0) {
        Written += Done;
    }
    if (Now->StallMark[0] != '\0') {
        const int Mark = open(Now->StallMark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (Mark >= 0) {
            close(Mark);
        }
        for (;;) {
            pause();
        }
    }
    return Done;
}

__attribute__((visibility("default"))) int fsync(int File) {
    static const auto System = Real<int (*)(int)>("fsync");
    const Faults* Now = Set();
    if (Now != nullptr && Now->Failing == Call::Fsync && InTheFolder(File, *Now)) {
        errno = Now->Error;
        return -1;
    }
    return System(File);
}

// The file is closed all the same, as a system that reports a late error on closing does.
__attribute__((visibility("default"))) int close(int File) {
    static const auto System = Real<int (*)(int)>("close");
    const Faults* Now = Set();
    const bool Fails = Now != nullptr && Now->Failing == Call::Close && InTheFolder(File, *Now);
    const int Closed = System(File);
    if (Fails) {
        errno = Now->Error;
        return -1;
    }
    return Closed;
}
}

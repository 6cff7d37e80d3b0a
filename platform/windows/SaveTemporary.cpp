// Windows: a program is its process id and the time it started (its creation time), on a
// computer told by its name: another computer sharing the folder has processes of its own.
#include "platform/SaveTemporary.h"

#include <windows.h>

namespace {

quint64 Ticks(const FILETIME& Time) {
    return static_cast<quint64>(Time.dwHighDateTime) << 32 | Time.dwLowDateTime;
}

// When the process Handle started; nothing when the system does not say.
std::optional<quint64> StartOf(HANDLE Process) {
    FILETIME Created{}, Ended{}, InTheSystem{}, Running{};
    if (!GetProcessTimes(Process, &Created, &Ended, &InTheSystem, &Running)) {
        return std::nullopt;
    }
    return Ticks(Created);
}

} // namespace

TemporaryOwner ThisProgram() {
    static const TemporaryOwner This = [] {
        wchar_t Computer[256] = {};
        DWORD Length = 256;
        if (!GetComputerNameExW(ComputerNamePhysicalDnsFullyQualified, Computer, &Length)) {
            Length = 0;
        }
        return TemporaryOwner{
            MachineHash(QString::fromWCharArray(Computer, static_cast<int>(Length)).toUtf8()),
            GetCurrentProcessId(), StartOf(GetCurrentProcess()).value_or(0)};
    }();
    return This;
}

bool MayStillBeWriting(const TemporaryOwner& Owner) {
    if (Owner.Machine != ThisProgram().Machine) {
        return true;
    }
    if (Owner.Process > MAXDWORD) {
        return false; // no process has such an id
    }
    HANDLE Process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(Owner.Process));
    if (Process == nullptr) {
        // None by that id; any other refusal is a process this user may not look at.
        return GetLastError() != ERROR_INVALID_PARAMETER;
    }
    DWORD Exit = 0;
    const bool Running = GetExitCodeProcess(Process, &Exit) && Exit == STILL_ACTIVE;
    const std::optional<quint64> Started = StartOf(Process);
    CloseHandle(Process);
    return Running && (!Started || *Started == Owner.Started);
}

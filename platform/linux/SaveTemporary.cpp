// Linux: a program is its process id and the time it started, in clock ticks since the boot
// (/proc/PID/stat), on a machine told by its boot's id and its process ids' namespace: after a
// reboot, on another machine sharing the folder, or in a container, the same numbers name
// another program.
#include "platform/SaveTemporary.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Read(const char* Path) {
    QFile File(QString::fromLatin1(Path));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// When a process started, in clock ticks since the boot; nothing when it cannot be read.
std::optional<quint64> StartOf(const QByteArray& Process) {
    const QByteArray Stat = Read(("/proc/" + Process + "/stat").constData());
    // Its name, in parentheses, may hold blanks and parentheses of its own: the fields that
    // count are after the last one, the state first (the third field), the start time the 22nd.
    const qsizetype Name = Stat.lastIndexOf(')');
    if (Name < 0) {
        return std::nullopt;
    }
    const QList<QByteArray> Fields = Stat.mid(Name + 2).split(' ');
    bool Read = false;
    const quint64 Started = Fields.size() > 19 ? Fields.at(19).toULongLong(&Read) : 0;
    return Read ? std::optional<quint64>(Started) : std::nullopt;
}

} // namespace

TemporaryOwner ThisProgram() {
    static const TemporaryOwner This = [] {
        struct stat Namespace {};
        const QByteArray Ids = ::stat("/proc/self/ns/pid", &Namespace) == 0
                                   ? QByteArray::number(static_cast<quint64>(Namespace.st_ino))
                                   : QByteArray();
        return TemporaryOwner{
            MachineHash(Read("/proc/sys/kernel/random/boot_id").trimmed() + '/' + Ids),
            static_cast<quint64>(::getpid()), StartOf("self").value_or(0)};
    }();
    return This;
}

bool MayStillBeWriting(const TemporaryOwner& Owner) {
    if (Owner.Machine != ThisProgram().Machine) {
        return true;
    }
    const auto Process = static_cast<pid_t>(Owner.Process);
    if (Process <= 0 || static_cast<quint64>(Process) != Owner.Process) {
        return false; // no process has such an id
    }
    if (::kill(Process, 0) != 0 && errno == ESRCH) {
        return false;
    }
    // Running, or of another user's: the same program only if it started when that one did.
    const std::optional<quint64> Started = StartOf(QByteArray::number(Owner.Process));
    return !Started || *Started == Owner.Started;
}

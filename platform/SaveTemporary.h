#pragma once

#include <QString>

#include <functional>
#include <optional>

// A save writes its file under a temporary name beside the one it replaces, where the system
// cannot make it unnamed; a program killed on the way leaves that file. Its name says whose it
// is, so that the next save into the folder removes what programs no longer running left, and
// never the file of a save another program is still writing.

// A program, as its temporaries name it: the machine (and, on Linux, the boot and the process
// ids' namespace) it runs on, as a short hash, its process id, and when that process started.
struct TemporaryOwner {
    QString Machine;
    quint64 Process = 0;
    quint64 Started = 0;
    bool operator==(const TemporaryOwner&) const = default;
};

// This program. Each system's own (platform/linux/, platform/windows/).
TemporaryOwner ThisProgram();
// Whether Owner may be writing its temporary still: its process runs and started when it did.
// A program of another machine, whose processes this one cannot see, always may. Each system's.
bool MayStillBeWriting(const TemporaryOwner& Owner);

// A temporary's name beside the file Name: hidden by its leading dot, as much of Name as fits
// in Room, whose it is, a random part, and `.tmp`. Room and Length are the folder's longest name
// and how its system counts a name (bytes on Linux, UTF-16 units on Windows): a name the folder
// takes has a temporary it takes too.
QString TemporaryName(const QString& Name, const TemporaryOwner& Owner, quint32 Random,
                      qsizetype Room, const std::function<qsizetype(const QString&)>& Length);
// Whose temporary a file of this name is; nothing for any other file.
std::optional<TemporaryOwner> OwnerOfTemporary(const QString& Name);
// Removes from Folder the temporaries of programs that no longer run, and nothing else.
void RemoveLeftovers(const QString& Folder);
// A short hash of what tells one machine (and boot) from another, for TemporaryOwner::Machine.
QString MachineHash(const QByteArray& Identity);

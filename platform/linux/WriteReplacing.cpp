// POSIX: the file is made unnamed in its folder (O_TMPFILE), written, flushed to the disk, and
// only then named: by the file's own name where there is no file yet, otherwise by a temporary
// one renamed over it in one step. A program killed on the way leaves nothing. Where the file
// system makes no unnamed files, it is made under the temporary name from the start, and a
// program killed on the way leaves that file, which the next save into the folder removes
// (platform/SaveTemporary.h). The reason of a failure from errno.
#include "platform/WriteReplacing.h"

#include "platform/SaveTemporary.h"
#include "platform/linux/LinkTarget.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the program was doing when the system refused: the same error can mean another thing.
enum class Doing { CheckingTheFile, MakingTheFile, Writing, PuttingInPlace };

QString Reason(int Error, Doing When) {
    switch (Error) {
    case ENOSPC:
        return QStringLiteral("o disco está cheio");
    case EDQUOT:
        return QStringLiteral("a quota do disco está esgotada");
    case EROFS:
        return QStringLiteral("a pasta só permite leitura");
    case EACCES:
    case EPERM:
        return When == Doing::CheckingTheFile
                   ? QStringLiteral("o ficheiro só permite leitura")
                   : QStringLiteral("não há permissão para escrever nesta pasta");
    case EISDIR:
        return QStringLiteral("é uma pasta");
    case ENOENT:
        return QStringLiteral("a pasta não existe");
    case ENOTDIR:
        return QStringLiteral("uma parte do caminho não é uma pasta");
    case ENAMETOOLONG:
        return QStringLiteral("o nome é demasiado comprido");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("o ficheiro está em uso");
    case EIO:
        return QStringLiteral("houve um erro do disco");
    case ELOOP:
        return QStringLiteral("as ligações não levam a um ficheiro");
    default:
        return QStringLiteral("o sistema recusou (erro %1)").arg(Error);
    }
}

// Whether the file there may be replaced. access() answers for this user as the system would
// let them write it, with its lists of access too; for root it always says yes, and the file's
// permission bits then say it, as they say it for any user.
bool MayReplace(const QByteArray& Path, const struct stat& File) {
    if (::access(Path.constData(), W_OK) != 0) {
        return false;
    }
    if (::geteuid() != 0) {
        return true;
    }
    mode_t Allowed = S_IWOTH;
    if (File.st_uid == 0) {
        Allowed = S_IWUSR;
    } else if (File.st_gid == ::getegid() || ::group_member(File.st_gid)) {
        Allowed = S_IWGRP;
    }
    if ((File.st_mode & Allowed) == 0) {
        errno = EACCES;
        return false;
    }
    return true;
}

// Writes all of it, as many calls as the system needs.
bool WriteAll(int File, const QByteArray& Bytes) {
    const char* Next = Bytes.constData();
    qsizetype Left = Bytes.size();
    while (Left > 0) {
        const ssize_t Written = ::write(File, Next, static_cast<size_t>(Left));
        if (Written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        Next += Written;
        Left -= Written;
    }
    return true;
}

// A temporary's name in Folder for the file Name, as long as the folder's names may be.
QByteArray TemporaryIn(const QByteArray& Folder, const QByteArray& Name) {
    const long Longest = ::pathconf(Folder.constData(), _PC_NAME_MAX);
    return Folder +
           QFile::encodeName(TemporaryName(
               QFile::decodeName(Name), ThisProgram(), QRandomGenerator::global()->generate(),
               Longest > 0 ? Longest : 255,
               [](const QString& Candidate) { return QFile::encodeName(Candidate).size(); }));
}

// Gives the unnamed file File the name Path.
bool Name(int File, const QByteArray& Path) {
    const QByteArray Itself = "/proc/self/fd/" + QByteArray::number(File);
    if (::linkat(AT_FDCWD, Itself.constData(), AT_FDCWD, Path.constData(), AT_SYMLINK_FOLLOW) ==
        0) {
        return true;
    }
    // Without /proc, the file itself; which only some systems allow a user.
    const int Error = errno;
    if (Error != ENOENT || ::access("/proc/self/fd", F_OK) == 0) {
        errno = Error;
        return false;
    }
    return ::linkat(File, "", AT_FDCWD, Path.constData(), AT_EMPTY_PATH) == 0;
}

} // namespace

std::optional<QString> WriteReplacing(const QString& Path, const QByteArray& Bytes) {
    const LinkTarget Link = FollowLinks(QFile::encodeName(Path));
    if (Link.Anothers) {
        return QStringLiteral("a ligação pertence a outro utilizador");
    }
    if (Link.Error != 0) {
        return Reason(Link.Error, Doing::CheckingTheFile);
    }
    const QByteArray& Target = Link.Path;
    struct stat Old {};
    const bool Exists = ::stat(Target.constData(), &Old) == 0;
    if (Exists && S_ISDIR(Old.st_mode)) {
        return Reason(EISDIR, Doing::CheckingTheFile);
    }
    if (Exists && !MayReplace(Target, Old)) {
        return Reason(errno, Doing::CheckingTheFile);
    }
    const qsizetype Slash = Target.lastIndexOf('/');
    const QByteArray Folder = Slash < 0 ? QByteArray("./") : Target.left(Slash + 1);
    const QByteArray FileName = Target.mid(Slash + 1);
    RemoveLeftovers(QFile::decodeName(Folder));

    // Made as any new file is, under the person's umask.
    int File = ::open(Folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool Unnamed = File >= 0;
    QByteArray Beside; // the temporary's name, once the file has it
    if (!Unnamed) {
        // Refused by the file system (or a system that predates them), not for want of room
        // or permission.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return Reason(errno, Doing::MakingTheFile);
        }
        for (int Attempt = 0; File < 0; ++Attempt) {
            Beside = TemporaryIn(Folder, FileName);
            File = ::open(Beside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (File < 0 && (errno != EEXIST || Attempt == 100)) {
                return Reason(errno, Doing::MakingTheFile);
            }
        }
    }
    // The file it replaces keeps its permissions.
    if (Exists) {
        ::fchmod(File, Old.st_mode & 07777);
    }
    const auto Fail = [&](Doing When) {
        const int Error = errno;
        if (File >= 0) {
            ::close(File);
        }
        if (!Beside.isEmpty()) {
            ::unlink(Beside.constData());
        }
        return Reason(Error, When);
    };
    // A disk may say it is full only when the data reaches it.
    if (!WriteAll(File, Bytes) || ::fsync(File) != 0) {
        return Fail(Doing::Writing);
    }
    if (Unnamed) {
        // Straight by its own name where there is no file by it; where another program has put
        // one there meanwhile, that one is replaced as an old file is.
        if (!Exists && Name(File, Target)) {
            Beside = Target;
        } else if (!Exists && errno != EEXIST) {
            return Fail(Doing::PuttingInPlace);
        } else {
            for (int Attempt = 0; Beside.isEmpty(); ++Attempt) {
                const QByteArray Candidate = TemporaryIn(Folder, FileName);
                if (Name(File, Candidate)) {
                    Beside = Candidate;
                } else if (errno != EEXIST || Attempt == 100) {
                    return Fail(Doing::PuttingInPlace);
                }
            }
        }
    }
    const int Closing = ::close(File);
    File = -1;
    if (Closing != 0) {
        return Fail(Doing::Writing);
    }
    if (Beside != Target && ::rename(Beside.constData(), Target.constData()) != 0) {
        return Fail(Doing::PuttingInPlace);
    }
    // The new name itself on the disk, so that it is there after a power cut.
    const int Directory = ::open(Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Directory >= 0) {
        ::fsync(Directory);
        ::close(Directory);
    }
    return std::nullopt;
}

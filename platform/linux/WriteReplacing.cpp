// POSIX: a new file of a random name beside the one to write, hidden by its leading dot, written,
// flushed to the disk and renamed over it; the reason of a failure from errno.
#include "platform/WriteReplacing.h"

#include <QFile>
#include <QFileInfo>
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
    default:
        return QStringLiteral("o sistema recusou (erro %1)").arg(Error);
    }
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

} // namespace

std::optional<QString> WriteReplacing(const QString& Path, const QByteArray& Bytes) {
    QByteArray Target = QFile::encodeName(Path);
    // A link stays a link: the file it names is the one replaced.
    struct stat Old {};
    if (::lstat(Target.constData(), &Old) == 0 && S_ISLNK(Old.st_mode)) {
        // The toolkit's, not realpath(), which the package's hardening check takes for a copy
        // it cannot check.
        if (const QString Real = QFileInfo(Path).canonicalFilePath(); !Real.isEmpty()) {
            Target = QFile::encodeName(Real);
        }
    }
    const bool Exists = ::stat(Target.constData(), &Old) == 0;
    if (Exists && !S_ISDIR(Old.st_mode) && ::access(Target.constData(), W_OK) != 0) {
        return Reason(errno, Doing::CheckingTheFile);
    }
    const qsizetype Slash = Target.lastIndexOf('/');
    const QByteArray Folder = Slash < 0 ? QByteArray(".") : Target.left(Slash + 1);
    const QByteArray Name = Target.mid(Slash + 1);
    QByteArray Beside;
    int File = -1;
    for (int Attempt = 0; File < 0; ++Attempt) {
        Beside = Folder + (Slash < 0 ? "/." : ".") + Name + '.' +
                 QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // Made as any new file is, under the person's umask.
        File = ::open(Beside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (File < 0 && (errno != EEXIST || Attempt == 100)) {
            return Reason(errno, Doing::MakingTheFile);
        }
    }
    // The file it replaces keeps its permissions.
    if (Exists && !S_ISDIR(Old.st_mode)) {
        ::fchmod(File, Old.st_mode & 07777);
    }
    const auto Fail = [&](Doing When) {
        const int Error = errno;
        if (File >= 0) {
            ::close(File);
        }
        ::unlink(Beside.constData());
        return Reason(Error, When);
    };
    // A disk may say it is full only when the data reaches it.
    if (!WriteAll(File, Bytes) || ::fsync(File) != 0) {
        return Fail(Doing::Writing);
    }
    const int Closing = ::close(File);
    File = -1;
    if (Closing != 0) {
        return Fail(Doing::Writing);
    }
    if (::rename(Beside.constData(), Target.constData()) != 0) {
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

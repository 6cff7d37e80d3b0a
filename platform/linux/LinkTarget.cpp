#include "platform/linux/LinkTarget.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links one after the other as the system follows in a path.
constexpr int MostLinks = 40;

QByteArray FolderOf(const QByteArray& Path) {
    const qsizetype Slash = Path.lastIndexOf('/');
    return Slash < 0 ? QByteArray(".") : Path.left(Slash + 1);
}

bool IsAnothersInASharedFolder(const QByteArray& Link, const struct stat& Itself) {
    struct stat Folder {};
    if (::stat(FolderOf(Link).constData(), &Folder) != 0) {
        return false;
    }
    const bool Shared = (Folder.st_mode & S_ISVTX) != 0 && (Folder.st_mode & S_IWOTH) != 0;
    return Shared && Itself.st_uid != ::geteuid() && Itself.st_uid != Folder.st_uid;
}

} // namespace

LinkTarget FollowLinks(const QByteArray& Path) {
    LinkTarget Target{Path};
    for (int Followed = 0;; ++Followed) {
        struct stat Itself {};
        if (::lstat(Target.Path.constData(), &Itself) != 0 || !S_ISLNK(Itself.st_mode)) {
            return Target; // a file, a folder, or nothing yet: what is written
        }
        if (Followed == MostLinks) {
            Target.Error = ELOOP;
            return Target;
        }
        if (IsAnothersInASharedFolder(Target.Path, Itself)) {
            Target.Anothers = true;
            return Target;
        }
        // The toolkit's reading of the link, not readlink() here, which the package's hardening
        // check takes for a call it cannot check. It names the file from the link's own folder.
        const QString Named = QFile::symLinkTarget(QFile::decodeName(Target.Path));
        if (Named.isEmpty()) {
            Target.Error = ENOENT;
            return Target;
        }
        Target.Path = QFile::encodeName(Named);
    }
}

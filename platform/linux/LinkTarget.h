#pragma once

#include <QByteArray>

// Where a save to a path writes: the path itself, or the file its links name, followed one after
// the other as the system follows them, whether that file exists yet or not. A link stays a link.
struct LinkTarget {
    QByteArray Path;
    // Why the system would not follow the links, as an errno (ELOOP: too many of them).
    int Error = 0;
    // A link in a folder anyone may write to, with the sticky bit (as /tmp), that belongs neither
    // to this user nor to the folder's owner: the system refuses to follow it
    // (fs.protected_symlinks), as it may be another user's trap, and so does the save, whatever
    // the system is set to.
    bool Anothers = false;
};

LinkTarget FollowLinks(const QByteArray& Path);

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes Bytes to a new file beside Path and only then puts it in Path's place, in one step of
// the file system, so that a failure at any point (a full disk, a folder that only reads) leaves
// no part of a file and whatever Path was as it was. A file that only reads is not replaced. Why
// it failed, in a few Portuguese words from the system's own error ("o disco está cheio"); nothing
// when the file is written. On the desktops, where the program writes files itself.
std::optional<QString> WriteReplacing(const QString& Path, const QByteArray& Bytes);

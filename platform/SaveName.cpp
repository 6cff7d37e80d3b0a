#include "platform/SaveName.h"

#include <algorithm>

KindsName WithTheKindsEnding(const QString& Path, const QString& Suffix) {
    const QString Ending = QLatin1Char('.') + Suffix;
    if (Path.endsWith(Ending, Qt::CaseInsensitive)) {
        return {Path, false};
    }
    // The name's own part, after the last folder's separator (either, for Windows' names).
    const qsizetype Start =
        std::max(Path.lastIndexOf(QLatin1Char('/')), Path.lastIndexOf(QLatin1Char('\\'))) + 1;
    const QString Name = Path.mid(Start);
    // A dot that only hides the file, or ends the name, starts no ending.
    const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
    if (Dot <= 0) {
        return {Path + Ending, false};
    }
    if (Dot == Name.size() - 1) {
        return {Path + Suffix, false};
    }
    return {Path + Ending, true};
}

/*
 * Picks the first installed family from a list in order of preference, ignoring case and keeping
 * the list's own spelling.
 */
#include "support/SystemFonts.h"

#include <QFontDatabase>

QString FirstInstalled(const QStringList& Families) {
    const QStringList Installed = QFontDatabase::families();
    for (const QString& Family : Families) {
        if (Installed.contains(Family, Qt::CaseInsensitive)) {
            return Family;
        }
    }
    return {};
}

#include "support/SaveReasons.h"

// The system says so itself (EROFS).
QString ReadOnlyFileSystemReason() { return QStringLiteral("a pasta só permite leitura"); }

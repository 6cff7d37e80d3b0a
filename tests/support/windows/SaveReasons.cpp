#include "support/SaveReasons.h"

// Wine tells a Windows program that a file system of its host that only reads denies it access;
// a real Windows says a disk is write-protected (ERROR_WRITE_PROTECT), "a pasta só permite
// leitura", which only a real Windows can show.
QString ReadOnlyFileSystemReason() {
    return QStringLiteral("não há permissão para escrever nesta pasta");
}

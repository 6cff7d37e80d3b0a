#pragma once

#include <QString>

// Why a save fails in a folder on a file system that only reads, as this system tells the program.
QString ReadOnlyFileSystemReason();

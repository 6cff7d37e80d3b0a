// Windows: a new file beside the one to write, under a temporary name that tells whose it is,
// written, flushed to the disk and moved over it with MoveFileEx, which replaces in one step; the
// reason of a failure from GetLastError. Windows makes no unnamed file that could be named
// afterwards (one deleted on closing cannot be moved): a program killed on the way leaves its
// temporary, which the next save into the folder removes (platform/SaveTemporary.h).
#include "platform/WriteReplacing.h"

#include "platform/SaveTemporary.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

// What the program was doing when the system refused: the same error can mean another thing.
enum class Doing { MakingTheFile, Writing, PuttingInPlace };

QString Reason(DWORD Error, Doing When, const std::wstring& Target) {
    switch (Error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QStringLiteral("o disco está cheio");
    case ERROR_WRITE_PROTECT:
        return QStringLiteral("a pasta só permite leitura");
    case ERROR_ACCESS_DENIED:
        // Windows refuses alike to replace a folder, a file marked read-only, and to write where
        // the person may not: what the name now is tells which.
        if (When == Doing::PuttingInPlace) {
            const DWORD Attributes = GetFileAttributesW(Target.c_str());
            if (Attributes != INVALID_FILE_ATTRIBUTES &&
                (Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                return QStringLiteral("é uma pasta");
            }
            if (Attributes != INVALID_FILE_ATTRIBUTES &&
                (Attributes & FILE_ATTRIBUTE_READONLY) != 0) {
                return QStringLiteral("o ficheiro só permite leitura");
            }
        }
        return QStringLiteral("não há permissão para escrever nesta pasta");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return QStringLiteral("a pasta não existe");
    case ERROR_DIRECTORY:
        return QStringLiteral("uma parte do caminho não é uma pasta");
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return QStringLiteral("o nome não é válido");
    case ERROR_FILENAME_EXCED_RANGE:
        return QStringLiteral("o nome é demasiado comprido");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return QStringLiteral("o ficheiro está aberto noutro programa");
    case ERROR_NOT_READY:
        return QStringLiteral("o disco não está pronto");
    default:
        return QStringLiteral("o sistema recusou (erro %1)").arg(Error);
    }
}

// A path as the system takes it at any length: past MAX_PATH only with the `\\?\` prefix, which
// takes the path as it is (so cleaned first).
std::wstring Native(const QString& Path) {
    const QString Clean = QDir::toNativeSeparators(QDir::cleanPath(Path));
    if (Clean.startsWith(QStringLiteral("\\\\"))) {
        return (QStringLiteral("\\\\?\\UNC\\") + Clean.mid(2)).toStdWString();
    }
    return (QStringLiteral("\\\\?\\") + Clean).toStdWString();
}

// The longest name the folder's volume allows, in UTF-16 units.
qsizetype LongestName(const QString& Folder) {
    const std::wstring Within = QDir::toNativeSeparators(Folder).toStdWString();
    wchar_t Volume[MAX_PATH + 1] = {};
    DWORD Longest = 0;
    if (GetVolumePathNameW(Within.c_str(), Volume, MAX_PATH + 1) &&
        GetVolumeInformationW(Volume, nullptr, 0, nullptr, &Longest, nullptr, nullptr, 0) &&
        Longest > 0) {
        return Longest;
    }
    return 255;
}

} // namespace

std::optional<QString> WriteReplacing(const QString& Path, const QByteArray& Bytes) {
    const QFileInfo Info(Path);
    const std::wstring Target = Native(Info.absoluteFilePath());
    // A file marked read-only is kept as it is.
    const DWORD Attributes = GetFileAttributesW(Target.c_str());
    if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
        (Attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return QStringLiteral("o ficheiro só permite leitura");
    }
    const QString Folder = Info.absolutePath();
    RemoveLeftovers(Folder);
    qsizetype Room = LongestName(Folder);
    std::wstring Beside;
    HANDLE File = INVALID_HANDLE_VALUE;
    for (int Attempt = 0; File == INVALID_HANDLE_VALUE; ++Attempt) {
        Beside = Native(QDir(Folder).filePath(
            TemporaryName(Info.fileName(), ThisProgram(), QRandomGenerator::global()->generate(),
                          Room, [](const QString& Candidate) { return Candidate.size(); })));
        File = CreateFileW(Beside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (File == INVALID_HANDLE_VALUE) {
            const DWORD Error = GetLastError();
            // A volume may count a name otherwise than it says (a Linux one under Wine, or
            // shared from one, counts bytes, and Wine says the file is not found): a shorter
            // part of the name then, while there is any to take off (what follows it is never
            // as long as 64).
            const bool TooLong =
                Error == ERROR_FILENAME_EXCED_RANGE || Error == ERROR_INVALID_NAME ||
                ((Error == ERROR_FILE_NOT_FOUND || Error == ERROR_PATH_NOT_FOUND) &&
                 QFileInfo(Folder).isDir());
            if (TooLong && Room > 64) {
                Room -= 16;
                continue;
            }
            if (Error != ERROR_FILE_EXISTS || Attempt == 100) {
                return Reason(Error, Doing::MakingTheFile, Target);
            }
        }
    }
    const auto Fail = [&](Doing When) {
        const DWORD Error = GetLastError();
        if (File != INVALID_HANDLE_VALUE) {
            CloseHandle(File);
        }
        DeleteFileW(Beside.c_str());
        return Reason(Error, When, Target);
    };
    const char* Next = Bytes.constData();
    qsizetype Left = Bytes.size();
    while (Left > 0) {
        const DWORD Part = static_cast<DWORD>(std::min<qsizetype>(Left, 1 << 20));
        DWORD Written = 0;
        if (!WriteFile(File, Next, Part, &Written, nullptr)) {
            return Fail(Doing::Writing);
        }
        Next += Written;
        Left -= Written;
    }
    // A disk may say it is full only when the data reaches it.
    if (!FlushFileBuffers(File)) {
        return Fail(Doing::Writing);
    }
    const BOOL Closed = CloseHandle(File);
    File = INVALID_HANDLE_VALUE;
    if (!Closed) {
        return Fail(Doing::Writing);
    }
    if (!MoveFileExW(Beside.c_str(), Target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return Fail(Doing::PuttingInPlace);
    }
    return std::nullopt;
}

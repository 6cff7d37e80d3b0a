// Windows: there is always a display, the toolkit is taken down as usual, and what cannot be
// shown in one of the program's windows is shown in a message box of the system's own (a program
// of the graphical subsystem has no terminal).
#include "platform/WindowSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <windows.h>

#include <iostream>

namespace {

std::wstring Wide(const String& Text) {
    const int Length =
        MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0);
    std::wstring Result(static_cast<std::size_t>(Length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Result.data(),
                        Length);
    return Result;
}

// The folder figuras.exe is in, found without the toolkit, which may not have started.
std::wstring ProgramFolder() {
    std::wstring Path(MAX_PATH, L'\0');
    DWORD Length = 0;
    while ((Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()))) ==
               Path.size() &&
           Path.size() < 32768) {
        Path.resize(Path.size() * 2);
    }
    Path.resize(Length);
    const std::size_t Slash = Path.find_last_of(L"\\/");
    return Slash == std::wstring::npos ? std::wstring() : Path.substr(0, Slash);
}

} // namespace

namespace WindowSystem {

void CheckThereIsADisplay() {}

String CannotOpenTheDisplay() {
    // The one way it fails: the folder was not unpacked whole.
    const std::wstring PlugIn = ProgramFolder() + L"\\platforms\\qwindows.dll";
    if (GetFileAttributesW(PlugIn.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return "Não foi possível abrir a janela: falta o ficheiro platforms\\qwindows.dll ao lado "
               "do figuras.exe. Desempacote de novo a pasta inteira do Figuras.";
    }
    return "Não foi possível abrir a janela do Figuras.";
}

bool SaysTheDisplayWentAway(const QString&) { return false; }

void EndWhereTheToolkitCannotBeTakenDown() {}

void ReportWithoutAWindow(const String& Message) {
    std::cerr << "figuras: " + Message + '\n' << std::flush;
    MessageBoxW(nullptr, Wide(Message).c_str(), L"Figuras", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

QString ToolkitTranslationsFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

FontStandIns StandInsFor(const String& Family) {
    // "MS Sans Serif" is a bitmap font of a few sizes, which does not scale with the screen's
    // density; "Microsoft Sans Serif" is its outline twin, of the same metrics, on every Windows.
    // Wine has Tahoma of its own; Liberation Sans may be there through the host.
    if (Family == "MS Sans Serif") {
        return {true, {"Microsoft Sans Serif", "Tahoma", "Arial", "Liberation Sans"}, false};
    }
    if (Family == "Courier New") {
        return {true, {"Courier New", "Liberation Mono"}, true};
    }
    return {};
}

} // namespace WindowSystem

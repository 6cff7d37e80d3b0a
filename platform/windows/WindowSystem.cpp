// Windows: a display is always there, but the toolkit's plug-in for it may be missing from the
// folder; the toolkit is taken down as usual; and what cannot be shown in one of the program's
// windows is shown in a message box of the system's own (a program of the graphical subsystem has
// no terminal).
#include "platform/WindowSystem.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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

bool Exists(const std::wstring& Path) {
    return GetFileAttributesW(Path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The toolkit's plug-in for Windows' windows, where the toolkit looks for it: beside the
// program, as it is shipped, or in the toolkit's own folder, as in a build.
bool WindowsPlugInIsThere() {
    const std::wstring InToolkit =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdWString() + L"/platforms/qwindows.dll";
    return Exists(ProgramFolder() + L"\\platforms\\qwindows.dll") || Exists(InToolkit);
}

const char* const NoPlugIn =
    "Não foi possível abrir a janela: falta o ficheiro platforms\\qwindows.dll ao lado do "
    "figuras.exe. Desempacote de novo a pasta inteira do Figuras.";

} // namespace

namespace WindowSystem {

void CheckThereIsADisplay() {
    // Without it the toolkit would stop with a box of its own, in English, then end the process.
    if (GetEnvironmentVariableW(L"QT_QPA_PLATFORM", nullptr, 0) == 0 &&
        GetEnvironmentVariableW(L"QT_PLUGIN_PATH", nullptr, 0) == 0 && !WindowsPlugInIsThere()) {
        throw Exception(NoPlugIn);
    }
}

String CannotOpenTheDisplay() {
    return WindowsPlugInIsThere() ? "Não foi possível abrir a janela do Figuras." : NoPlugIn;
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
        return {{"Microsoft Sans Serif", "Tahoma", "Arial", "Liberation Sans"}, false};
    }
    if (Family == "Courier New") {
        return {{"Courier New", "Liberation Mono"}, true};
    }
    return {};
}

std::vector<String> ReadoutFamilies() {
    // Windows' own Tahoma and Arial have the arrows; Wine's Tahoma has not, and Wine has no other
    // font of its own with them, so under Wine they come from the host's families, Liberation
    // Sans (Arial's metrics) or DejaVu Sans.
    return {"Tahoma", "Arial", "Segoe UI", "Liberation Sans", "DejaVu Sans"};
}

} // namespace WindowSystem

// X11 and Wayland: the display is named by the environment, may go away under the program, and
// what cannot be shown in a window goes to the terminal.
#include "platform/WindowSystem.h"

#include "platform/Exception.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QString>

#include <cstdlib>
#include <iostream>

namespace {

bool IsSet(const char* Variable) {
    const char* Value = std::getenv(Variable);
    return Value != nullptr && *Value != '\0';
}

} // namespace

namespace WindowSystem {

void CheckThereIsADisplay() {
    if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        throw Exception("Não há nenhum ecrã gráfico onde abrir a janela: nem DISPLAY nem "
                        "WAYLAND_DISPLAY estão definidas.");
    }
}

String CannotOpenTheDisplay() {
    return IsSet("DISPLAY") ? "Não foi possível ligar ao ecrã gráfico \"" +
                                  String(std::getenv("DISPLAY")) + "\"."
                            : String("Não foi possível ligar ao ecrã gráfico.");
}

bool SaysTheDisplayWentAway(const QString& Message) {
    return Message.startsWith(QLatin1String("The X11 connection broke")) ||
           Message.startsWith(QLatin1String("The Wayland connection broke")) ||
           Message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void EndWhereTheToolkitCannotBeTakenDown() {
    // Taking the toolkit's Wayland plug-in down can hang for ever: its event thread may be left
    // waiting for a read of the connection that the main thread began and never finishes, while
    // the main thread waits for that thread to end. Nothing of the toolkit needs taking down at
    // exit, so on Wayland the program ends here.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::cout.flush();
        std::cerr.flush();
        std::_Exit(0);
    }
}

void ReportWithoutAWindow(const String& Message) {
    std::cerr << "figuras: " + Message + '\n' << std::flush;
}

QString ToolkitTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

FontStandIns StandInsFor(const String& Family) {
    // The Windows families where they are installed, then families of the same metrics.
    if (Family == "MS Sans Serif") {
        return {{"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans"}, false};
    }
    if (Family == "Courier New") {
        return {{"Courier New", "Liberation Mono"}, true};
    }
    return {};
}

std::vector<String> ReadoutFamilies() {
    // Of Arial's metrics, as the window's font is; then the desktop's usual families.
    return {"Liberation Sans", "Arial", "DejaVu Sans", "Noto Sans"};
}

} // namespace WindowSystem

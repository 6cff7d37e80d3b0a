// The browser: the page is the display, it never goes away under the program, and what cannot be
// shown in a window goes to the page's console. The toolkit's Portuguese texts and the fonts of
// the window are carried in the program, since a page has no system to find them in.
#include "platform/WindowSystem.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>

#include <emscripten/console.h>

#include <cstdlib>
#include <iostream>

namespace {

void LoadTheCarriedFonts() {
    for (const char* File : {":/fonts/LiberationSans-Regular.ttf",
                             ":/fonts/LiberationMono-Regular.ttf"}) {
        if (QFontDatabase::addApplicationFont(QLatin1String(File)) < 0) {
            WindowSystem::ReportWithoutAWindow(
                "Não foi possível carregar o tipo de letra " + String(File) + ".");
        }
    }
}

} // namespace

namespace WindowSystem {

void CheckThereIsADisplay() {}

String CannotOpenTheDisplay() { return "Não foi possível mostrar a janela nesta página."; }

bool SaysTheDisplayWentAway(const QString&) { return false; }

void PassOnToolkitMessage(QtMessageHandler, QtMsgType Type, const QMessageLogContext&,
                          const QString& Message) {
    const QByteArray Line = Message.toUtf8();
    switch (Type) {
    case QtDebugMsg:
    case QtInfoMsg:
        emscripten_console_log(Line.constData());
        break;
    case QtWarningMsg:
        emscripten_console_warn(Line.constData());
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        emscripten_console_error(Line.constData());
        break;
    }
}

void EndWhereTheToolkitCannotBeTakenDown() {}

void ReportWithoutAWindow(const String& Message) {
    std::cerr << "figuras: " + Message + '\n' << std::flush;
}

QString ToolkitTranslationsFolder() { return QStringLiteral(":/translations"); }

int WheelNotch(int Delta) {
    // A browser's notch is some 100 pixels (Chromium, coalesced turns counting each), or three
    // lines (Firefox, said to the toolkit as 36); a touchpad's small moves add up to a notch.
    const int Turn = std::abs(Delta);
    if (Turn >= 100) {
        return 100;
    }
    return Turn >= 36 ? Turn : 100;
}

FontStandIns StandInsFor(const String& Family) {
    // The families of the metrics the window is laid out for, carried in the program.
    static const bool Loaded = (LoadTheCarriedFonts(), true);
    static_cast<void>(Loaded);
    if (Family == "MS Sans Serif") {
        return {{"Liberation Sans"}, false};
    }
    if (Family == "Courier New") {
        return {{"Liberation Mono"}, true};
    }
    return {};
}

} // namespace WindowSystem

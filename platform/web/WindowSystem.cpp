// The browser: the page is the display, it never goes away under the program, and what cannot be
// shown in a window goes to the page's console. The toolkit's Portuguese texts and the fonts of
// the window are carried in the program, since a page has no system to find them in.
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFontDatabase>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <emscripten/console.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

// Once, before the first family is asked for.
void LoadTheCarriedFonts() {
    static bool Loaded = false;
    if (Loaded) {
        return;
    }
    Loaded = true;
    for (const char* File : {":/fonts/LiberationSans-Regular.ttf",
                             ":/fonts/LiberationMono-Regular.ttf"}) {
        if (QFontDatabase::addApplicationFont(QLatin1String(File)) < 0) {
            WindowSystem::ReportWithoutAWindow(
                "Não foi possível carregar o tipo de letra " + String(File) + ".");
        }
    }
}

// Ends the program, for the page, once none of its windows shows any more (its window was
// closed), as the toolkit's loop ends it on a desktop.
class EndsWithTheLastWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Hide && Watched->isWidgetType() &&
            static_cast<QWidget*>(Watched)->isWindow()) {
            QTimer::singleShot(0, this, [] {
                const QWidgetList Windows = QApplication::topLevelWidgets();
                if (std::none_of(Windows.begin(), Windows.end(),
                                 [](const QWidget* Window) { return Window->isVisible(); })) {
                    // The page is told, as when a program exits; the toolkit stays, idle, with
                    // nothing of it taken down under the events the browser may still bring.
                    EM_ASM(if (Module["onExit"]) Module["onExit"](0));
                }
            });
        }
        return false;
    }
};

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

bool RunMessageLoop() {
    // The page's script must return to the browser, which then brings the toolkit its events; the
    // toolkit's own loop would hold the program's stack in a state no later call can rely on.
    // Without that loop the toolkit does not end the program with its last window: this does.
    qApp->installEventFilter(new EndsWithTheLastWindow(qApp));
    return false;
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
    LoadTheCarriedFonts();
    if (Family == "MS Sans Serif") {
        return {{"Liberation Sans"}, false};
    }
    if (Family == "Courier New") {
        return {{"Liberation Mono"}, true};
    }
    return {};
}

std::vector<String> ReadoutFamilies() {
    // The window's family, carried in the program, has them all.
    LoadTheCarriedFonts();
    return {"Liberation Sans"};
}

} // namespace WindowSystem

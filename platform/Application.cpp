#include "platform/Application.h"

#include "platform/Canvas.h"
#include "platform/Excerpt.h"
#include "platform/FixedDialog.h"
#include "platform/WindowSystem.h"

#include "IconPixels.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTranslator>

#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// While the toolkit starts, its messages are held back. When it cannot reach the display it was
// given (a server that is gone or refuses), it ends the process from inside its start; this is
// the last place to tell the person why, in a line of their language.
QtMessageHandler ToolkitMessages = nullptr;
std::vector<std::pair<QtMsgType, QString>> HeldBack;

void WhileStarting(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
    if (Type == QtFatalMsg) {
        WindowSystem::ReportWithoutAWindow(WindowSystem::CannotOpenTheDisplay());
        std::_Exit(1);
    }
    HeldBack.emplace_back(Type, Message);
}

// Once it runs, the toolkit's messages pass through, but for the one that says the display has
// gone away (the X server ended, as at a logout, or the compositor did), after which the toolkit
// ends the process. Nothing is lost that the program could keep: it says so in a line of its own
// and ends with the same exit code, touching nothing of the toolkit on the way out.
void WhileRunning(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (WindowSystem::SaysTheDisplayWentAway(Message)) {
        // The toolkit's event thread may see it at the same moment: one line, from one thread.
        static std::mutex Ending;
        Ending.lock();
        WindowSystem::ReportWithoutAWindow(
            "Perdeu-se a ligação ao ecrã gráfico; o Figuras termina.");
        std::_Exit(1);
    }
    WindowSystem::PassOnToolkitMessage(ToolkitMessages, Type, Context, Message);
}

// The toolkit's own texts, such as a field's context menu, in the program's language: European
// Portuguese where the toolkit has it, Brazilian Portuguese for the rest. Without the toolkit's
// translations installed, those texts stay in English and nothing else changes.
void SpeakPortuguese() {
    QCoreApplication* Toolkit = QCoreApplication::instance();
    const QString Loaded = QStringLiteral("figuras-portugues");
    if (Toolkit->findChild<QTranslator*>(Loaded, Qt::FindDirectChildrenOnly)) {
        return;
    }
    const QString Folder = WindowSystem::ToolkitTranslationsFolder();
    // The catalogue installed last is asked first.
    for (const char* Catalogue : {"qtbase_pt_BR", "qt_pt_PT"}) {
        auto* Translator = new QTranslator(Toolkit);
        Translator->setObjectName(Loaded);
        if (!Translator->load(QLatin1String(Catalogue), Folder) ||
            !QCoreApplication::installTranslator(Translator)) {
            delete Translator;
        }
    }
}

// The program's icon, drawn from its artwork at the sizes window managers show; every window
// carries it. On Wayland the compositor finds it from the desktop entry.
void ShowTheIcon() {
    QIcon Icon;
    for (const IconImage& Image : IconImages) {
        Icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(Image.Pixels),
                                                 Image.Size, Image.Size, QImage::Format_ARGB32)));
    }
    QApplication::setWindowIcon(Icon);
}

void JoinTheDesktop() {
    // The desktop entry's name, so that the desktop shows its name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(FIGURAS_APP_ID));
    ShowTheIcon();
    SpeakPortuguese();
}

// The error report, a screenful at most whatever the message: its first 30 lines, each of at
// most 200 characters; where that is still wider than the screen it shows on, the lines too wide
// lose their ends, and where lines that wrap make it taller, it shows fewer of them; a last line
// "…" when lines were left out. So its button is always within reach.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const String& Message, QWidget* Parent)
        : QMessageBox(QMessageBox::Critical, QStringLiteral("Figuras"), QString(), QMessageBox::Ok,
                      Parent) {
        const LinesExcerpt Excerpt = ExcerptLines(Message, 30, 200);
        for (const String& Line : Excerpt.Lines) {
            Lines_ << QString::fromStdString(Line);
        }
        More_ = Excerpt.More;
        setTextFormat(Qt::PlainText);
        ShowLines(Lines_.size());
    }

protected:
    void showEvent(QShowEvent* Event) override {
        // The box takes its size as it shows.
        QMessageBox::showEvent(Event);
        const QScreen* Screen = screen();
        if (Screen == nullptr) {
            return;
        }
        // What is left once the window's frame and title have taken their share, at most.
        const QSize Room = Screen->availableGeometry().size() - QSize(16, 64);
        bool Changed = false;
        if (width() > Room.width()) {
            // Half the screen for the text, the rest for the icon and the margins.
            const int Widest = Room.width() / 2;
            for (QString& Line : Lines_) {
                Line = fontMetrics().elidedText(Line, Qt::ElideRight, Widest);
            }
            ShowLines(Lines_.size());
            Changed = true;
        }
        qsizetype Shown = Lines_.size();
        while (height() > Room.height() && Shown > 0) {
            ShowLines(--Shown);
            Changed = true;
        }
        if (Changed) {
            adjustPosition(parentWidget());
        }
    }

private:
    void ShowLines(qsizetype Count) {
        QStringList Shown = Lines_.mid(0, Count);
        if (Count < Lines_.size() || More_) {
            Shown << QStringLiteral("…");
        }
        setText(Shown.join(QLatin1Char('\n')));
    }

    QStringList Lines_;
    bool More_ = false;
};

} // namespace

// The application object is never destroyed as the process ends: a display that goes away ends
// it from inside the message loop, when nothing of the toolkit may be touched any more. The forms
// and the toolkit end inside main, when Run returns.
TApplication* Application = new TApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() {
    DestroyForms();
    Toolkit_.reset();
}

void TApplication::Initialize() {
    if (QApplication::instance()) {
        JoinTheDesktop();
        return;
    }
    WindowSystem::CheckThereIsADisplay();
    static int ArgumentCount = 1;
    static char ProgramName[] = "figuras";
    static char* Arguments[] = {ProgramName, nullptr};
    ToolkitMessages = qInstallMessageHandler(WhileStarting);
    Toolkit_ = std::make_unique<QApplication>(ArgumentCount, Arguments);
    qInstallMessageHandler(WhileRunning);
    for (const auto& [Type, Message] : HeldBack) {
        WhileRunning(Type, QMessageLogContext(), Message);
    }
    HeldBack.clear();
    JoinTheDesktop();
}

void TApplication::RequireInitialized() const {
    if (!QApplication::instance()) {
        throw Exception("A aplicação tem de ser inicializada antes de criar janelas.");
    }
}

void TApplication::AddForm(std::unique_ptr<TForm> Form, std::function<void()> Forget) {
    Forms_.push_back({std::move(Form), std::move(Forget)});
}

void TApplication::DestroyForms() {
    while (!Forms_.empty()) {
        OwnedForm Last = std::move(Forms_.back());
        Forms_.pop_back();
        Last.Forget();
        Last.Form.reset();
    }
}

void TApplication::Run() {
    if (Forms_.empty() || !QApplication::instance()) {
        return;
    }
    Forms_.front().Form->Show();
    if (!WindowSystem::RunMessageLoop()) {
        return; // the forms live on, in the page
    }
    DestroyForms();
    WindowSystem::EndWhereTheToolkitCannotBeTakenDown();
    Toolkit_.reset();
}

void TApplication::ShowException(const Exception& E) {
    if (!QApplication::instance()) {
        WindowSystem::ReportWithoutAWindow(E.Message);
        return;
    }
    auto Box = std::make_unique<ErrorBox>(E.Message, QApplication::activeWindow());
    KeepAsFixedDialog(Box.get());
    // The report stays until it is dismissed.
    RunModal(std::move(Box));
}

void TApplication::HandleException(TObject* Sender, const Exception& E) {
    if (OnException) {
        OnException(Sender, E);
    } else {
        ShowException(E);
    }
}

void CallEventHandler(const TNotifyEvent& Handler, TObject* Sender) {
    // Whatever the person did, the picture is shown as it is before anything else happens.
    try {
        TCanvas::EventBegins();
    } catch (const std::exception& E) {
        WindowSystem::ReportWithoutAWindow(E.what());
    }
    if (!Handler) {
        return;
    }
    // An error is seen over the picture as the handler left it, and the picture is shown once
    // per event, when the handler ends.
    const auto Report = [Sender](const Exception& E) {
        TCanvas::ReportChanges();
        Application->HandleException(Sender, E);
    };
    // Nothing may leave a handler into the toolkit, which is not built to carry exceptions.
    try {
        try {
            Handler(Sender);
        } catch (const Exception& E) {
            Report(E);
        } catch (const std::exception& E) {
            Report(Exception(E.what()));
        } catch (...) {
            Report(Exception("Ocorreu um erro inesperado."));
        }
        TCanvas::ReportChanges();
    } catch (const std::exception& E) {
        WindowSystem::ReportWithoutAWindow(E.what());
    } catch (...) {
        WindowSystem::ReportWithoutAWindow("Ocorreu um erro inesperado ao mostrar um erro.");
    }
}

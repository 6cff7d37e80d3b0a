#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

namespace {

TApplication TheApplication;

// Where no window can show the error, the terminal does.
void PrintError(const String& Message) { std::cerr << "figuras: " << Message << '\n'; }

} // namespace

TApplication* Application = &TheApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() {
    DestroyForms();
    Toolkit_.reset();
}

void TApplication::Initialize() {
    if (QApplication::instance()) {
        return;
    }
    static int ArgumentCount = 1;
    static char ProgramName[] = "figuras";
    static char* Arguments[] = {ProgramName, nullptr};
    Toolkit_ = std::make_unique<QApplication>(ArgumentCount, Arguments);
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
    QApplication::exec();
    DestroyForms();
    Toolkit_.reset();
}

void TApplication::ShowException(const Exception& E) {
    if (!QApplication::instance()) {
        PrintError(E.Message);
        return;
    }
    QMessageBox Box(QMessageBox::Critical, QStringLiteral("Figuras"),
                    QString::fromStdString(E.Message), QMessageBox::Ok,
                    QApplication::activeWindow());
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

void TApplication::HandleException(TObject* Sender, const Exception& E) {
    if (OnException) {
        OnException(Sender, E);
    } else {
        ShowException(E);
    }
}

void CallEventHandler(const TNotifyEvent& Handler, TObject* Sender) {
    if (!Handler) {
        return;
    }
    // Nothing may leave a handler into the toolkit, which is not built to carry exceptions.
    try {
        try {
            Handler(Sender);
        } catch (const Exception& E) {
            Application->HandleException(Sender, E);
        } catch (const std::exception& E) {
            Application->HandleException(Sender, Exception(E.what()));
        } catch (...) {
            Application->HandleException(Sender, Exception("Ocorreu um erro inesperado."));
        }
    } catch (const std::exception& E) {
        PrintError(E.what());
    } catch (...) {
        PrintError("Ocorreu um erro inesperado ao mostrar um erro.");
    }
}

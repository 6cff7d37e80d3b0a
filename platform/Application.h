#pragma once

#include "platform/Control.h"
#include "platform/Exception.h"
#include "platform/Form.h"

#include <functional>
#include <memory>
#include <vector>

class QApplication;

using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;

// The running program: its toolkit, its forms and its report of errors that escape a handler.
class TApplication : public TObject {
public:
    TApplication();
    ~TApplication() override;

    // Brings up the toolkit, without the command line (the program reads none), with its own
    // texts in Portuguese and the program's desktop entry named. Where a toolkit is already
    // running (as under a test), that one is used.
    void Initialize();

    // Makes a form, stores it in Reference and keeps it; the first one made is the main form.
    template <class TFormClass> void CreateForm(TFormClass*& Reference) {
        RequireInitialized();
        auto Form = std::make_unique<TFormClass>();
        Reference = Form.get();
        AddForm(std::move(Form), [&Reference] { Reference = nullptr; });
    }

    // Shows the main form and runs the message loop until it is closed; then the forms are
    // destroyed.
    void Run();

    // A modal message box with the error's text, shown as plain text, a screenful of it at most.
    void ShowException(const Exception& E);
    // What the event boundary calls: OnException when set, otherwise ShowException.
    void HandleException(TObject* Sender, const Exception& E);

    TExceptionEvent OnException;

private:
    void RequireInitialized() const;
    void AddForm(std::unique_ptr<TForm> Form, std::function<void()> Forget);
    void DestroyForms();

    struct OwnedForm {
        std::unique_ptr<TForm> Form;
        std::function<void()> Forget;
    };
    std::vector<OwnedForm> Forms_;
    std::unique_ptr<QApplication> Toolkit_;
};

extern TApplication* Application;

// The boundary around every event handler: an error that leaves the handler is reported through
// Application->HandleException and the program goes on.
void CallEventHandler(const TNotifyEvent& Handler, TObject* Sender);

/*
 * Opens the program's window for a test and redirects the application's exception handler into a
 * list.
 */
#include "support/ShownWindow.h"

#include <QTest>

std::unique_ptr<TForm1> ShowNewWindow() {
    auto Form = std::make_unique<TForm1>();
    Form->Show();
    if (!QTest::qWaitForWindowExposed(Form->Handle())) {
        return nullptr;
    }
    return Form;
}

CollectedErrors::CollectedErrors() {
    Application->OnException = [this](TObject*, const Exception& E) {
        Messages << QString::fromStdString(E.Message);
    };
}

// The handler holds a pointer to this object, so it must not stay installed after it.
CollectedErrors::~CollectedErrors() { Application->OnException = nullptr; }

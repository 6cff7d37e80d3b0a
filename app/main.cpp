#include "window/Form1.h"

// The program reads no command line. An error that stops it from starting is shown, and the exit
// code then says it did not run.
int main() {
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& E) {
        Application->ShowException(E);
        return 1;
    }
    return 0;
}

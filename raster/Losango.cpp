#include "window/Form1.h"

// Not drawn yet: the figure passes the same checks and writes a notice instead, on a row of its
// own, so that notices of different figures stand one below another. This file is where the
// figure's own routine goes (see docs/exercicio.md).
void TForm1::DesenhaLosango(int, int, int, int) {
    AplicaEstilo();
    Image1->Canvas->TextOut(230, 150, "Não Implementado!!!...");
}

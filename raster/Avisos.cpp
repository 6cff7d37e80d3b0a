#include "window/Form1.h"

// The figures not drawn yet pass the same checks and write a notice instead, each on its own
// row, 20 rows further down per figure index, so notices stand one below another.

void TForm1::EscreveAviso(int Linha) {
    AplicaEstilo();
    Image1->Canvas->TextOut(230, Linha, "Não Implementado!!!...");
}

void TForm1::DesenhaTriangulo(int, int, int, int) { EscreveAviso(130); }

void TForm1::DesenhaLosango(int, int, int, int) { EscreveAviso(150); }

void TForm1::DesenhaTrapezio(int, int, int, int, int) { EscreveAviso(190); }

void TForm1::DesenhaDivisa(int, int, int, int, int) { EscreveAviso(210); }

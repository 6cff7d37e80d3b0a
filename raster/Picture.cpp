/*
 * Clears the picture and sets the straight runs of pixels that outlines are built from, each
 * announced to the canvas with BeginSide before its first pixel.
 */
#include "window/Form1.h"

void TForm1::LimpaImagem() {
    Image1->Canvas->FillRect(TRect(0, 0, Image1->GetWidth(), Image1->GetHeight()));
}

void TForm1::BitBtn1Click(TObject*) { LimpaImagem(); }

void TForm1::AplicaEstilo() {
    // While the button is checked nothing is cleared, so a new figure lands over the earlier ones.
    if (!RadioButton1->GetChecked()) {
        LimpaImagem();
    }
}

// A run sets its first pixel before testing its end, so it always sets at least one.
void TForm1::SegmentoHorizontal(std::uint16_t XInicio, std::uint16_t XFim, std::uint16_t Linha,
                                TColor Cor, const char* Nome) {
    TCanvas* Tela = Image1->Canvas;
    Tela->BeginSide({XInicio, Linha, XFim, Linha}, Nome);
    std::uint16_t X = XInicio;
    do {
        Tela->SetPixel(X, Linha, Cor);
        ++X;
    } while (X <= XFim);
}

void TForm1::SegmentoVertical(std::uint16_t Coluna, std::uint16_t LinhaTopo,
                              std::uint16_t LinhaBase, TColor Cor, const char* Nome) {
    TCanvas* Tela = Image1->Canvas;
    Tela->BeginSide({Coluna, LinhaTopo, Coluna, LinhaBase}, Nome);
    std::uint16_t Linha = LinhaTopo;
    // Rows grow downwards and both ends are set: 10 to 12 gives rows 10, 11 and 12.
    do {
        Tela->SetPixel(Coluna, Linha, Cor);
        ++Linha;
    } while (Linha <= LinhaBase);
}

#include "window/Form1.h"

// Point 1 is the lower-left corner, point 2 the upper-right one. The outline is red; the two
// given points are marked in black over it.
void TForm1::DesenhaRectangulo(int X1, int Y1, int X2, int Y2) {
    const auto Esquerda = static_cast<std::uint16_t>(X1);
    const auto Direita = static_cast<std::uint16_t>(X2);
    const std::uint16_t LinhaBase = LinhaDispositivo(static_cast<std::uint16_t>(Y1));
    const std::uint16_t LinhaTopo = LinhaDispositivo(static_cast<std::uint16_t>(Y2));

    SegmentoHorizontal(Esquerda, Direita, LinhaBase, clRed, "base");
    SegmentoHorizontal(Esquerda, Direita, LinhaTopo, clRed, "topo");
    SegmentoVertical(Esquerda, LinhaTopo, LinhaBase, clRed, "lado esquerdo");
    SegmentoVertical(Direita, LinhaTopo, LinhaBase, clRed, "lado direito");

    // Each mark is a side of one pixel.
    TCanvas* Tela = Image1->Canvas;
    Tela->BeginSide({Esquerda, LinhaBase, Esquerda, LinhaBase}, "ponto 1");
    Tela->SetPixel(Esquerda, LinhaBase, clBlack);
    Tela->BeginSide({Direita, LinhaTopo, Direita, LinhaTopo}, "ponto 2");
    Tela->SetPixel(Direita, LinhaTopo, clBlack);
}

#include "window/Form1.h"

// Point 1 is the lower-left corner, point 2 the upper-right one, and point 3, on the row of
// point 2, the upper-left one. The lower-right corner (X4, Y1) makes the bottom as long as the
// top; both slanted sides lean right with the same extents, so they are one pattern of pixels,
// shifted.
void TForm1::DesenhaParalelogramo(int X1, int Y1, int X2, int Y2, int X3) {
    const auto Esquerda = static_cast<std::uint16_t>(X1);
    const auto Direita = static_cast<std::uint16_t>(X2);
    const auto Canto = static_cast<std::uint16_t>(X3);
    const auto X4 = static_cast<std::uint16_t>(Esquerda + Direita - Canto);
    const std::uint16_t LinhaBase = LinhaDispositivo(static_cast<std::uint16_t>(Y1));
    const std::uint16_t LinhaTopo = LinhaDispositivo(static_cast<std::uint16_t>(Y2));
    const auto Dx = static_cast<std::uint16_t>(Canto - Esquerda);
    const auto Dy = static_cast<std::uint16_t>(LinhaBase - LinhaTopo);

    SegmentoHorizontal(Esquerda, X4, LinhaBase, clBlue, "base");
    SegmentoHorizontal(Canto, Direita, LinhaTopo, clBlue, "topo");
    LadoInclinado(Esquerda, LinhaBase, Canto, LinhaTopo, Dx, Dy, clBlue, "lado esquerdo");
    LadoInclinado(X4, LinhaBase, Direita, LinhaTopo, Dx, Dy, clBlue, "lado direito");
}

// Midpoint (Bresenham) line climbing from (X, Linha) up and to the right, on 16-bit integers with
// additions and comparisons only. The longer extent drives; a decision value of exactly 0 keeps
// the minor coordinate. A row-driven side stops one row below the top, which the top run owns.
void TForm1::LadoInclinado(std::uint16_t X, std::uint16_t Linha, std::uint16_t XFim,
                           std::uint16_t LinhaTopo, std::uint16_t Dx, std::uint16_t Dy, TColor Cor,
                           const char* Nome) {
    TCanvas* Tela = Image1->Canvas;
    // Its ideal segment runs to the top corner, even where the top run owns that pixel.
    Tela->BeginSide({X, Linha, XFim, LinhaTopo}, Nome);
    if (Dx > Dy) {
        const auto Fica = static_cast<std::int16_t>(Dy + Dy);
        const auto Sobe = static_cast<std::int16_t>(Fica - Dx - Dx);
        auto P = static_cast<std::int16_t>(Fica - Dx);
        do {
            Tela->SetPixel(X, Linha, Cor);
            if (P <= 0) {
                P = static_cast<std::int16_t>(P + Fica);
            } else {
                P = static_cast<std::int16_t>(P + Sobe);
                --Linha;
            }
            ++X;
        } while (X <= XFim);
    } else {
        const auto Fica = static_cast<std::int16_t>(Dx + Dx);
        const auto Avanca = static_cast<std::int16_t>(Fica - Dy - Dy);
        auto P = static_cast<std::int16_t>(Fica - Dy);
        do {
            Tela->SetPixel(X, Linha, Cor);
            if (P <= 0) {
                P = static_cast<std::int16_t>(P + Fica);
            } else {
                P = static_cast<std::int16_t>(P + Avanca);
                ++X;
            }
            --Linha;
        } while (Linha > LinhaTopo);
    }
}

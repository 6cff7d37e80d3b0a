#!/usr/bin/env bash
# Writes a student's folder of a kind, each of the four figures a file of its own as a student
# hands it in (one file, nothing else included but the window's header):
#   certo      every figure right, drawn by the midpoint rule
#   falhas     the triangle's slanted sides truncated instead of rounded, the others right
#   as-vezes   the rhombus not drawn where point 1 is at X 0, the others right
#   nao-compila  the chevron with a missing semicolon, the others right
#   falha      the rhombus dereferences a null pointer, the others right
#   sem-fim    the trapezoid loops for ever without a pixel, the others right
# Usage: aluno.sh KIND FOLDER
set -euo pipefail
kind=$1 folder=$2
here=$(dirname "$0")
mkdir -p "$folder"

figure() { # name, signature, body
    { cat "$here/Lado.inc"; printf '\nvoid TForm1::Desenha%s(%s) {\n    TCanvas& Tela = *Image1->Canvas;\n%s\n}\n' "$1" "$2" "$3"; } >"$folder/$1.cpp"
}
four='int X1, int Y1, int X2, int Y2'
five='int X1, int Y1, int X2, int Y2, int X3'

triangle='    const int M = (X1 + X2) / 2;
    Lado(Tela, X1, Y1, X2, Y1, "base");
    Lado(Tela, X1, Y1, M, Y2, "lado esquerdo");
    Lado(Tela, X2, Y1, M, Y2, "lado direito");'
if [ "$kind" = falhas ]; then
    # Truncated: each slanted side's columns rounded down, its rows one a step.
    triangle='    const int M = (X1 + X2) / 2;
    Lado(Tela, X1, Y1, X2, Y1, "base");
    for (const int Fim : {X1, X2}) {
        Tela.BeginSide({Fim, 479 - Y1, M, 479 - Y2}, Fim == X1 ? "lado esquerdo" : "lado direito");
        for (int Y = Y1; Y <= Y2; ++Y) {
            Tela.SetPixel(Fim + (M - Fim) * (Y - Y1) / (Y2 - Y1), 479 - Y, clBlack);
        }
    }'
fi
rhombus='    const int MX = (X1 + X2) / 2, MY = (Y1 + Y2) / 2;
    Lado(Tela, MX, Y1, X2, MY, "lado inferior direito");
    Lado(Tela, X2, MY, MX, Y2, "lado superior direito");
    Lado(Tela, MX, Y2, X1, MY, "lado superior esquerdo");
    Lado(Tela, X1, MY, MX, Y1, "lado inferior esquerdo");'
if [ "$kind" = as-vezes ]; then
    rhombus="    if (X1 == 0) {
        return;
    }
$rhombus"
fi
if [ "$kind" = falha ]; then
    rhombus='    int* Nada = nullptr;
    Lado(Tela, X1, Y1, X2 + *Nada, Y2, "lado inferior direito");'
fi
trapezoid='    const int Espelho = X1 + X2 - X3;
    Lado(Tela, X1, Y1, X2, Y1, "base");
    Lado(Tela, Espelho, Y2, X3, Y2, "topo");
    Lado(Tela, X1, Y1, Espelho, Y2, "lado esquerdo");
    Lado(Tela, X2, Y1, X3, Y2, "lado direito");'
if [ "$kind" = sem-fim ]; then
    trapezoid='    (void)Tela;
    for (volatile int Passo = X1; Passo != X2 + Y1 + Y2 + X3 + 1000000; Passo = Passo + 0) {
    }'
fi
chevron='    const int MY = (Y1 + Y2) / 2, Espelho = X1 + X2 - X3;
    Lado(Tela, X1, Y2, X3, Y2, "topo");
    Lado(Tela, X1, Y1, X3, Y1, "base");
    Lado(Tela, X2, MY, X3, Y2, "ponta de cima");
    Lado(Tela, X2, MY, X3, Y1, "ponta de baixo");
    Lado(Tela, Espelho, MY, X1, Y2, "reentrância de cima");
    Lado(Tela, Espelho, MY, X1, Y1, "reentrância de baixo");'
if [ "$kind" = nao-compila ]; then
    chevron='    Lado(Tela, X1, Y2, X3, Y2, "topo")
    (void)X2; (void)Y1;'
fi

figure Triangulo "$four" "$triangle"
figure Losango "$four" "$rhombus"
figure Trapezio "$five" "$trapezoid"
figure Divisa "$five" "$chevron"

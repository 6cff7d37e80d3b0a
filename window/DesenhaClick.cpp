#include "window/Form1.h"

#include "platform/StrToInt.h"

namespace {

// Only a field with no text at all takes its default; a field of blanks is left to the checks.
void PreencheSeVazio(TEdit* Campo, const char* Padrao) {
    if (Campo->GetText().length() == 0) {
        Campo->SetText(Padrao);
    }
}

} // namespace

// Turns the fields into one drawing of the chosen figure, or into the error message. A text that
// is not a number stops the command where it is and reaches the application's error report; the
// message label then keeps what it showed.
void TForm1::DesenhaClick(TObject*) {
    bool Sucesso = false;

    PreencheSeVazio(EdX1, "10");
    PreencheSeVazio(EdY1, "20");
    PreencheSeVazio(EdX2, "100");
    PreencheSeVazio(EdY2, "200");
    PreencheSeVazio(EdX3, "50");

    // Under "Apaga Imagem" the picture is cleared even when the points are then rejected.
    AplicaEstilo();

    // A value is read from its field each time it is needed, and only then: the checks stop at
    // the first that fails, so a field after it is never converted.
    const auto X1 = [this] { return StrToInt(EdX1->GetText()); };
    const auto Y1 = [this] { return StrToInt(EdY1->GetText()); };
    const auto X2 = [this] { return StrToInt(EdX2->GetText()); };
    const auto Y2 = [this] { return StrToInt(EdY2->GetText()); };
    const auto X3 = [this] { return StrToInt(EdX3->GetText()); };

    // The lower bounds of X2 and Y2 are each figure's smallest extent; X3 lies strictly between
    // the columns of points 1 and 2 (for the trapezoid, strictly right of their middle). The
    // picture is told which figure it draws from which points, for the check of its outline.
    switch (Figura->GetItemIndex()) {
    case 0:
        if (EstaEntre(X1(), 0, 638) && EstaEntre(Y1(), 0, 478) && EstaEntre(X2(), X1() + 1, 639) &&
            EstaEntre(Y2(), Y1() + 1, 479)) {
            Image1->Canvas->DrawsFigure(0, {X1(), Y1(), X2(), Y2()});
            DesenhaRectangulo(X1(), Y1(), X2(), Y2());
            Mensagem->SetText("Figura \nDesenhada");
            Sucesso = true;
        }
        break;
    case 1:
        if (EstaEntre(X1(), 0, 638) && EstaEntre(Y1(), 0, 477) && EstaEntre(X2(), X1() + 1, 639) &&
            EstaEntre(Y2(), Y1() + 2, 479)) {
            Image1->Canvas->DrawsFigure(1, {X1(), Y1(), X2(), Y2()});
            DesenhaTriangulo(X1(), Y1(), X2(), Y2());
            Mensagem->SetText("Figura Desenhada");
            Sucesso = true;
        }
        break;
    case 2:
        if (EstaEntre(X1(), 0, 637) && EstaEntre(Y1(), 0, 477) && EstaEntre(X2(), X1() + 2, 639) &&
            EstaEntre(Y2(), Y1() + 2, 479)) {
            Image1->Canvas->DrawsFigure(2, {X1(), Y1(), X2(), Y2()});
            DesenhaLosango(X1(), Y1(), X2(), Y2());
            Mensagem->SetText("Figura Desenhada");
            Sucesso = true;
        }
        break;
    case 3:
        if (EstaEntre(X1(), 0, 637) && EstaEntre(Y1(), 0, 478) && EstaEntre(X2(), X1() + 2, 639) &&
            EstaEntre(Y2(), Y1() + 1, 479) && EstaEntre(X3(), X1() + 1, X2() - 1)) {
            Image1->Canvas->DrawsFigure(3, {X1(), Y1(), X2(), Y2(), X3()});
            DesenhaParalelogramo(X1(), Y1(), X2(), Y2(), X3());
            Mensagem->SetText("Figura Desenhada");
            Sucesso = true;
        }
        break;
    case 4:
        if (EstaEntre(X1(), 0, 636) && EstaEntre(Y1(), 0, 478) && EstaEntre(X2(), X1() + 3, 639) &&
            EstaEntre(Y2(), Y1() + 1, 479) && EstaEntre(X3(), (X1() + X2()) / 2 + 1, X2() - 1)) {
            Image1->Canvas->DrawsFigure(4, {X1(), Y1(), X2(), Y2(), X3()});
            DesenhaTrapezio(X1(), Y1(), X2(), Y2(), X3());
            Mensagem->SetText("Figura Desenhada");
            Sucesso = true;
        }
        break;
    case 5:
        if (EstaEntre(X1(), 0, 637) && EstaEntre(Y1(), 0, 477) && EstaEntre(X2(), X1() + 2, 639) &&
            EstaEntre(Y2(), Y1() + 2, 479) && EstaEntre(X3(), X1() + 1, X2() - 1)) {
            Image1->Canvas->DrawsFigure(5, {X1(), Y1(), X2(), Y2(), X3()});
            DesenhaDivisa(X1(), Y1(), X2(), Y2(), X3());
            Mensagem->SetText("Figura Desenhada");
            Sucesso = true;
        }
        break;
    default: // no figure chosen
        break;
    }

    if (!Sucesso) {
        Mensagem->SetText("Erro na definição\ndos pontos da figura");
    }
}

#include "window/Form1.h"

#include "window/Diagramas.h"

// Shows where the chosen figure's points lie, and the third point's field only for the figures
// that take one. Both are set every time; the picture and the fields are left as they are.
void TForm1::FiguraChange(TObject*) {
    switch (Figura->GetItemIndex()) {
    case 0:
        Mensagem->SetText(DiagramaRectangulo);
        GroupBox3->SetVisible(false);
        break;
    case 1:
        Mensagem->SetText(DiagramaTriangulo);
        GroupBox3->SetVisible(false);
        break;
    case 2:
        Mensagem->SetText(DiagramaLosango);
        GroupBox3->SetVisible(false);
        break;
    case 3:
        Mensagem->SetText(DiagramaParalelogramo);
        GroupBox3->SetVisible(true);
        break;
    case 4:
        Mensagem->SetText(DiagramaTrapezio);
        GroupBox3->SetVisible(true);
        break;
    case 5:
        Mensagem->SetText(DiagramaDivisa);
        GroupBox3->SetVisible(true);
        break;
    default: // the typed text names no figure
        Mensagem->SetText("");
        GroupBox3->SetVisible(false);
        break;
    }
}

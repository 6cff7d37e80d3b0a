#include "window/Form1.h"

#include "window/Diagramas.h"

#include <initializer_list>

TForm1* Form1 = nullptr;

namespace {

// One control of the layout: its place and size in its parent, and its caption if it has one.
template <class TControlClass>
TControlClass* Place(TControlClass* Control, int Left, int Top, int Width, int Height,
                     const String& Caption = {}) {
    Control->SetBounds(Left, Top, Width, Height);
    if (!Caption.empty()) {
        Control->SetText(Caption);
    }
    return Control;
}

// The clear button's glyph: a red cross beside its greyed form, 18 x 18 each, on an olive
// background that the button shows transparent.
void DesenhaGlifoApaga(TCanvas& Glifo) {
    Glifo.Brush.Color = clOlive;
    Glifo.FillRect(TRect(0, 0, Glifo.Width(), Glifo.Height()));
    const auto Cruz = [&Glifo](int Esquerda, int Deslocamento, TColor Cor) {
        for (int I = 0; I < 12; ++I) {
            const int Linha = 3 + I + Deslocamento;
            for (int Espessura = 0; Espessura < 2; ++Espessura) {
                Glifo.SetPixel(Esquerda + 3 + I + Espessura + Deslocamento, Linha, Cor);
                Glifo.SetPixel(Esquerda + 13 - I + Espessura + Deslocamento, Linha, Cor);
            }
        }
    };
    Cruz(0, 0, clRed);
    Cruz(18, 1, clWhite); // the greyed form is engraved: a light edge under a grey cross
    Cruz(18, 0, clGray);
}

} // namespace

TForm1::TForm1() {
    SetText("Figuras");
    SetPosition(106, 145);
    SetClientSize(876, 493);
    SetFont("MS Sans Serif", 11);

    Image1 = Place(new TImage(this), 228, 6, 640, 480);
    Image1->SetStretch(true);
    Image1->SetAccessibleName("Imagem");
    Image1->SetAccessibleDescription("A imagem de 640 × 480 pixels onde os contornos das figuras "
                                     "são desenhados, pixel a pixel.");
    Panel1 = Place(new TPanel(this), 6, 6, 214, 481);

    Desenha = Place(new TBitBtn(Panel1), 72, 448, 81, 25, "Desenha");
    Desenha->SetDefault(true);
    Desenha->OnClick = [this](TObject* Sender) { DesenhaClick(Sender); };

    Figura = Place(new TComboBox(Panel1), 24, 16, 169, 21);
    for (const char* Item :
         {"Rectangulo", "Triangulo", "Losango", "Paralelogramo", "Trapézio", "Divisa"}) {
        Figura->AddItem(Item);
    }
    Figura->OnChange = [this](TObject* Sender) { FiguraChange(Sender); };

    GroupBox1 = Place(new TGroupBox(Panel1), 24, 48, 169, 73, "Ponto 1");
    Label1 = Place(new TLabel(GroupBox1), 24, 20, 13, 13, "X1");
    Label2 = Place(new TLabel(GroupBox1), 24, 44, 13, 13, "Y1");
    EdX1 = Place(new TEdit(GroupBox1), 88, 16, 57, 21);
    EdY1 = Place(new TEdit(GroupBox1), 88, 40, 57, 21);
    Label1->SetFocusControl(EdX1);
    Label2->SetFocusControl(EdY1);

    GroupBox2 = Place(new TGroupBox(Panel1), 24, 128, 169, 73, "Ponto 2");
    Label3 = Place(new TLabel(GroupBox2), 24, 20, 13, 13, "X2");
    Label4 = Place(new TLabel(GroupBox2), 24, 44, 13, 13, "Y2");
    EdX2 = Place(new TEdit(GroupBox2), 89, 16, 57, 21);
    EdY2 = Place(new TEdit(GroupBox2), 89, 40, 57, 21);
    Label3->SetFocusControl(EdX2);
    Label4->SetFocusControl(EdY2);

    GroupBox3 = Place(new TGroupBox(Panel1), 24, 208, 169, 48, "Ponto 3");
    GroupBox3->SetVisible(false);
    Label5 = Place(new TLabel(GroupBox3), 24, 20, 13, 13, "X3");
    EdX3 = Place(new TEdit(GroupBox3), 89, 16, 57, 21);
    Label5->SetFocusControl(EdX3);

    RadioGroup1 = Place(new TRadioGroup(Panel1), 24, 267, 169, 57, "Estilo");
    // The two options and the clear button share the "Estilo" frame side by side, so that no
    // caption runs under the button.
    RadioButton1 = Place(new TRadioButton(Panel1), 40, 283, 118, 19, "Desenha por Cima");
    RadioButton1->SetChecked(true);
    RadioButton2 = Place(new TRadioButton(Panel1), 40, 302, 118, 19, "Apaga Imagem");
    BitBtn1 = Place(new TBitBtn(Panel1), 163, 291, 22, 22);
    TCanvas Glifo(36, 18);
    DesenhaGlifoApaga(Glifo);
    BitBtn1->SetGlyph(Glifo, 2);
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    // The button has only its glyph, so its name is said and shown in words.
    BitBtn1->SetAccessibleName("Apaga a imagem");
    BitBtn1->SetHint("Apaga a imagem");

    Mensagens = Place(new TGroupBox(Panel1), 24, 336, 169, 97, "Mensagens");
    Mensagem = Place(new TLabel(Mensagens), 8, 16, 150, 30);
    Mensagem->SetFont("Courier New", 11);
    Mensagem->SetConstraints(150, 30, 150, 80);

    // The Tab key visits the panel in this order, and each point's X field before its Y field.
    int Ordem = 0;
    for (TControl* Controlo : std::initializer_list<TControl*>{
             Desenha, Figura, GroupBox1, GroupBox2, RadioGroup1, RadioButton1, RadioButton2,
             GroupBox3, Mensagens, BitBtn1}) {
        Controlo->SetTabOrder(Ordem++);
    }

    // The window's state when it first shows.
    Image1->Canvas->FloodFill(0, 0, clWhite, fsSurface);
    Mensagem->SetText(DiagramaRectangulo);
    Figura->SetItemIndex(0);
    EdX1->SetText("50");
    EdY1->SetText("30");
    EdX2->SetText("500");
    EdY2->SetText("400");
    EdX3->SetText("300");
}

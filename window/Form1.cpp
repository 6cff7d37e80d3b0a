#include "window/Form1.h"

#include "window/Diagramas.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    SetText("Figuras");
    SetPosition(106, 145);
    SetClientSize(876, 493);

    Image1 = new TImage(this);
    Image1->SetBounds(228, 6, 640, 480);
    Image1->SetStretch(true);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(6, 6, 214, 481);

    Desenha = new TBitBtn(Panel1);
    Desenha->SetBounds(72, 448, 81, 25);
    Desenha->SetText("Desenha");
    Desenha->SetDefault(true);

    Figura = new TComboBox(Panel1);
    Figura->SetBounds(24, 16, 169, 21);
    for (const char* Item :
         {"Rectangulo", "Triangulo", "Losango", "Paralelogramo", "Trapézio", "Divisa"}) {
        Figura->AddItem(Item);
    }

    GroupBox1 = new TGroupBox(Panel1);
    GroupBox1->SetBounds(24, 48, 169, 73);
    GroupBox1->SetText("Ponto 1");
    Label1 = new TLabel(GroupBox1);
    Label1->SetBounds(24, 20, 13, 13);
    Label1->SetText("X1");
    Label2 = new TLabel(GroupBox1);
    Label2->SetBounds(24, 44, 13, 13);
    Label2->SetText("Y1");
    EdX1 = new TEdit(GroupBox1);
    EdX1->SetBounds(88, 16, 57, 21);
    EdY1 = new TEdit(GroupBox1);
    EdY1->SetBounds(88, 40, 57, 21);

    GroupBox2 = new TGroupBox(Panel1);
    GroupBox2->SetBounds(24, 128, 169, 73);
    GroupBox2->SetText("Ponto 2");
    Label3 = new TLabel(GroupBox2);
    Label3->SetBounds(24, 20, 13, 13);
    Label3->SetText("X2");
    Label4 = new TLabel(GroupBox2);
    Label4->SetBounds(24, 44, 13, 13);
    Label4->SetText("Y2");
    EdX2 = new TEdit(GroupBox2);
    EdX2->SetBounds(89, 16, 57, 21);
    EdY2 = new TEdit(GroupBox2);
    EdY2->SetBounds(89, 40, 57, 21);

    GroupBox3 = new TGroupBox(Panel1);
    GroupBox3->SetBounds(24, 208, 169, 48);
    GroupBox3->SetText("Ponto 3");
    GroupBox3->SetVisible(false);
    Label5 = new TLabel(GroupBox3);
    Label5->SetBounds(24, 20, 13, 13);
    Label5->SetText("X3");
    EdX3 = new TEdit(GroupBox3);
    EdX3->SetBounds(89, 16, 57, 21);

    RadioGroup1 = new TRadioGroup(Panel1);
    RadioGroup1->SetBounds(24, 267, 169, 57);
    RadioGroup1->SetText("Estilo");
    RadioButton1 = new TRadioButton(Panel1);
    RadioButton1->SetBounds(56, 282, 113, 17);
    RadioButton1->SetText("Desenha por Cima");
    RadioButton1->SetChecked(true);
    RadioButton2 = new TRadioButton(Panel1);
    RadioButton2->SetBounds(56, 299, 113, 17);
    RadioButton2->SetText("Apaga Imagem");
    BitBtn1 = new TBitBtn(Panel1);
    BitBtn1->SetBounds(151, 296, 22, 22);
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };

    Mensagens = new TGroupBox(Panel1);
    Mensagens->SetBounds(24, 336, 169, 97);
    Mensagens->SetText("Mensagens");
    Mensagem = new TLabel(Mensagens);
    Mensagem->SetBounds(8, 16, 150, 30);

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

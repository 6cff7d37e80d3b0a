#pragma once

#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/ComboBox.h"
#include "platform/Containers.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/RadioButton.h"

#include <cstdint>

// The program's one window: the 640 x 480 picture, and beside it the panel of controls.
class TForm1 : public TForm {
public:
    TForm1();

    TImage* Image1;
    TPanel* Panel1;
    TBitBtn* Desenha;
    TComboBox* Figura;
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TLabel* Label2;
    TEdit* EdX1;
    TEdit* EdY1;
    TGroupBox* GroupBox2;
    TLabel* Label3;
    TLabel* Label4;
    TEdit* EdX2;
    TEdit* EdY2;
    TGroupBox* GroupBox3;
    TLabel* Label5;
    TEdit* EdX3;
    TRadioGroup* RadioGroup1;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TBitBtn* BitBtn1;
    TGroupBox* Mensagens;
    TLabel* Mensagem;

    // Handlers.
    void DesenhaClick(TObject* Sender);
    void FiguraChange(TObject* Sender);
    void BitBtn1Click(TObject* Sender);

    // The inclusive range test of every check on the typed points.
    static constexpr bool EstaEntre(std::int32_t Valor, std::int32_t Minimo, std::int32_t Maximo) {
        return Minimo <= Valor && Valor <= Maximo;
    }

    // The picture. User points have Y counting rows upward from the bottom row.
    static constexpr std::uint16_t UltimaLinha = 479;
    static constexpr std::uint16_t LinhaDispositivo(std::uint16_t Y) {
        return static_cast<std::uint16_t>(UltimaLinha - Y);
    }
    void LimpaImagem();
    void AplicaEstilo();

    // Figures, from points already checked by the draw command.
    void DesenhaRectangulo(int X1, int Y1, int X2, int Y2);
    void DesenhaParalelogramo(int X1, int Y1, int X2, int Y2, int X3);
    void DesenhaTriangulo(int X1, int Y1, int X2, int Y2);
    void DesenhaLosango(int X1, int Y1, int X2, int Y2);
    void DesenhaTrapezio(int X1, int Y1, int X2, int Y2, int X3);
    void DesenhaDivisa(int X1, int Y1, int X2, int Y2, int X3);

private:
    // The drawing helpers of the rectangle and the parallelogram; each declares its side, by the
    // name given, before its pixels.
    void SegmentoHorizontal(std::uint16_t XInicio, std::uint16_t XFim, std::uint16_t Linha,
                            TColor Cor, const char* Nome);
    void SegmentoVertical(std::uint16_t Coluna, std::uint16_t LinhaTopo, std::uint16_t LinhaBase,
                          TColor Cor, const char* Nome);
    void LadoInclinado(std::uint16_t X, std::uint16_t Linha, std::uint16_t XFim,
                       std::uint16_t LinhaTopo, std::uint16_t Dx, std::uint16_t Dy, TColor Cor,
                       const char* Nome);
};

extern TForm1* Form1;

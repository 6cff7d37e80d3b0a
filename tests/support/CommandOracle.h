#pragma once

#include "platform/String.h"

#include <array>

class TEdit;
class TForm1;

// What the draw command must do, worked out from its rules on their own, without the window's
// code: tests and fuzz targets hold the real command against it.

inline const String Desenhada = "Figura Desenhada";
inline const String RectanguloDesenhado = "Figura \nDesenhada";
inline const String ErroNosPontos = "Erro na definição\ndos pontos da figura";

inline const String& SuccessMessage(int Figure) {
    return Figure == 0 ? RectanguloDesenhado : Desenhada;
}

// The five coordinate fields in the order the command reads them: X1, Y1, X2, Y2, X3.
using FieldTexts = std::array<String, 5>;
using FieldValues = std::array<int, 5>;

// What converting one text must give: its value, or the message of the error it raises.
struct Conversion {
    bool Converts = false;
    int Value = 0;
    String Error;
};
// A text converts exactly when it is an optional sign and ASCII digits whose value fits in
// 32 bits.
Conversion ExpectedConversion(const String& Text);

enum class Outcome {
    Drawn,    // every check passed: the figure is drawn with Values
    Rejected, // a check failed, or no figure is chosen: the error message
    Stopped,  // a text did not convert: the command stops with Error
};
struct Verdict {
    Outcome Result = Outcome::Rejected;
    FieldValues Values{};
    String Error;
};
// The outcome of the command for the figure index and the fields' texts, once the empty ones
// have their defaults.
Verdict ExpectedCommand(int Figure, const FieldTexts& Texts);

// The texts the command works with: an empty field takes its default.
FieldTexts WithDefaults(FieldTexts Texts);

// The window's five coordinate fields, in that order.
std::array<TEdit*, 5> FieldControls(const TForm1& Form);
// What they hold now.
FieldTexts FieldsOf(const TForm1& Form);

// The conversion's two errors for a text, quoting its first line, of it at most 40 letters.
String NotANumber(const String& Text);
String OutOfRange(const String& Text);

// The figure's routine called with the values directly, as the command should call it.
void DrawDirectly(TForm1& Form, int Figure, const FieldValues& Values);

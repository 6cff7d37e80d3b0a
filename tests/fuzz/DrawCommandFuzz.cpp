// The whole draw command on a headless window, from any texts in the five fields, any figure
// index and either style. Each run starts from the same picture and message, so an input always
// means the same command.
//
// The input: a first line whose first byte is the figure index (its value minus '0', as a signed
// byte, so '0'..'5' are the figures, '/' is -1 and most bytes are out of range) and whose second
// byte is the style (odd: "Apaga Imagem", even or missing: "Desenha por Cima"); then one line per
// field, X1, Y1, X2, Y2, and the rest for X3.
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const String MensagemAnterior = "mensagem anterior";

struct Command {
    int Figure = 0;
    bool Apaga = false;
    FieldTexts Texts;
};

Command Read(const std::uint8_t* Data, std::size_t Size) {
    const String Input(reinterpret_cast<const char*>(Data), Size);
    Command Result;
    std::size_t Line = Input.find('\n');
    const String Header = Input.substr(0, Line);
    if (!Header.empty()) {
        Result.Figure = static_cast<std::int8_t>(Header[0] - '0');
    }
    Result.Apaga = Header.size() > 1 && (Header[1] & 1) != 0;
    for (std::size_t I = 0; I < Result.Texts.size() && Line != String::npos; ++I) {
        const std::size_t Start = Line + 1;
        Line = I + 1 < Result.Texts.size() ? Input.find('\n', Start) : String::npos;
        Result.Texts[I] = Input.substr(Start, Line == String::npos ? String::npos : Line - Start);
    }
    return Result;
}

[[noreturn]] void Fail(const char* What, const Command& C) {
    std::fprintf(stderr, "Desenha: %s (figure %d, %s)\n", What, C.Figure,
                 C.Apaga ? "Apaga Imagem" : "Desenha por Cima");
    for (const String& Text : C.Texts) {
        std::fprintf(stderr, "  field of %zu bytes \"%s\"\n", Text.size(), Text.c_str());
    }
    std::abort();
}

// The window the command runs on, and one beside it where the expected picture is drawn by
// calling the routines directly.
struct Windows {
    std::unique_ptr<TForm1> Form = ShowNewWindow();
    TForm1 Reference;
    CollectedErrors Errors;
    QImage White;
    QImage Before = White;
};
Windows* Under = nullptr;

// The picture every command starts from: a rectangle on white, so that both a clear and an
// unchanged picture can be told apart from a drawing.
void StartPicture(TForm1& Form) {
    Form.LimpaImagem();
    Form.DesenhaRectangulo(5, 5, 600, 450);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* ArgumentCount, char*** Arguments) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The toolkit and the windows last until the process ends, and are never destroyed: at exit
    // the libraries' own globals may already be gone when they would go.
    new QApplication(*ArgumentCount, *Arguments);
    Application->Initialize();
    Under = new Windows;
    if (!Under->Form) {
        std::fprintf(stderr, "Desenha: the window did not appear\n");
        std::abort();
    }
    Under->Reference.LimpaImagem();
    Under->White = Under->Reference.Image1->Canvas->Bitmap().copy();
    Under->Before = Under->White.copy();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const Command C = Read(Data, Size);
    TForm1& Form = *Under->Form;
    TCanvas& Picture = *Form.Image1->Canvas;

    StartPicture(Form);
    Form.Mensagem->SetText(MensagemAnterior);
    (C.Apaga ? Form.RadioButton2 : Form.RadioButton1)->SetChecked(true);
    Form.Figura->SetItemIndex(C.Figure);
    Form.EdX1->SetText(C.Texts[0]);
    Form.EdY1->SetText(C.Texts[1]);
    Form.EdX2->SetText(C.Texts[2]);
    Form.EdY2->SetText(C.Texts[3]);
    Form.EdX3->SetText(C.Texts[4]);
    Under->Errors.Messages.clear();

    // What the command sees is what the fields hold, which for text that is not UTF-8 or too
    // long for a field is not the input itself.
    const int Figure = Form.Figura->GetItemIndex();
    if (Figure != (C.Figure >= 0 && C.Figure <= 5 ? C.Figure : -1)) {
        Fail("the figure index is not the one chosen", C);
    }
    const FieldTexts Filled = WithDefaults(FieldsOf(Form));
    const Verdict Expected = ExpectedCommand(Figure, Filled);
    QImage& Before = Under->Before;
    std::memcpy(Before.bits(), Picture.Bitmap().constBits(), Before.sizeInBytes());

    ClickButton(Form.Desenha);

    if (Picture.OutsidePixelCalls() != 0) {
        Fail("a pixel outside the picture was addressed", C);
    }
    if (FieldsOf(Form) != Filled) {
        Fail("the fields do not hold their texts with the empty ones filled", C);
    }
    const QImage& Kept = C.Apaga ? Under->White : Before;
    const QStringList& Errors = Under->Errors.Messages;
    switch (Expected.Result) {
    case Outcome::Stopped:
        if (Errors != QStringList{QString::fromStdString(Expected.Error)}) {
            Fail("a text that does not convert was not reported once, as it must be", C);
        }
        if (Form.Mensagem->GetText() != MensagemAnterior) {
            Fail("the message changed on a command that stopped", C);
        }
        if (Picture.Bitmap() != Kept) {
            Fail("the picture changed on a command that stopped", C);
        }
        break;
    case Outcome::Rejected:
        if (!Errors.isEmpty()) {
            Fail("a rejected command reported an error", C);
        }
        if (Form.Mensagem->GetText() != ErroNosPontos) {
            Fail("a rejected command did not show the error message", C);
        }
        if (Picture.Bitmap() != Kept) {
            Fail("the picture changed on a rejected command", C);
        }
        break;
    case Outcome::Drawn: {
        if (!Errors.isEmpty()) {
            Fail("an accepted command reported an error", C);
        }
        if (Form.Mensagem->GetText() != SuccessMessage(Figure)) {
            Fail("an accepted command did not show its figure's message", C);
        }
        StartPicture(Under->Reference);
        if (C.Apaga) {
            Under->Reference.LimpaImagem();
        }
        DrawDirectly(Under->Reference, Figure, Expected.Values);
        if (Picture.Bitmap() != Under->Reference.Image1->Canvas->Bitmap()) {
            Fail("the picture is not the figure drawn from the points", C);
        }
        break;
    }
    }
    return 0;
}

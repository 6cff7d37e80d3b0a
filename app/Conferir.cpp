#include "app/PointSets.h"
#include "steps/CheckSummary.h"
#include "window/Form1.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

// figuras-conferir: draws each of the six figures, without a window on the screen, with every
// point set of its table, checks each drawing's sides against their ideal segments and against
// the outline its points define, and says what it found: a line for each fault of a case (a
// routine the picture had to end is one that did not end; one that draws nothing where it draws
// in other cases, another), then a line a figure. It ends with 0 when no figure has a fault, 1
// otherwise, 4 when it cannot start. With --figura NOME it checks that figure alone; with
// --exigir a figure that still writes its notice counts as a fault, for grading. Each line is
// written whole as soon as it is known, so a pipe or a file keeps every line already said.

namespace {

void Draw(TForm1& Form, int Figure, const PointSet& P) {
    // As the draw command does: the change keeps its figure and points, for its outline.
    Form.Image1->Canvas->DrawsFigure(Figure, {P[0], P[1], P[2], P[3], P[4]});
    switch (Figure) {
    case 0:
        Form.DesenhaRectangulo(P[0], P[1], P[2], P[3]);
        break;
    case 1:
        Form.DesenhaTriangulo(P[0], P[1], P[2], P[3]);
        break;
    case 2:
        Form.DesenhaLosango(P[0], P[1], P[2], P[3]);
        break;
    case 3:
        Form.DesenhaParalelogramo(P[0], P[1], P[2], P[3], P[4]);
        break;
    case 4:
        Form.DesenhaTrapezio(P[0], P[1], P[2], P[3], P[4]);
        break;
    case 5:
        Form.DesenhaDivisa(P[0], P[1], P[2], P[3], P[4]);
        break;
    }
}

// What one drawing came to: its faults, a line each (none when it is right), and whether it drew
// anything at all.
struct Drawing {
    std::vector<std::string> Faults;
    bool Draws = false;
};

Drawing Check(TForm1& Form, int Figure, const PointSet& Points) {
    // Each drawing on a white picture, as its own event, so that it is the picture's last change.
    CallEventHandler([&Form](TObject*) { Form.LimpaImagem(); }, nullptr);
    std::string Error;
    bool Endless = false;
    Application->OnException = [&](TObject*, const Exception& E) {
        Error = E.Message;
        Endless = dynamic_cast<const EFiguraSemFim*>(&E) != nullptr;
    };
    TCanvas* Canvas = Form.Image1->Canvas;
    const std::uint64_t Before = Canvas->PixelCalls();
    const std::uint64_t Cleared = Canvas->LastChange() ? ChangeSerial(*Canvas->LastChange()) : 0;
    CallEventHandler([&](TObject*) { Draw(Form, Figure, Points); }, nullptr);
    Application->OnException = nullptr;
    if (Endless) {
        return {{"não terminou"}, true};
    }
    if (!Error.empty()) {
        return {{"erro: " + Error}, true};
    }
    const ChangeRecord* Record = Canvas->LastChange();
    if (!Record) {
        // More steps than a change keeps.
        return {{"mais passos do que se podem conferir"}, true};
    }
    if (ChangeSerial(*Record) == Cleared) {
        // Nothing changed: a routine that draws nothing, or sets only pixels outside the picture.
        if (Canvas->PixelCalls() == Before) {
            return {};
        }
        return {{"nenhum pixel dentro da imagem"}, true};
    }
    const CheckSummary Summary = Summarise(*Record);
    return {Summary.Faults, Summary.SetsPixels};
}

// One line of the report, out at once.
void Say(const std::string& Line) { std::cout << Line + '\n' << std::flush; }

constexpr int CannotStart = 4;

// What was asked: one figure or all, and whether a figure left as shipped is a fault.
struct Asked {
    int Figure = -1;
    bool Demand = false;
};

// The figure named as the list shows it, or without its accent; -1 for none.
int FigureNamed(const std::string& Name) {
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        if (Name == FigureName(Figure) || (Figure == 4 && Name == "Trapezio")) {
            return Figure;
        }
    }
    return -1;
}

bool Read(int Count, char** Words, Asked& What) {
    for (int At = 1; At < Count; ++At) {
        const std::string Word = Words[At];
        if (Word == "--exigir") {
            What.Demand = true;
        } else if (Word == "--figura" && At + 1 < Count && FigureNamed(Words[At + 1]) >= 0) {
            What.Figure = FigureNamed(Words[++At]);
        } else if (Word == "--figura" && At + 1 < Count) {
            std::cerr << "figuras-conferir: não há a figura \"" << Words[At + 1]
                      << "\": as figuras são Rectangulo, Triangulo, Losango, Paralelogramo, "
                         "Trapézio e Divisa\n";
            return false;
        } else {
            std::cerr << "figuras-conferir: não se percebe \"" << Word
                      << "\"; usa-se: figuras-conferir [--figura Rectangulo|Triangulo|Losango|"
                         "Paralelogramo|Trapézio|Divisa] [--exigir]\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int Count, char** Words) {
    Asked What;
    if (!Read(Count, Words, What)) {
        return CannotStart;
    }
    // No window is shown, and none needs a screen, whatever the desktop; and the report is all
    // it prints, without the toolkit's warnings (of a missing runtime folder, say).
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "*=false", 1);
    TForm1* Form = nullptr;
    try {
        Application->Initialize();
        Application->CreateForm(Form);
    } catch (const Exception& E) {
        std::cerr << E.Message << '\n';
        return CannotStart;
    }
    bool AnyFault = false;
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        if (What.Figure >= 0 && Figure != What.Figure) {
            continue;
        }
        const std::vector<PointSet> Sets = PointSetsFor(Figure);
        const std::string Name = FigureName(Figure);
        std::vector<Drawing> Drawings;
        for (const PointSet& Points : Sets) {
            Drawings.push_back(Check(*Form, Figure, Points));
        }
        const bool Draws = std::any_of(Drawings.begin(), Drawings.end(),
                                       [](const Drawing& Of) { return Of.Draws; });
        int Faulty = 0;
        for (std::size_t Case = 0; Case < Sets.size(); ++Case) {
            std::vector<std::string>& Faults = Drawings[Case].Faults;
            // Where the figure draws in other cases, one it leaves undrawn is wrong.
            if (Draws && !Drawings[Case].Draws && Faults.empty()) {
                Faults.push_back("não desenha nada");
            }
            for (const std::string& Fault : Faults) {
                Say(Name + ' ' + Describe(Figure, Sets[Case]) + ": " + Fault);
            }
            Faulty += Faults.empty() ? 0 : 1;
        }
        if (!Draws) {
            Say(Name + ": não implementado");
            AnyFault = AnyFault || What.Demand;
        } else if (Faulty > 0) {
            Say(Name + ": " + std::to_string(Faulty) + " de " + std::to_string(Sets.size()) +
                " casos com falhas");
            AnyFault = true;
        } else {
            Say(Name + ": certo em " + std::to_string(Sets.size()) + " casos");
        }
    }
    // The forms and the toolkit end here, as when the program's window closes.
    delete Application;
    Application = nullptr;
    return AnyFault ? 1 : 0;
}

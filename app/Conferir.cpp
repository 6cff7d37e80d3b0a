#include "app/PointSets.h"
#include "steps/CheckSummary.h"
#include "window/Form1.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

// figuras-conferir: draws each of the six figures, without a window on the screen, with every
// point set of its table, checks each drawing's sides against their ideal segments and against
// the outline its points define, and says what it found: a line for each fault of a case (one
// that draws nothing where the figure draws in other cases is one), then a line a figure. A
// routine the picture had to end, or that took all the memory, is told by its first such case,
// and its figure is drawn no further. It ends with 0 when no figure has a fault, 1 otherwise, 3
// when a routine did not end or took all the memory, 4 when it cannot start. With --figura NOME
// it checks that figure alone; with --exigir a figure that still writes its notice counts as a
// fault, for grading; with --semente N the random point sets come from that seed. Each line is
// written whole as soon as it is known, so a pipe or a file keeps every line already said.
// figuras-corrigir runs it for a class, a figure a process, reading its report on a channel of
// its own (--canal, below).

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

// What one drawing came to: its faults, a line each (none when it is right), whether it drew
// anything at all, and whether its routine ended on its own.
enum class Ending { Own, Runaway, OutOfMemory };
struct Drawing {
    std::vector<std::string> Faults;
    bool Draws = false;
    Ending End = Ending::Own;
};

// Kept aside from the start, and given back when a routine has taken all the memory there is, so
// that what is left to do (a line and the way out) still has some.
std::unique_ptr<char[]> Reserve = std::make_unique<char[]>(1 << 20);

Drawing Check(TForm1& Form, int Figure, const PointSet& Points) {
    // Each drawing on a white picture, as its own event, so that it is the picture's last change.
    CallEventHandler([&Form](TObject*) { Form.LimpaImagem(); }, nullptr);
    std::string Error;
    bool Endless = false;
    bool Exhausted = false;
    Application->OnException = [&](TObject*, const Exception& E) {
        Error = E.Message;
        Endless = dynamic_cast<const EFiguraSemFim*>(&E) != nullptr;
    };
    TCanvas* Canvas = Form.Image1->Canvas;
    const std::uint64_t Before = Canvas->PixelCalls();
    const std::uint64_t Cleared = Canvas->LastChange() ? ChangeSerial(*Canvas->LastChange()) : 0;
    CallEventHandler(
        [&](TObject*) {
            try {
                Draw(Form, Figure, Points);
            } catch (const std::bad_alloc&) {
                Reserve.reset();
                Exhausted = true;
            }
        },
        nullptr);
    Application->OnException = nullptr;
    if (Exhausted) {
        return {{}, true, Ending::OutOfMemory};
    }
    if (Endless) {
        return {{}, true, Ending::Runaway};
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

// Where the report goes: out at once, a whole line a write, so that a pipe or a file keeps every
// line already said. For a class's grading it goes instead to a channel of its own, where each
// case is also announced before it is drawn (a routine that kills its process is then known by
// its case), and each figure's result ends with a word the grader keeps; what a routine prints
// itself cannot mix in.
class Report {
public:
    explicit Report(int Channel) : Channel_(Channel) {}
    void Line(const std::string& Text) const { Write(Channel_ >= 0 ? "linha " + Text : Text); }
    void Case(const std::string& Description) const { Tell("caso " + Description); }
    void Result(const std::string& Word) const { Tell("resultado " + Word); }

private:
    void Tell(const std::string& Text) const {
        if (Channel_ >= 0) {
            Write(Text);
        }
    }
    void Write(std::string Text) const {
        Text += '\n';
        const int To = Channel_ >= 0 ? Channel_ : STDOUT_FILENO;
        for (std::size_t Done = 0; Done < Text.size();) {
            const ssize_t Now = write(To, Text.data() + Done, Text.size() - Done);
            if (Now < 0 && errno == EINTR) {
                continue;
            }
            if (Now <= 0) {
                return;
            }
            Done += static_cast<std::size_t>(Now);
        }
    }
    int Channel_;
};

// What a routine that took all the memory went past: the limit it runs under, where it has one.
std::string MemoryBound() {
    rlimit Limit{};
    if (getrlimit(RLIMIT_AS, &Limit) == 0 && Limit.rlim_cur != RLIM_INFINITY) {
        return "mais de " + std::to_string(Limit.rlim_cur >> 20) + " MiB";
    }
    return "sem memória";
}

constexpr int Faulty = 1;
constexpr int Unended = 3;
constexpr int CannotStart = 4;

// What was asked: one figure or all, whether a figure left as shipped is a fault, the seed of the
// random sets, and the grader's channel, if any.
struct Asked {
    int Figure = -1;
    bool Demand = false;
    unsigned Seed = RandomSeed;
    int Channel = -1;
};

// The grader's channel: a descriptor from 0 to 1023, written in decimal digits alone.
std::optional<int> ChannelNamed(const std::string& Text) {
    if (Text.empty() || Text.size() > 4 ||
        Text.find_first_not_of("0123456789") != std::string::npos || std::stoi(Text) > 1023) {
        return std::nullopt;
    }
    return std::stoi(Text);
}

bool Read(int Count, char** Words, Asked& What) {
    for (int At = 1; At < Count; ++At) {
        const std::string Word = Words[At];
        const bool HasValue = At + 1 < Count;
        if (Word == "--exigir") {
            What.Demand = true;
        } else if (Word == "--figura" && HasValue && FigureNamed(Words[At + 1]) >= 0) {
            What.Figure = FigureNamed(Words[++At]);
        } else if (Word == "--figura" && HasValue) {
            std::cerr << "figuras-conferir: " << NoSuchFigure(Words[At + 1]) << '\n';
            return false;
        } else if (Word == "--semente" && HasValue && SeedNamed(Words[At + 1])) {
            What.Seed = *SeedNamed(Words[++At]);
        } else if (Word == "--semente" && HasValue) {
            std::cerr << "figuras-conferir: " << NotASeed(Words[At + 1]) << '\n';
            return false;
        } else if (Word == "--canal" && HasValue && ChannelNamed(Words[At + 1])) {
            What.Channel = *ChannelNamed(Words[++At]);
        } else {
            std::cerr << "figuras-conferir: não se percebe \"" << Word
                      << "\"; usa-se: figuras-conferir [--figura Rectangulo|Triangulo|Losango|"
                         "Paralelogramo|Trapézio|Divisa] [--exigir] [--semente N]\n";
            return false;
        }
    }
    return true;
}

// Checks one figure over all its point sets and reports it; its exit code.
int CheckFigure(TForm1& Form, int Figure, const Asked& What, const Report& Out) {
    const std::vector<PointSet> Sets = PointSetsFor(Figure, What.Seed);
    const std::string Name = FigureName(Figure);
    std::vector<Drawing> Drawings;
    for (const PointSet& Points : Sets) {
        Out.Case(Describe(Figure, Points));
        Drawings.push_back(Check(Form, Figure, Points));
        // A routine that did not end, or took all the memory, is not drawn further: its process
        // is not to be trusted with the cases after it.
        const std::string Case = " (caso " + Describe(Figure, Points) + ")";
        if (Drawings.back().End == Ending::Runaway) {
            Out.Line(Name + ": não terminou: " + TCanvas::RunawayDeed() + Case);
            Out.Result("não terminou");
            return Unended;
        }
        if (Drawings.back().End == Ending::OutOfMemory) {
            Out.Line(Name + ": " + MemoryBound() + Case);
            Out.Result("terminou com um erro");
            return Unended;
        }
    }
    const bool Draws =
        std::any_of(Drawings.begin(), Drawings.end(), [](const Drawing& Of) { return Of.Draws; });
    int FaultyCases = 0;
    for (std::size_t Case = 0; Case < Sets.size(); ++Case) {
        std::vector<std::string>& Faults = Drawings[Case].Faults;
        // Where the figure draws in other cases, one it leaves undrawn is wrong.
        if (Draws && !Drawings[Case].Draws && Faults.empty()) {
            Faults.push_back("não desenha nada");
        }
        for (const std::string& Fault : Faults) {
            Out.Line(Name + ' ' + Describe(Figure, Sets[Case]) + ": " + Fault);
        }
        FaultyCases += Faults.empty() ? 0 : 1;
    }
    if (!Draws) {
        Out.Line(Name + ": não implementado");
        Out.Result("não implementado");
        return What.Demand ? Faulty : 0;
    }
    if (FaultyCases > 0) {
        const std::string Result = std::to_string(FaultyCases) + " de " +
                                   std::to_string(Sets.size()) + " casos com falhas";
        Out.Line(Name + ": " + Result);
        Out.Result(Result);
        return Faulty;
    }
    Out.Line(Name + ": certo em " + std::to_string(Sets.size()) + " casos");
    Out.Result("certo");
    return 0;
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
    const Report Out(What.Channel);
    TForm1* Form = nullptr;
    try {
        Application->Initialize();
        Application->CreateForm(Form);
    } catch (const Exception& E) {
        std::cerr << E.Message << '\n';
        return CannotStart;
    }
    int Code = 0;
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        if (What.Figure < 0 || Figure == What.Figure) {
            Code = std::max(Code, CheckFigure(*Form, Figure, What, Out));
        }
    }
    if (Code == Unended) {
        // What a routine that did not end or took all the memory left behind is not tidied.
        std::_Exit(Code);
    }
    // The forms and the toolkit end here, as when the program's window closes.
    delete Application;
    Application = nullptr;
    return Code;
}

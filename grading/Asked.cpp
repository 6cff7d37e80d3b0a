#include "grading/Asked.h"

[[noreturn]] void Refuse(const std::string& Why) { throw Refusal(Why); }

namespace {

int FigureNamed(const std::string& Name) {
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        if (Name == FigureName(Figure) || (Figure == 4 && Name == "Trapezio")) {
            return Figure;
        }
    }
    return -1;
}

} // namespace

Asked ReadAsked(int Count, char** Words) {
    Asked What;
    const std::string Use =
        "usa-se: conferir.sh [--turma PASTA [--sem-isolamento] | --ficheiros "
        "PASTA] [--figura "
        "Rectangulo|Triangulo|Losango|Paralelogramo|Trapézio|Divisa] [--exigir] "
        "[--semente N]";
    for (int At = 1; At < Count; ++At) {
        const std::string Word = Words[At];
        const bool HasValue = At + 1 < Count;
        if (Word == "--exigir") {
            What.Demand = true;
        } else if (Word == "--sem-isolamento") {
            What.Unconfined = true;
        } else if (Word == "--turma" && HasValue) {
            What.Class = Words[++At];
        } else if (Word == "--ficheiros" && HasValue) {
            What.Files = Words[++At];
        } else if (Word == "--figura" && HasValue) {
            What.Figure = FigureNamed(Words[++At]);
            if (What.Figure < 0) {
                Refuse("não há a figura \"" + std::string(Words[At]) +
                       "\": as figuras são Rectangulo, Triangulo, Losango, Paralelogramo, "
                       "Trapézio e Divisa");
            }
        } else if (Word == "--semente" && HasValue) {
            const std::string Value = Words[++At];
            if (Value.empty() || Value.size() > 10 ||
                Value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoull(Value) > 4294967295ULL) {
                Refuse("a semente \"" + Value + "\" não é um número inteiro de 0 a 4294967295");
            }
            What.Seed = static_cast<unsigned>(std::stoull(Value));
        } else {
            Refuse("não se percebe \"" + Word + "\"; " + Use);
        }
    }
    return What;
}

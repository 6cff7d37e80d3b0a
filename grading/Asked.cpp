#include "grading/Asked.h"

#include <optional>

[[noreturn]] void Refuse(const std::string& Why) { throw Refusal(Why); }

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
                Refuse(NoSuchFigure(Words[At]));
            }
        } else if (Word == "--semente" && HasValue) {
            const std::optional<unsigned> Seed = SeedNamed(Words[++At]);
            if (!Seed) {
                Refuse(NotASeed(Words[At]));
            }
            What.Seed = *Seed;
        } else {
            Refuse("não se percebe \"" + Word + "\"; " + Use);
        }
    }
    return What;
}

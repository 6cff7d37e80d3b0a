#include "grading/FigureGrade.h"

#include "app/PointSets.h"
#include "grading/Process.h"
#include "grading/Sandbox.h"

#include <csignal>
#include <sstream>

namespace {

std::vector<std::string> LinesOf(const std::string& Text) {
    std::vector<std::string> Lines;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        Lines.push_back(Line);
    }
    return Lines;
}

// The compiler's or the linker's first errors: file, line and message, three at most; where it
// said none in that form (it was ended, say), its first lines.
std::vector<std::string> FirstErrors(const std::string& Said) {
    std::vector<std::string> Errors, Others;
    for (const std::string& Line : LinesOf(Said)) {
        if (Line.starts_with("collect2:") || Line.empty()) {
            continue;
        }
        const bool Error = Line.find("error:") != std::string::npos ||
                           Line.find("undefined reference") != std::string::npos ||
                           Line.find("multiple definition") != std::string::npos;
        (Error ? Errors : Others).push_back(Line);
    }
    std::vector<std::string>& Kept = Errors.empty() ? Others : Errors;
    if (Kept.size() > 3) {
        Kept.resize(3);
    }
    return Kept;
}

// How a process was ended from outside, if it was: by a limit (it did not end), or by a signal
// (it crashed), and what What did, said so.
struct Stop {
    bool Unended = false;
    std::string Said;
};

Stop Ended(const Outcome& Ran, const std::string& What) {
    if (Ran.OutOfTime) {
        return {true,
                What + " não terminou em " + std::to_string(StudentLimits.WallSeconds) + " s"};
    }
    if (Ran.Signal == SIGXCPU || Ran.Signal == SIGKILL) {
        return {true, What + " não terminou em " + std::to_string(StudentLimits.CpuSeconds) + " s"};
    }
    if (Ran.Signal != 0) {
        return {false, What + " terminou com um erro (sinal " + std::to_string(Ran.Signal) + ")"};
    }
    return {};
}

// In the sandbox, the signal that ended a program comes back as its code: 128 and the signal.
Outcome Unwrapped(Outcome Ran, bool Sandboxed) {
    if (Sandboxed && Ran.Signal == 0 && Ran.ExitCode > 128 && Ran.ExitCode < 128 + 65) {
        Ran.Signal = Ran.ExitCode - 128;
        Ran.ExitCode = -1;
    }
    return Ran;
}

struct Runner {
    const GradeSetting& Setting;
    const std::string& Folder;
    Outcome operator()(const std::vector<std::string>& Inner) const {
        Command Run;
        const bool Sandboxed = Setting.SandboxBase.has_value();
        Run.Arguments = Sandboxed ? ::Sandboxed({*Setting.SandboxBase, Folder}, Inner) : Inner;
        Run.Environment = StudentEnvironment(Sandboxed ? SandboxFolder : Folder);
        Run.Folder = Folder;
        Run.User = Setting.User;
        return Unwrapped(::Run(Run), Sandboxed);
    }
    // Where the figure's folder is, as its processes see it.
    std::string Seen() const { return Setting.SandboxBase ? SandboxFolder : Folder; }
};

// What figuras-conferir said on its channel: the case it announced last, its report's lines and
// the word of its figure's result, if it came to it.
struct Said {
    std::string Case;
    std::vector<std::string> Lines;
    std::string Result;
};

Said Listen(const std::string& Channel) {
    Said Heard;
    for (const std::string& Line : LinesOf(Channel)) {
        if (Line.starts_with("caso ")) {
            Heard.Case = Line.substr(5);
        } else if (Line.starts_with("linha ")) {
            Heard.Lines.push_back(Line.substr(6));
        } else if (Line.starts_with("resultado ")) {
            Heard.Result = Line.substr(10);
        }
    }
    return Heard;
}

// The figure's result from how its check ended and what it said.
FigureResult Judged(int Figure, const Outcome& Ran) {
    const std::string Name = FigureName(Figure);
    Said Heard = Listen(Ran.Channel);
    FigureResult Result;
    Result.Figure = Figure;
    Result.Case = Heard.Case;
    const Stop Why = Ended(Ran, Name + ":");
    if (Why.Said.empty() && !Heard.Result.empty()) {
        static const std::pair<const char*, Grade> Kinds[] = {
            {"certo", Grade::Right},
            {"não implementado", Grade::NotImplemented},
            {"não terminou", Grade::Unended},
            {"terminou com um erro", Grade::Crashed}};
        Result.Kind = Grade::Faulty;
        for (const auto& [Word, Kind] : Kinds) {
            Result.Kind = Heard.Result == Word ? Kind : Result.Kind;
        }
        Result.Word = Heard.Result;
        Result.Lines = std::move(Heard.Lines);
        if (Result.Kind != Grade::Unended && Result.Kind != Grade::Crashed) {
            Result.Case.clear();
        }
        return Result;
    }
    // Ended from outside, or by itself before its figure's result: what it said of the cases
    // before is not the figure's result.
    Result.Kind = Why.Unended ? Grade::Unended : Grade::Crashed;
    Result.Word = Why.Unended ? "não terminou" : "terminou com um erro";
    const std::string Case = Result.Case.empty() ? "antes do primeiro caso" : Result.Case;
    if (Why.Unended) {
        Result.Lines = {Why.Said + " (" + (Result.Case.empty() ? Case : "caso " + Case) + ")"};
    } else {
        const std::string How = Why.Said.empty() ? Name + ": terminou com um erro (código " +
                                                       std::to_string(Ran.ExitCode) + ")"
                                                 : Why.Said;
        Result.Lines = {How + (Result.Case.empty() ? " " : " no caso ") + Case};
    }
    return Result;
}

} // namespace

FigureResult Found(int Figure, Grade Kind, const std::string& Note) {
    FigureResult Result;
    Result.Figure = Figure;
    Result.Kind = Kind;
    Result.Note = Note;
    Result.Word = Kind == Grade::NotDelivered ? "não entregue" : "não compila";
    if (Kind == Grade::NotCompiling) {
        Result.Lines = {FigureName(Figure) + ": não compila"};
    }
    return Result;
}

FigureResult GradeFigure(const GradeSetting& Setting, int Graded, const std::string& File,
                         const std::string& Compiled, const std::string& Folder) {
    const Runner Run{Setting, Folder};
    const std::string Name = FigureName(Graded);
    const auto NotCompiling = [&](const std::vector<std::string>& Errors) {
        FigureResult Result = Found(Graded, Grade::NotCompiling, "");
        Result.Lines.insert(Result.Lines.begin(), Errors.begin(), Errors.end());
        return Result;
    };
    std::string Own;
    if (!File.empty()) {
        Own = Run.Seen() + '/' + Compiled;
        const Outcome Compiling = Run(CompileCommand(Setting.With, File, Own));
        if (Compiling.Signal != 0 || Compiling.OutOfTime || Compiling.ExitCode != 0) {
            std::vector<std::string> Errors = FirstErrors(Compiling.Errors);
            if (const Stop Why = Ended(Compiling, "o compilador"); !Why.Said.empty()) {
                Errors.push_back(Why.Said);
            }
            return NotCompiling(Errors);
        }
    }
    const std::string Program = Run.Seen() + "/figuras-conferir";
    const Outcome Linking = Run(LinkCommand(Setting.With, Graded, Own, Program));
    if (Linking.Signal != 0 || Linking.OutOfTime || Linking.ExitCode != 0) {
        std::vector<std::string> Errors = FirstErrors(Linking.Errors);
        if (const Stop Why = Ended(Linking, "o linker"); !Why.Said.empty()) {
            Errors.push_back(Why.Said);
        }
        return NotCompiling(Errors);
    }
    std::vector<std::string> Checking{
        Program, "--figura", Name, "--canal", "3", "--semente", std::to_string(Setting.Seed)};
    if (Setting.Demand) {
        Checking.push_back("--exigir");
    }
    return Judged(Graded, Run(Checking));
}

int ExitCodeOf(const FigureResult& Result, bool Demand) {
    switch (Result.Kind) {
    case Grade::Right:
    case Grade::NotDelivered:
        return 0;
    case Grade::NotImplemented:
        return Demand ? 1 : 0;
    case Grade::Faulty:
        return 1;
    case Grade::NotCompiling:
        return 2;
    case Grade::Crashed:
    case Grade::Unended:
        return 3;
    }
    return 3;
}

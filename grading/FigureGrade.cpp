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

std::string Ended(const Outcome& Ran, const std::string& What) {
    if (Ran.OutOfTime) {
        return What + " não terminou em " + std::to_string(StudentLimits.WallSeconds) + " s";
    }
    if (Ran.Signal == SIGXCPU || Ran.Signal == SIGKILL) {
        return What + " não terminou em " + std::to_string(StudentLimits.CpuSeconds) + " s";
    }
    if (Ran.Signal != 0) {
        return What + " terminou com um erro (sinal " + std::to_string(Ran.Signal) + ")";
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
        Run.Arguments = Sandboxed ? Sandboxed_(Inner) : Inner;
        Run.Environment = StudentEnvironment(Sandboxed ? SandboxFolder : Folder);
        Run.Folder = Folder;
        Run.User = Setting.User;
        return Unwrapped(::Run(Run), Sandboxed);
    }
    std::vector<std::string> Sandboxed_(const std::vector<std::string>& Inner) const {
        return Sandboxed({*Setting.SandboxBase, Folder}, Inner);
    }
    // Where the figure's folder is, as its processes see it.
    std::string Seen() const { return Setting.SandboxBase ? SandboxFolder : Folder; }
};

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
    FigureResult Result;
    Result.Figure = Graded;
    const auto NotCompiling = [&](const std::vector<std::string>& Errors) {
        Result.Kind = Grade::NotCompiling;
        Result.Word = "não compila";
        Result.Lines = Errors;
        Result.Lines.push_back(Name + ": não compila");
        return Result;
    };
    std::string Own;
    if (!File.empty()) {
        Own = Run.Seen() + '/' + Compiled;
        const Outcome Compiling = Run(CompileCommand(Setting.With, File, Own));
        if (Compiling.Signal != 0 || Compiling.OutOfTime || Compiling.ExitCode != 0) {
            std::vector<std::string> Errors = FirstErrors(Compiling.Errors);
            if (const std::string Why = Ended(Compiling, "o compilador"); !Why.empty()) {
                Errors.push_back(Why);
            }
            return NotCompiling(Errors);
        }
    }
    const std::string Program = Run.Seen() + "/figuras-conferir";
    const Outcome Linking = Run(LinkCommand(Setting.With, Graded, Own, Program));
    if (Linking.Signal != 0 || Linking.OutOfTime || Linking.ExitCode != 0) {
        std::vector<std::string> Errors = FirstErrors(Linking.Errors);
        if (const std::string Why = Ended(Linking, "o linker"); !Why.empty()) {
            Errors.push_back(Why);
        }
        return NotCompiling(Errors);
    }
    std::vector<std::string> Checking{
        Program, "--figura", Name, "--canal", "3", "--semente", std::to_string(Setting.Seed)};
    if (Setting.Demand) {
        Checking.push_back("--exigir");
    }
    const Outcome Ran = Run(Checking);
    std::string Said;
    for (const std::string& Line : LinesOf(Ran.Channel)) {
        if (Line.starts_with("caso ")) {
            Result.Case = Line.substr(5);
        } else if (Line.starts_with("linha ")) {
            Result.Lines.push_back(Line.substr(6));
        } else if (Line.starts_with("resultado ")) {
            Said = Line.substr(10);
        }
    }
    const std::string Where =
        Result.Case.empty() ? " antes do primeiro caso" : " no caso " + Result.Case;
    if (const std::string Why = Ended(Ran, Name + ":"); !Why.empty() || Said.empty()) {
        // Ended from outside, or by itself before its figure's result: what it said of the
        // cases before is not the figure's result.
        Result.Lines.clear();
        if (Why.find("não terminou") != std::string::npos) {
            Result.Kind = Grade::Unended;
            Result.Word = "não terminou";
            Result.Lines.push_back(Why + (Result.Case.empty() ? " (antes do primeiro caso)"
                                                              : " (caso " + Result.Case + ")"));
        } else {
            Result.Kind = Grade::Crashed;
            Result.Word = "terminou com um erro";
            Result.Lines.push_back((Why.empty() ? Name + ": terminou com um erro (código " +
                                                      std::to_string(Ran.ExitCode) + ")"
                                                : Why) +
                                   Where);
        }
        return Result;
    }
    Result.Word = Said;
    if (Said == "certo") {
        Result.Kind = Grade::Right;
    } else if (Said == "não implementado") {
        Result.Kind = Grade::NotImplemented;
    } else if (Said == "não terminou") {
        Result.Kind = Grade::Unended;
    } else if (Said == "terminou com um erro") {
        Result.Kind = Grade::Crashed;
    } else {
        Result.Kind = Grade::Faulty;
    }
    if (Result.Kind == Grade::Right || Result.Kind == Grade::Faulty ||
        Result.Kind == Grade::NotImplemented) {
        Result.Case.clear();
    }
    return Result;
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

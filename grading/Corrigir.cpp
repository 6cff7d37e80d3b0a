#include "app/PointSets.h"
#include "grading/ClassReport.h"
#include "grading/FigureGrade.h"
#include "grading/Figures.h"
#include "grading/Sandbox.h"
#include "grading/Submission.h"
#include "grading/Toolchain.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

// figuras-corrigir: checks a student's figures, or a whole class's, each figure's file compiled
// apart into figuras-conferir and checked in a process of its own, under limits.
//
// In a program's tree (scripts/conferir.sh, as a student runs it), the six figures, each file of
// the four a class writes as raster/ holds it (or the folder --ficheiros names), the report's lines as figuras-conferir says them,
// with a figure that does not compile, crashes or does not end told as such. It ends with the
// highest of 0 (every figure right), 1 (a figure with faults, or not implemented where asked),
// 2 (a figure that does not compile), 3 (one that crashed or did not end), and 4 when it cannot
// start.
//
// With --turma PASTA, each folder of PASTA is a student's, with any of the four figures' files:
// each built and run in a sandbox, as many at once as there are cores, and the report written
// into PASTA (conferencia.csv, conferencia.md). It ends with 0 once the report is written, 4 when
// it cannot be.

namespace fs = std::filesystem;

namespace {

constexpr int CannotStart = 4;

struct Asked {
    std::string Class;
    std::string Files; // where the student's run takes the four figures' files from
    int Figure = -1;
    bool Demand = false;
    bool Unconfined = false;
    unsigned Seed = RandomSeed;
};

void Say(const std::string& Line) {
    std::string Text = Line + '\n';
    std::fwrite(Text.data(), 1, Text.size(), stdout);
    std::fflush(stdout);
}

[[noreturn]] void Refuse(const std::string& Why) {
    std::cerr << "figuras-corrigir: " << Why << '\n';
    std::exit(CannotStart);
}

int FigureNamed(const std::string& Name) {
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        if (Name == FigureName(Figure) || (Figure == 4 && Name == "Trapezio")) {
            return Figure;
        }
    }
    return -1;
}

Asked Read(int Count, char** Words) {
    Asked What;
    const std::string Use = "usa-se: conferir.sh [--turma PASTA [--sem-isolamento] | --ficheiros "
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

// A folder of its own under the system's temporary one, removed when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        const char* Root = std::getenv("TMPDIR");
        std::string Pattern = std::string(Root && *Root ? Root : "/tmp") + "/figuras-corrigir.XXXXXX";
        if (!mkdtemp(Pattern.data())) {
            Refuse("não se pôde criar uma pasta temporária em " + Pattern);
        }
        Path_ = Pattern;
    }
    ~TemporaryFolder() {
        std::error_code Error;
        fs::remove_all(Path_, Error);
    }
    const std::string& Path() const { return Path_; }

private:
    std::string Path_;
};

// Runs Count tasks, as many at once as there are cores.
void Parallel(std::size_t Count, const std::function<void(std::size_t)>& Task) {
    std::atomic<std::size_t> Next{0};
    // The cores this process may run on (taskset, a container's share), not all the machine's.
    cpu_set_t Cores;
    CPU_ZERO(&Cores);
    const int Usable = sched_getaffinity(0, sizeof Cores, &Cores) == 0 ? CPU_COUNT(&Cores) : 0;
    const unsigned Workers =
        Usable > 0 ? static_cast<unsigned>(Usable) : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> Pool;
    for (unsigned I = 0; I < std::min<std::size_t>(Workers, Count); ++I) {
        Pool.emplace_back([&] {
            for (std::size_t Own; (Own = Next++) < Count;) {
                Task(Own);
            }
        });
    }
}

// A figure's folder, of the user its code runs as.
std::string FigureFolder(const std::string& Under, const GradeSetting& Setting) {
    std::error_code Error;
    fs::create_directories(Under, Error);
    if (Error) {
        Refuse("não se pôde criar " + Under + ": " + Error.message());
    }
    if (Setting.User && chown(Under.c_str(), Setting.User->first, Setting.User->second) != 0) {
        Refuse("não se pôde dar " + Under + " ao utilizador que corre o código dos alunos");
    }
    return Under;
}

Toolchain Built() {
    std::string Problem;
    const std::optional<Toolchain> With = ReadToolchain(FIGURAS_TOOLCHAIN_LIST, Problem);
    if (!With) {
        Refuse(Problem);
    }
    return *With;
}

// The student's run, in the program's tree: the six figures, or the one asked.
int GradeTree(const Asked& What) {
    TemporaryFolder Work;
    GradeSetting Setting{Built(), std::nullopt, std::nullopt, What.Seed, What.Demand};
    // The files as the student names them: raster/, or the folder as typed.
    const std::string Shown = What.Files.empty() ? "raster" : What.Files;
    const std::string Files =
        What.Files.empty() ? Setting.With.Source + "/raster" : fs::absolute(What.Files).string();
    if (!fs::is_directory(Files)) {
        Refuse("não há a pasta " + Shown);
    }
    std::vector<int> Figures;
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        if (What.Figure < 0 || What.Figure == Figure) {
            Figures.push_back(Figure);
        }
    }
    std::vector<FigureResult> Results(Figures.size());
    std::vector<bool> Known(Figures.size(), false);
    std::mutex Guard;
    std::size_t Said = 0;
    int Code = 0;
    Parallel(Figures.size(), [&](std::size_t I) {
        const int Figure = Figures[I];
        const auto Own = std::find_if(OwnFigures.begin(), OwnFigures.end(),
                                      [Figure](const OwnFigure& F) { return F.Figure == Figure; });
        const std::string Folder = FigureFolder(Work.Path() + '/' + std::to_string(Figure), Setting);
        const std::string File =
            Own == OwnFigures.end() ? "" : Files + '/' + Own->File + ".cpp";
        FigureResult Result = GradeFigure(Setting, Figure, File, "figura.o", Folder);
        // The compiler names the file as the student knows it.
        for (std::string& Line : Result.Lines) {
            if (Line.starts_with(Files + '/')) {
                Line.replace(0, Files.size(), Shown);
            }
        }
        // Each figure's lines as soon as they and those of the figures before are known.
        const std::lock_guard Lock(Guard);
        Results[I] = std::move(Result);
        Known[I] = true;
        for (; Said < Figures.size() && Known[Said]; ++Said) {
            for (const std::string& Line : Results[Said].Lines) {
                Say(Line);
            }
            Code = std::max(Code, ExitCodeOf(Results[Said], What.Demand));
        }
    });
    return Code;
}

// The progress line, on a terminal only, kept below the report's lines.
class Progress {
public:
    explicit Progress(std::size_t Total) : Total_(Total), Shown_(isatty(STDERR_FILENO)) {}
    void Line(const std::string& Text, const std::string& Student) {
        Clear();
        Say(Text);
        ++Done_;
        if (Shown_) {
            std::cerr << "aluno " << Done_ << " de " << Total_ << ": " << Student << std::flush;
        }
    }
    ~Progress() { Clear(); }

private:
    void Clear() const {
        if (Shown_) {
            std::cerr << "\r\x1b[K" << std::flush;
        }
    }
    std::size_t Total_, Done_ = 0;
    bool Shown_;
};

// Writes Text into File at once, whole or not at all.
void WriteWhole(const fs::path& File, const std::string& Text) {
    std::string Temporary = (File.parent_path() / ("." + File.filename().string() + ".XXXXXX")).string();
    const int Descriptor = mkstemp(Temporary.data());
    bool Written = Descriptor >= 0;
    for (std::size_t Done = 0; Written && Done < Text.size();) {
        const ssize_t Now = write(Descriptor, Text.data() + Done, Text.size() - Done);
        Written = Now > 0;
        Done += Written ? static_cast<std::size_t>(Now) : 0;
    }
    Written = Written && fchmod(Descriptor, 0644) == 0 && fsync(Descriptor) == 0;
    if (Descriptor >= 0) {
        Written = close(Descriptor) == 0 && Written;
    }
    if (!Written || std::rename(Temporary.c_str(), File.c_str()) != 0) {
        unlink(Temporary.c_str());
        Refuse("não se pôde escrever " + File.string());
    }
}

int GradeClass(const Asked& What) {
    std::error_code Error;
    const fs::path Class = fs::absolute(What.Class, Error);
    if (Error || !fs::is_directory(Class)) {
        Refuse("não há a pasta " + What.Class);
    }
    if (!What.Unconfined) {
        if (const std::optional<std::string> Problem = SandboxProblem()) {
            Refuse(*Problem + ". O código dos alunos só se corre isolado; para o correr sem "
                              "isolamento, peça-o com --sem-isolamento.");
        }
    }
    TemporaryFolder Work;
    // The students' code runs as another user, who must reach the folder to be staged there.
    if (StudentUser()) {
        for (fs::path Up = fs::path(Work.Path()).parent_path(); Up != Up.parent_path();
             Up = Up.parent_path()) {
            if ((fs::status(Up, Error).permissions() & fs::perms::others_exec) == fs::perms::none) {
                Refuse("o código dos alunos corre como outro utilizador, que não passa de " +
                       Up.string() + ": dê-lhe a pasta temporária de outra pasta (TMPDIR=/tmp)");
            }
        }
    }
    const std::string Base = Work.Path() + "/figuras";
    fs::create_directories(Base, Error);
    std::string Problem;
    const std::string SeenAs = What.Unconfined ? Base : SandboxBase;
    const std::optional<Toolchain> Staged = Stage(Built(), Base, SeenAs, Problem);
    if (!Staged) {
        Refuse(Problem);
    }
    fs::permissions(Work.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec, Error);
    GradeSetting Setting{*Staged, std::nullopt, StudentUser(), What.Seed, What.Demand};
    if (!What.Unconfined) {
        Setting.SandboxBase = Base;
    }

    ClassResult Result;
    Result.Folder = Class.filename().string();
    Result.Seed = What.Seed;
    for (const OwnFigure& Own : OwnFigures) {
        if (What.Figure < 0 || What.Figure == Own.Figure) {
            Result.Figures.push_back(Own.Figure);
        }
    }
    std::vector<std::string> Skipped;
    std::vector<std::string> Students;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Class, Error)) {
        const std::string Name = Entry.path().filename().string();
        if (Name.starts_with('.') || Name == "conferencia.csv" || Name == "conferencia.md") {
            continue;
        }
        if (Entry.is_directory() && !Entry.is_symlink()) {
            Students.push_back(Name);
        } else {
            Skipped.push_back(Name);
        }
    }
    std::sort(Students.begin(), Students.end(), ComesBefore);
    std::vector<Submission> Handed;
    for (const std::string& Student : Students) {
        Handed.push_back(ReadSubmission((Class / Student).string(), Student));
    }

    // The tasks: a figure of a student each.
    struct Task {
        std::size_t Student, Column;
    };
    std::vector<Task> Tasks;
    Result.Students.resize(Students.size());
    for (std::size_t S = 0; S < Students.size(); ++S) {
        StudentResult& Student = Result.Students[S];
        Student.Student = Students[S];
        if (!Handed[S].Others.empty()) {
            std::string Others;
            for (const std::string& Name : Handed[S].Others) {
                Others += (Others.empty() ? "" : ", ") + Name;
            }
            Student.Notes.push_back("Na pasta, além das figuras (não se conferem): " + Others);
        }
        for (std::size_t C = 0; C < Result.Figures.size(); ++C) {
            const int Figure = Result.Figures[C];
            const std::size_t I = static_cast<std::size_t>(
                std::find_if(OwnFigures.begin(), OwnFigures.end(),
                             [Figure](const OwnFigure& F) { return F.Figure == Figure; }) -
                OwnFigures.begin());
            const HandedIn& File = Handed[S].Files[I];
            const std::string Note = StateNote(std::string(OwnFigures[I].File) + ".cpp", File.Is);
            using State = HandedIn::State;
            if (File.Is == State::Missing || File.Is == State::Empty || File.Is == State::NotAFile) {
                Student.Figures.push_back(Found(Figure, Grade::NotDelivered, Note));
            } else if (File.Is != State::Text) {
                Student.Figures.push_back(Found(Figure, Grade::NotCompiling, Note));
            } else {
                Student.Figures.emplace_back();
                Tasks.push_back({S, C});
            }
        }
    }

    std::vector<std::size_t> Left(Students.size(), 0);
    for (const Task& T : Tasks) {
        ++Left[T.Student];
    }
    std::mutex Guard;
    Progress Shown(Students.size());
    for (std::size_t S = 0; S < Students.size(); ++S) {
        if (Left[S] == 0) {
            Shown.Line(StudentLine(Result.Students[S]), Students[S]);
        }
    }
    Parallel(Tasks.size(), [&](std::size_t N) {
        const Task& T = Tasks[N];
        const int Figure = Result.Figures[T.Column];
        const std::size_t I = static_cast<std::size_t>(
            std::find_if(OwnFigures.begin(), OwnFigures.end(),
                         [Figure](const OwnFigure& F) { return F.Figure == Figure; }) -
            OwnFigures.begin());
        const std::string FileName = std::string(OwnFigures[I].File) + ".cpp";
        const std::string Folder = FigureFolder(
            Work.Path() + "/alunos/" + std::to_string(T.Student) + '/' + OwnFigures[I].File, Setting);
        // The student's file, copied in by this program: the student's folder is only read.
        {
            std::ofstream Out(Folder + '/' + FileName, std::ios::binary);
            Out << Handed[T.Student].Files[I].Content;
        }
        FigureResult Graded = GradeFigure(Setting, Figure, FileName, OwnFigures[I].File + std::string(".o"), Folder);
        fs::remove_all(Folder, Error);
        const std::lock_guard Lock(Guard);
        Result.Students[T.Student].Figures[T.Column] = std::move(Graded);
        if (--Left[T.Student] == 0) {
            Shown.Line(StudentLine(Result.Students[T.Student]), Students[T.Student]);
        }
    });

    // Files handed in alike, but for the notice as shipped, which everyone starts from.
    for (std::size_t C = 0; C < Result.Figures.size(); ++C) {
        std::map<std::string, std::vector<std::string>> ByContent;
        const int Figure = Result.Figures[C];
        const std::size_t I = static_cast<std::size_t>(
            std::find_if(OwnFigures.begin(), OwnFigures.end(),
                         [Figure](const OwnFigure& F) { return F.Figure == Figure; }) -
            OwnFigures.begin());
        for (std::size_t S = 0; S < Students.size(); ++S) {
            if (Handed[S].Files[I].Is == HandedIn::State::Text &&
                Result.Students[S].Figures[C].Kind != Grade::NotImplemented) {
                ByContent[Handed[S].Files[I].Content].push_back(Students[S]);
            }
        }
        for (auto& [Content, Who] : ByContent) {
            if (Who.size() > 1) {
                Result.Alike.emplace_back(std::string(OwnFigures[I].File) + ".cpp", Who);
            }
        }
    }
    std::sort(Skipped.begin(), Skipped.end(), ComesBefore);
    Result.Skipped = Skipped;
    WriteWhole(Class / "conferencia.csv", Csv(Result));
    WriteWhole(Class / "conferencia.md", Markdown(Result));
    return 0;
}

} // namespace

int main(int Count, char** Words) {
    const Asked What = Read(Count, Words);
    return What.Class.empty() ? GradeTree(What) : GradeClass(What);
}

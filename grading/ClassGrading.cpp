#include "grading/ClassGrading.h"

#include "grading/ClassReport.h"
#include "grading/FigureGrade.h"
#include "grading/Figures.h"
#include "grading/Running.h"
#include "grading/Sandbox.h"
#include "grading/Submission.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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
    std::string Temporary =
        (File.parent_path() / ("." + File.filename().string() + ".XXXXXX")).string();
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

// The toolchain staged where the students' code, run as whom it is run as, reads it; and how
// each figure is then built and run.
GradeSetting Staged(const Asked& What, const TemporaryFolder& Work) {
    std::error_code Error;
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
    const std::optional<Toolchain> With = Stage(BuiltToolchain(), Base, SeenAs, Problem);
    if (!With) {
        Refuse(Problem);
    }
    fs::permissions(Work.Path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec, Error);
    GradeSetting Setting{*With, std::nullopt, StudentUser(), What.Seed, What.Demand};
    if (!What.Unconfined) {
        Setting.SandboxBase = Base;
    }
    return Setting;
}

// The class's folder read: its students' folders, by name, in the class list's order; and what
// else it holds, but for this command's own report.
std::vector<std::string> Students(const fs::path& Class, std::vector<std::string>& Skipped) {
    std::vector<std::string> Names;
    std::error_code Error;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Class, Error)) {
        const std::string Name = Entry.path().filename().string();
        if (Name.starts_with('.') || Name == "conferencia.csv" || Name == "conferencia.md") {
            continue;
        }
        (Entry.is_directory() && !Entry.is_symlink() ? Names : Skipped).push_back(Name);
    }
    std::sort(Names.begin(), Names.end(), ComesBefore);
    std::sort(Skipped.begin(), Skipped.end(), ComesBefore);
    return Names;
}

// What a student's folder tells before anything is run: its other files, and each figure whose
// file is missing or no source; the figures left to grade, by column.
std::vector<std::size_t> Before(const Submission& Handed, const std::vector<int>& Figures,
                                StudentResult& Student) {
    Student.Student = Handed.Student;
    if (!Handed.Others.empty()) {
        std::string Others;
        for (const std::string& Name : Handed.Others) {
            Others += (Others.empty() ? "" : ", ") + Name;
        }
        Student.Notes.push_back("Na pasta, além das figuras (não se conferem): " + Others);
    }
    for (const auto& [Name, File] : Handed.Misnamed) {
        Student.Notes.push_back(Name + " não se conferiu: o nome do ficheiro tem de ser " + File);
    }
    std::vector<std::size_t> Left;
    for (std::size_t C = 0; C < Figures.size(); ++C) {
        const std::size_t I = OwnIndex(Figures[C]);
        const HandedIn& File = Handed.Files[I];
        const std::string Note = StateNote(std::string(OwnFigures[I].File) + ".cpp", File.Is);
        using State = HandedIn::State;
        if (File.Is == State::Missing || File.Is == State::Empty || File.Is == State::NotAFile) {
            Student.Figures.push_back(Found(Figures[C], Grade::NotDelivered, Note));
        } else if (File.Is != State::Text) {
            Student.Figures.push_back(Found(Figures[C], Grade::NotCompiling, Note));
        } else {
            Student.Figures.emplace_back();
            Left.push_back(C);
        }
    }
    return Left;
}

// The files two or more students handed in alike, but for the notice as shipped, which everyone
// starts from.
void FindAlike(const std::vector<Submission>& Handed, ClassResult& Result) {
    for (std::size_t C = 0; C < Result.Figures.size(); ++C) {
        const std::size_t I = OwnIndex(Result.Figures[C]);
        std::map<std::string, std::vector<std::string>> ByContent;
        for (std::size_t S = 0; S < Handed.size(); ++S) {
            if (Handed[S].Files[I].Is == HandedIn::State::Text &&
                Result.Students[S].Figures[C].Kind != Grade::NotImplemented) {
                ByContent[Handed[S].Files[I].Content].push_back(Handed[S].Student);
            }
        }
        for (auto& [Content, Who] : ByContent) {
            if (Who.size() > 1) {
                Result.Alike.emplace_back(std::string(OwnFigures[I].File) + ".cpp", Who);
            }
        }
    }
}

} // namespace

int GradeClass(const Asked& What) {
    std::error_code Error;
    fs::path Class = fs::absolute(What.Class, Error).lexically_normal();
    if (!Class.has_filename()) {
        Class = Class.parent_path();
    }
    if (Error || !fs::is_directory(Class)) {
        Refuse("não há a pasta " + What.Class);
    }
    ClassResult Result;
    Result.Folder = Class.filename().string();
    Result.Seed = What.Seed;
    for (const OwnFigure& Own : OwnFigures) {
        if (What.Figure < 0 || What.Figure == Own.Figure) {
            Result.Figures.push_back(Own.Figure);
        }
    }
    if (Result.Figures.empty()) {
        Refuse("numa turma confere-se o Triangulo, o Losango, o Trapézio ou a Divisa: as figuras "
               "que a turma escreve");
    }
    if (!What.Unconfined) {
        if (const std::optional<std::string> Problem = SandboxProblem()) {
            Refuse(*Problem + ". O código dos alunos só se corre isolado; para o correr sem "
                              "isolamento, peça-o com --sem-isolamento.");
        }
    }
    TemporaryFolder Work;
    const GradeSetting Setting = Staged(What, Work);
    const std::vector<std::string> Names = Students(Class, Result.Skipped);
    std::vector<Submission> Handed;
    for (const std::string& Name : Names) {
        Handed.push_back(ReadSubmission((Class / Name).string(), Name));
    }

    // The tasks: a figure of a student each; a student's line once all its figures are known.
    struct Task {
        std::size_t Student, Column;
    };
    std::vector<Task> Tasks;
    std::vector<std::size_t> Left(Names.size(), 0);
    Result.Students.resize(Names.size());
    Progress Shown(Names.size());
    for (std::size_t S = 0; S < Names.size(); ++S) {
        for (std::size_t Column : Before(Handed[S], Result.Figures, Result.Students[S])) {
            Tasks.push_back({S, Column});
            ++Left[S];
        }
        if (Left[S] == 0) {
            Shown.Line(StudentLine(Result.Students[S]), Names[S]);
        }
    }
    std::mutex Guard;
    Parallel(Tasks.size(), [&](std::size_t N) {
        const Task& T = Tasks[N];
        const int Figure = Result.Figures[T.Column];
        const OwnFigure& Own = OwnFigures[OwnIndex(Figure)];
        const std::string FileName = std::string(Own.File) + ".cpp";
        const std::string Folder = FigureFolder(
            Work.Path() + "/alunos/" + std::to_string(T.Student) + '/' + Own.File, Setting);
        // The student's file, copied in by this program: the student's folder is only read.
        {
            std::ofstream Out(Folder + '/' + FileName, std::ios::binary);
            Out << Handed[T.Student].Files[OwnIndex(Figure)].Content;
        }
        FigureResult Graded =
            GradeFigure(Setting, Figure, FileName, std::string(Own.File) + ".o", Folder);
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
        const std::lock_guard Lock(Guard);
        Result.Students[T.Student].Figures[T.Column] = std::move(Graded);
        if (--Left[T.Student] == 0) {
            Shown.Line(StudentLine(Result.Students[T.Student]), Names[T.Student]);
        }
    });
    FindAlike(Handed, Result);
    WriteWhole(Class / "conferencia.csv", Csv(Result));
    WriteWhole(Class / "conferencia.md", Markdown(Result));
    return 0;
}

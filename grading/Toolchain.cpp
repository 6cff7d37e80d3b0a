#include "grading/Toolchain.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::optional<Toolchain> ReadToolchain(const std::string& List, std::string& Problem) {
    std::ifstream In(List);
    if (!In) {
        Problem = "não se encontra " + List + ": construa primeiro o alvo figuras-corrigir";
        return std::nullopt;
    }
    Toolchain Built;
    std::string Line;
    while (std::getline(In, Line)) {
        const std::size_t Space = Line.find(' ');
        const std::string Key = Line.substr(0, Space),
                          Value = Space == std::string::npos ? "" : Line.substr(Space + 1);
        if (Key == "compilador") {
            Built.Compiler = Value;
        } else if (Key == "fonte") {
            Built.Source = Value;
            Built.Include = Value;
        } else if (Key == "objeto") {
            Built.Objects.push_back(Value);
        } else if (Key == "arquivo") {
            Built.Archives.push_back(Value);
        } else if (Key == "biblioteca") {
            Built.Libraries.push_back(Value);
        } else if (Key == "propria") {
            for (std::size_t I = 0; I < OwnFigures.size(); ++I) {
                const std::string Name = OwnFigures[I].File;
                if (Value.starts_with(Name + ' ')) {
                    Built.Shipped[I] = Value.substr(Name.size() + 1);
                }
            }
        }
    }
    bool Whole = !Built.Compiler.empty() && !Built.Source.empty() && !Built.Objects.empty();
    for (const std::string& Shipped : Built.Shipped) {
        Whole = Whole && !Shipped.empty();
    }
    if (!Whole) {
        Problem = List + " não está completo: construa de novo o alvo figuras-corrigir";
        return std::nullopt;
    }
    Built.Gold = fs::exists("/usr/bin/ld.gold");
    return Built;
}

namespace {

// Copies one file into Folder under a name of its own; its name as seen from inside.
std::string Copy(const std::string& File, const std::string& Folder, const std::string& SeenAs,
                 int Number, std::string& Problem) {
    const std::string Name = std::to_string(Number) + '-' + fs::path(File).filename().string();
    std::error_code Error;
    fs::copy_file(File, fs::path(Folder) / Name, fs::copy_options::overwrite_existing, Error);
    if (Error) {
        Problem = "não se pôde copiar " + File + ": " + Error.message();
    }
    fs::permissions(fs::path(Folder) / Name,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read,
                    Error);
    return SeenAs + '/' + Name;
}

} // namespace

std::optional<Toolchain> Stage(const Toolchain& Built, const std::string& Folder,
                               const std::string& SeenAs, std::string& Problem) {
    Toolchain Staged = Built;
    Staged.Include = SeenAs + "/include";
    std::error_code Error;
    // The headers a figure's file can reach: the window's, the platform's and the steps'.
    for (const char* Part : {"window", "raster", "platform", "steps"}) {
        const fs::path From = fs::path(Built.Source) / Part;
        for (auto It = fs::recursive_directory_iterator(From, Error);
             !Error && It != fs::recursive_directory_iterator(); It.increment(Error)) {
            if (It->is_regular_file() && It->path().extension() == ".h") {
                const fs::path To =
                    fs::path(Folder) / "include" / fs::relative(It->path(), Built.Source);
                fs::create_directories(To.parent_path(), Error);
                fs::copy_file(It->path(), To, fs::copy_options::overwrite_existing, Error);
            }
        }
        if (Error) {
            Problem =
                "não se puderam copiar os cabeçalhos de " + From.string() + ": " + Error.message();
            return std::nullopt;
        }
    }
    int Number = 0;
    for (auto* List : {&Staged.Objects, &Staged.Archives}) {
        for (std::string& File : *List) {
            File = Copy(File, Folder, SeenAs, ++Number, Problem);
        }
    }
    for (std::string& File : Staged.Shipped) {
        File = Copy(File, Folder, SeenAs, ++Number, Problem);
    }
    // Anyone may read and go through it: the student's code runs as another user.
    for (auto It = fs::recursive_directory_iterator(Folder, Error);
         !Error && It != fs::recursive_directory_iterator(); It.increment(Error)) {
        if (It->is_directory()) {
            fs::permissions(It->path(),
                            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec,
                            Error);
        }
    }
    fs::permissions(Folder,
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                        fs::perms::group_read | fs::perms::others_read,
                    Error);
    if (!Problem.empty()) {
        return std::nullopt;
    }
    return Staged;
}

std::vector<std::string> CompileCommand(const Toolchain& With, const std::string& File,
                                        const std::string& Object) {
    // The flags the program is built with, but for its warnings as errors: a student's file is
    // held to compiling, and to its figure.
    return {With.Compiler,       "-std=c++20", "-O2", "-fPIC", "-fdiagnostics-color=never",
            "-I" + With.Include, "-c",         File,  "-o",    Object};
}

std::vector<std::string> LinkCommand(const Toolchain& With, int Graded, const std::string& Own,
                                     const std::string& Program) {
    std::vector<std::string> Command{With.Compiler, "-o", Program};
    if (With.Gold) {
        // Many times faster than the default linker, on the same inputs.
        Command.push_back("-fuse-ld=gold");
    }
    Command.push_back("-Wl,--strip-debug");
    Command.insert(Command.end(), With.Objects.begin(), With.Objects.end());
    for (std::size_t I = 0; I < OwnFigures.size(); ++I) {
        Command.push_back(OwnFigures[I].Figure == Graded && !Own.empty() ? Own : With.Shipped[I]);
    }
    Command.push_back("-Wl,--start-group");
    Command.insert(Command.end(), With.Archives.begin(), With.Archives.end());
    Command.push_back("-Wl,--end-group");
    Command.insert(Command.end(), With.Libraries.begin(), With.Libraries.end());
    return Command;
}

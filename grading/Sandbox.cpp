#include "grading/Sandbox.h"

#include "grading/Process.h"

#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* Bubblewrap = "/usr/bin/bwrap";

// What of the system a compiler, the linker and a program of the toolkit's read: its programs
// and libraries, the loader's cache, the compiler's alternatives, and the fonts' settings.
void System(std::vector<std::string>& Arguments) {
    Arguments.insert(Arguments.end(), {"--ro-bind", "/usr", "/usr"});
    for (const char* Top : {"/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
        std::error_code Error;
        const fs::file_status Status = fs::symlink_status(Top, Error);
        if (fs::is_symlink(Status)) {
            Arguments.insert(Arguments.end(),
                             {"--symlink", fs::read_symlink(Top, Error).string(), Top});
        } else if (fs::is_directory(Status)) {
            Arguments.insert(Arguments.end(), {"--ro-bind", Top, Top});
        }
    }
    for (const char* Read :
         {"/etc/ld.so.cache", "/etc/alternatives", "/etc/fonts", "/var/cache/fontconfig"}) {
        if (fs::exists(Read)) {
            Arguments.insert(Arguments.end(), {"--ro-bind", Read, Read});
        }
    }
}

std::vector<std::string> Frame(const std::string& Folder) {
    std::vector<std::string> Arguments{Bubblewrap,      "--unshare-all", "--die-with-parent",
                                       "--new-session", "--cap-drop",    "ALL",
                                       "--hostname",    "figuras",       "--proc",
                                       "/proc",         "--dev",         "/dev"};
    System(Arguments);
    if (Folder.empty()) {
        Arguments.insert(Arguments.end(), {"--tmpfs", SandboxFolder});
    } else {
        Arguments.insert(Arguments.end(), {"--bind", Folder, SandboxFolder});
    }
    Arguments.insert(Arguments.end(), {"--chdir", SandboxFolder});
    return Arguments;
}

} // namespace

std::vector<std::string> Sandboxed(const Sandbox& Where, const std::vector<std::string>& Inner) {
    std::vector<std::string> Arguments = Frame(Where.Folder);
    Arguments.insert(Arguments.end(), {"--ro-bind", Where.Base, SandboxBase, "--"});
    Arguments.insert(Arguments.end(), Inner.begin(), Inner.end());
    return Arguments;
}

std::vector<std::string> StudentEnvironment(const std::string& Folder) {
    return {"PATH=/usr/bin:/bin",        "HOME=" + Folder,
            "TMPDIR=" + Folder,          "LC_ALL=C.UTF-8",
            "QT_QPA_PLATFORM=offscreen", "QT_LOGGING_RULES=*=false",
            "XDG_CACHE_HOME=" + Folder};
}

std::optional<std::pair<uid_t, gid_t>> StudentUser() {
    if (geteuid() != 0) {
        return std::nullopt;
    }
    const passwd* Nobody = getpwnam("nobody");
    return std::make_pair(Nobody ? Nobody->pw_uid : 65534, Nobody ? Nobody->pw_gid : 65534);
}

std::optional<std::string> SandboxProblem() {
    if (access(Bubblewrap, X_OK) != 0) {
        return "falta o pacote bubblewrap (o programa bwrap), que isola o código dos alunos; "
               "instale-o com: apt-get install bubblewrap";
    }
    // Tried as a student's code will run in it, in a folder of nobody's.
    Command Try;
    Try.Arguments = Frame("");
    Try.Arguments.insert(Try.Arguments.end(), {"--", "/usr/bin/true"});
    Try.Environment = StudentEnvironment("/tmp");
    Try.User = StudentUser();
    Try.Folder = "/";
    const Outcome Tried = Run(Try);
    if (Tried.Started && Tried.Signal == 0 && Tried.ExitCode == 0) {
        return std::nullopt;
    }
    std::string Said = Tried.Errors;
    while (!Said.empty() && (Said.back() == '\n' || Said.back() == ' ')) {
        Said.pop_back();
    }
    return "o sistema não deixa isolar o código dos alunos (o bwrap diz: " +
           (Said.empty() ? std::string("nada") : Said) +
           "): os espaços de nomes de utilizador estão desligados ou proibidos aqui";
}

#include "grading/Process.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What is kept of each stream: a compiler's first errors and a figure's report fit many times;
// past it, what a runaway program writes is read and dropped.
constexpr std::size_t Kept = 4 << 20;

struct Pipe {
    int Read = -1, Write = -1;
};

Pipe OpenPipe() {
    int Ends[2];
    if (pipe2(Ends, O_CLOEXEC) != 0) {
        return {};
    }
    fcntl(Ends[0], F_SETFL, O_NONBLOCK);
    return {Ends[0], Ends[1]};
}

void Close(int& Descriptor) {
    if (Descriptor >= 0) {
        close(Descriptor);
        Descriptor = -1;
    }
}

// Only what is safe between fork and exec: no allocation, no locks.
[[noreturn]] void BecomeChild(const Command& What, char* const* Arguments, char* const* Environment,
                              const std::array<Pipe, 3>& Pipes, int Nothing) {
    setsid();
    // Ended with the grading, were it killed: a student's loop does not outlive it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto Bound = [](int Resource, rlim_t Soft, rlim_t Hard) {
        const rlimit Limit{Soft, Hard};
        setrlimit(Resource, &Limit);
    };
    const Limits& L = What.Bounds;
    // Past the soft limit a SIGXCPU, a second later a SIGKILL for a routine that ignores it.
    Bound(RLIMIT_CPU, static_cast<rlim_t>(L.CpuSeconds), static_cast<rlim_t>(L.CpuSeconds + 1));
    Bound(RLIMIT_AS, L.MemoryBytes, L.MemoryBytes);
    Bound(RLIMIT_FSIZE, L.FileBytes, L.FileBytes);
    Bound(RLIMIT_CORE, 0, 0);
    if (What.User && (setgroups(0, nullptr) != 0 || setgid(What.User->second) != 0 ||
                      setuid(What.User->first) != 0)) {
        _exit(126);
    }
    if (!What.Folder.empty() && chdir(What.Folder.c_str()) != 0) {
        _exit(126);
    }
    dup2(Nothing, 0);
    dup2(Pipes[0].Write, 1);
    dup2(Pipes[1].Write, 2);
    dup2(Pipes[2].Write, 3);
    execve(Arguments[0], Arguments, Environment);
    _exit(127);
}

// Reads what there is now; false at its end.
bool Drain(int Descriptor, std::string& Into) {
    char Buffer[65536];
    for (;;) {
        const ssize_t Got = read(Descriptor, Buffer, sizeof Buffer);
        if (Got > 0) {
            Into.append(Buffer, std::min(static_cast<std::size_t>(Got),
                                         Kept - std::min(Kept, Into.size())));
            continue;
        }
        if (Got < 0 && errno == EINTR) {
            continue;
        }
        return Got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

std::vector<char*> Pointers(const std::vector<std::string>& Words) {
    std::vector<char*> List;
    for (const std::string& Word : Words) {
        List.push_back(const_cast<char*>(Word.c_str()));
    }
    List.push_back(nullptr);
    return List;
}

} // namespace

Outcome Run(const Command& What) {
    Outcome Result;
    std::array<Pipe, 3> Pipes{OpenPipe(), OpenPipe(), OpenPipe()};
    int Nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::vector<char*> Arguments = Pointers(What.Arguments);
    std::vector<char*> Environment = Pointers(What.Environment);
    const bool Ready = Nothing >= 0 && std::all_of(Pipes.begin(), Pipes.end(),
                                                   [](const Pipe& P) { return P.Read >= 0; });
    const pid_t Child = Ready ? fork() : -1;
    if (Child == 0) {
        BecomeChild(What, Arguments.data(), Environment.data(), Pipes, Nothing);
    }
    for (Pipe& P : Pipes) {
        Close(P.Write);
    }
    Close(Nothing);
    if (Child < 0) {
        for (Pipe& P : Pipes) {
            Close(P.Read);
        }
        Result.Errors = std::string("não se pôde começar: ") + std::strerror(errno);
        return Result;
    }
    Result.Started = true;
    std::array<std::string*, 3> Into{&Result.Output, &Result.Errors, &Result.Channel};
    const auto Deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(What.Bounds.WallSeconds);
    int Status = 0;
    bool Ended = false;
    while (!Ended) {
        std::array<pollfd, 3> Watched{};
        nfds_t Count = 0;
        for (const Pipe& P : Pipes) {
            if (P.Read >= 0) {
                Watched[Count++] = {P.Read, POLLIN, 0};
            }
        }
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
            Deadline - std::chrono::steady_clock::now());
        if (Left.count() <= 0) {
            kill(-Child, SIGKILL);
            kill(Child, SIGKILL);
            waitpid(Child, &Status, 0);
            Result.OutOfTime = true;
            break;
        }
        // Woken by what it writes; its end is looked for at least every 20 ms.
        poll(Watched.data(), Count, static_cast<int>(std::min<long long>(Left.count(), 20)));
        for (std::size_t I = 0; I < Pipes.size(); ++I) {
            if (Pipes[I].Read >= 0 && !Drain(Pipes[I].Read, *Into[I])) {
                Close(Pipes[I].Read);
            }
        }
        Ended = waitpid(Child, &Status, WNOHANG) == Child;
    }
    // What it left running in its group ends with it; what is still in the pipes is read, as
    // long as something writes, for a second at most.
    kill(-Child, SIGKILL);
    const auto Last = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (std::size_t I = 0; I < Pipes.size(); ++I) {
        while (Pipes[I].Read >= 0 && std::chrono::steady_clock::now() < Last) {
            pollfd One{Pipes[I].Read, POLLIN, 0};
            poll(&One, 1, 50);
            if (!Drain(Pipes[I].Read, *Into[I])) {
                Close(Pipes[I].Read);
            }
        }
        Close(Pipes[I].Read);
    }
    if (WIFEXITED(Status)) {
        Result.ExitCode = WEXITSTATUS(Status);
    } else if (WIFSIGNALED(Status)) {
        Result.Signal = WTERMSIG(Status);
    }
    return Result;
}

#include "grading/Running.h"

#include "grading/Asked.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>
#include <unistd.h>

namespace fs = std::filesystem;

void Say(const std::string& Line) {
    std::string Text = Line + '\n';
    std::fwrite(Text.data(), 1, Text.size(), stdout);
    std::fflush(stdout);
}

TemporaryFolder::TemporaryFolder() {
    const char* Root = std::getenv("TMPDIR");
    std::string Pattern = std::string(Root && *Root ? Root : "/tmp") + "/figuras-corrigir.XXXXXX";
    if (!mkdtemp(Pattern.data())) {
        Refuse("não se pôde criar uma pasta temporária em " + Pattern);
    }
    Path_ = Pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code Error;
    fs::remove_all(Path_, Error);
}

void Parallel(std::size_t Count, const std::function<void(std::size_t)>& Task) {
    std::atomic<std::size_t> Next{0};
    std::mutex Guard;
    std::exception_ptr Failed;
    // The cores this process may run on (taskset, a container's share), not all the machine's.
    cpu_set_t Cores;
    CPU_ZERO(&Cores);
    const int Usable = sched_getaffinity(0, sizeof Cores, &Cores) == 0 ? CPU_COUNT(&Cores) : 0;
    const unsigned Workers = Usable > 0 ? static_cast<unsigned>(Usable)
                                        : std::max(1u, std::thread::hardware_concurrency());
    { // the workers are joined at the end of this block
        std::vector<std::jthread> Pool;
        for (unsigned I = 0; I < std::min<std::size_t>(Workers, Count); ++I) {
            Pool.emplace_back([&] {
                for (std::size_t Own; (Own = Next++) < Count;) {
                    try {
                        Task(Own);
                    } catch (...) {
                        // The first failure ends the run, once every task begun has ended.
                        const std::lock_guard Lock(Guard);
                        Failed = Failed ? Failed : std::current_exception();
                        Next = Count;
                    }
                }
            });
        }
    }
    if (Failed) {
        std::rethrow_exception(Failed);
    }
}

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

Toolchain BuiltToolchain() {
    std::string Problem;
    const std::optional<Toolchain> With = ReadToolchain(FIGURAS_TOOLCHAIN_LIST, Problem);
    if (!With) {
        Refuse(Problem);
    }
    return *With;
}

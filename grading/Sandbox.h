#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

// The sandbox a student's code is built and run in (bubblewrap, from Debian): no network, no
// other process to see, the system's programs and libraries read-only, the program's staged
// headers and objects read-only at /figuras, and one folder of its own, writable, as /tmp, its
// working folder. Nothing else of the machine is in it: no home, no other student's files. All
// its processes end with the first.
struct Sandbox {
    std::string Base;   // the staged headers and objects, outside
    std::string Folder; // the student's own temporary folder, outside
};

inline constexpr const char* SandboxBase = "/figuras";
inline constexpr const char* SandboxFolder = "/tmp";

// The command that runs Inner in it.
std::vector<std::string> Sandboxed(const Sandbox& Where, const std::vector<std::string>& Inner);

// The environment a student's code is given, in the sandbox or not: nothing of the teacher's.
std::vector<std::string> StudentEnvironment(const std::string& Folder);

// The user a student's code runs as: the caller, unless the caller is root, who hands it to an
// unprivileged user (nobody), so that it is not root outside the sandbox either.
std::optional<std::pair<uid_t, gid_t>> StudentUser();

// Why the sandbox cannot be had here, in a sentence for the teacher; nothing when it can.
std::optional<std::string> SandboxProblem();

#pragma once

#include "grading/Figures.h"

#include <array>
#include <string>
#include <vector>

// What a student handed in: a folder named for the student, with any of the four figures' files.
// Each file is read once, as it is, never followed where it is a link, and never written.
struct HandedIn {
    enum class State { Missing, Empty, NotAFile, NotText, TooLarge, Text };
    State Is = State::Missing;
    std::string Content;
};

struct Submission {
    std::string Student; // the folder's name
    std::array<HandedIn, OwnFigures.size()> Files;
    // What else is in the folder, by name.
    std::vector<std::string> Others;
};

// The largest figure file read.
inline constexpr std::size_t LargestFile = 1 << 20;

Submission ReadSubmission(const std::string& Folder, const std::string& Student);

// What the file's state tells the teacher: "está vazio", "não é texto", ...; nothing for text.
std::string StateNote(const std::string& File, HandedIn::State Is);

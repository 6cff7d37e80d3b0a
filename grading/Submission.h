#pragma once

#include "grading/Figures.h"

#include <array>
#include <string>
#include <utility>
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
    // What else is in the folder, by name; and, of those, each that a figure's file would be
    // but for its capitals or accents ("triangulo.cpp"), with the figure's file it stands for.
    std::vector<std::string> Others;
    std::vector<std::pair<std::string, std::string>> Misnamed;
};

// The largest figure file read.
inline constexpr std::size_t LargestFile = 1 << 20;

Submission ReadSubmission(const std::string& Folder, const std::string& Student);

// What the file's state tells the teacher: "está vazio", "não é texto", ...; nothing for text.
std::string StateNote(const std::string& File, HandedIn::State Is);

#pragma once

#include "grading/FigureGrade.h"

#include <string>
#include <utility>
#include <vector>

// What a class came to, and the report the teacher keeps of it: a table (conferencia.csv) and the
// same with a summary and every student's faults (conferencia.md).
struct StudentResult {
    std::string Student;
    std::vector<FigureResult> Figures; // in the order of the class's columns
    std::vector<std::string> Notes;    // what was found of the folder and its files
};

struct ClassResult {
    std::string Folder; // the class's folder, by name
    unsigned Seed = 0;
    std::vector<int> Figures; // the columns: the figures graded, by number
    std::vector<StudentResult> Students;
    // The figure files handed in alike by two or more students: the file's name, and who.
    std::vector<std::pair<std::string, std::vector<std::string>>> Alike;
    // What else the class's folder holds, by name: files, links.
    std::vector<std::string> Skipped;
};

std::string Csv(const ClassResult& Class);
std::string Markdown(const ClassResult& Class);

// A student's line on the terminal, once all the student's figures are known.
std::string StudentLine(const StudentResult& Student);

// The order students are listed in: by name, accents and case aside, as a class list is read.
bool ComesBefore(const std::string& A, const std::string& B);

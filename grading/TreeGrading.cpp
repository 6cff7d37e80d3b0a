#include "grading/TreeGrading.h"

#include "grading/FigureGrade.h"
#include "grading/Figures.h"
#include "grading/Running.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

int GradeTree(const Asked& What) {
    TemporaryFolder Work;
    GradeSetting Setting{BuiltToolchain(), std::nullopt, std::nullopt, What.Seed, What.Demand};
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
        const std::size_t Own = OwnIndex(Figure);
        const std::string Folder =
            FigureFolder(Work.Path() + '/' + std::to_string(Figure), Setting);
        const std::string File =
            Own == OwnFigures.size() ? "" : Files + '/' + OwnFigures[Own].File + ".cpp";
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

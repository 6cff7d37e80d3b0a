#include "app/PointSets.h"

#include "steps/FigureOutline.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int LastColumn = 639;
constexpr int TopRow = 479;

int LowestX3(const TAcceptedPoints& Rule, int X1, int X2) {
    return Rule.RightOfMiddle ? (X1 + X2) / 2 + 1 : X1 + 1;
}

// The set as the figure accepts it: points 1 and 2 within the figure's ranges, X3 moved into its
// own.
PointSet Within(const TAcceptedPoints& Rule, PointSet Points) {
    auto& [X1, Y1, X2, Y2, X3] = Points;
    X1 = std::clamp(X1, 0, Rule.MaxX1);
    Y1 = std::clamp(Y1, 0, Rule.MaxY1);
    X2 = std::clamp(X2, X1 + Rule.MinWidth, LastColumn);
    Y2 = std::clamp(Y2, Y1 + Rule.MinHeight, TopRow);
    X3 = Rule.Point3 ? std::clamp(X3, LowestX3(Rule, X1, X2), X2 - 1) : 0;
    return Points;
}

// The same numbers on every machine: a linear congruential generator of its own.
class Numbers {
public:
    explicit Numbers(std::uint32_t Seed) : State_(Seed) {}
    // From Low to High inclusive.
    int Between(int Low, int High) {
        State_ = State_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto Span = static_cast<std::uint64_t>(High - Low + 1);
        return Low + static_cast<int>((State_ >> 33) % Span);
    }

private:
    std::uint64_t State_;
};

} // namespace

std::string FigureName(int Figure) { return OutlineOf(Figure)->Figure; }

bool TakesPoint3(int Figure) { return OutlineOf(Figure)->Accepted.Point3; }

int FigureNamed(const std::string& Name) {
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        if (Name == FigureName(Figure) || (Figure == 4 && Name == "Trapezio")) {
            return Figure;
        }
    }
    return -1;
}

std::string NoSuchFigure(const std::string& Name) {
    return "não há a figura \"" + Name +
           "\": as figuras são Rectangulo, Triangulo, Losango, Paralelogramo, Trapézio e Divisa";
}

std::optional<unsigned> SeedNamed(const std::string& Text) {
    if (Text.empty() || Text.size() > 10 ||
        Text.find_first_not_of("0123456789") != std::string::npos ||
        std::stoull(Text) > 4294967295ULL) {
        return std::nullopt;
    }
    return static_cast<unsigned>(std::stoull(Text));
}

std::string NotASeed(const std::string& Text) {
    return "a semente \"" + Text + "\" não é um número inteiro de 0 a 4294967295";
}

std::vector<PointSet> PointSetsFor(int Figure, unsigned Seed) {
    const TAcceptedPoints& Rule = OutlineOf(Figure)->Accepted;
    const int W = Rule.MinWidth, H = Rule.MinHeight;
    std::vector<PointSet> Sets;
    for (const PointSet& Wanted : std::initializer_list<PointSet>{
             // The smallest, at the bottom-left corner and at the top-right one.
             {0, 0, W, H, 0},
             {LastColumn - W, TopRow - H, LastColumn, TopRow, LastColumn},
             // The largest, point 3 at each end of its range and in the middle.
             {0, 0, LastColumn, TopRow, 0},
             {0, 0, LastColumn, TopRow, LastColumn},
             {0, 0, LastColumn, TopRow, 400},
             // Slopes of exactly 1: point 3 as far right of point 1 as point 2 is above it (the
             // parallelogram's sides), or as far left of point 2 (the trapezoid's); a square
             // (the rhombus's), point 3 in its middle (the chevron's).
             {10, 10, 250, 110, 110},
             {10, 10, 250, 110, 150},
             {100, 50, 300, 250, 200},
             // Shallow sides and steep ones.
             {10, 10, 300, 40, 210},
             {0, 0, LastColumn, 1, 320},
             {10, 10, 40, 300, 15},
             {0, 0, 3, TopRow, 0},
             // Near half a pixel off at every other column.
             {20, 20, 60, 40, 40},
             // The guide's worked example.
             {10, 10, 60, 40, 35},
         }) {
        // A figure without a third point has fewer sets of its own.
        if (const PointSet Points = Within(Rule, Wanted);
            std::find(Sets.begin(), Sets.end(), Points) == Sets.end()) {
            Sets.push_back(Points);
        }
    }
    Numbers Random(Seed + static_cast<unsigned>(Figure));
    for (int I = 0; I < RandomPointSets; ++I) {
        PointSet Points;
        Points[0] = Random.Between(0, Rule.MaxX1);
        Points[1] = Random.Between(0, Rule.MaxY1);
        Points[2] = Random.Between(Points[0] + W, LastColumn);
        Points[3] = Random.Between(Points[1] + H, TopRow);
        Points[4] =
            Rule.Point3 ? Random.Between(LowestX3(Rule, Points[0], Points[2]), Points[2] - 1) : 0;
        Sets.push_back(Points);
    }
    return Sets;
}

std::string Describe(int Figure, const PointSet& Points) {
    std::string Text = "(";
    const int Values = TakesPoint3(Figure) ? 5 : 4;
    for (int I = 0; I < Values; ++I) {
        Text += (I > 0 ? ", " : "") + std::to_string(Points[static_cast<std::size_t>(I)]);
    }
    return Text + ")";
}

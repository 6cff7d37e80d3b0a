#pragma once

#include "steps/FigurePoints.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The point sets figuras-conferir draws each figure with, all of them accepted by the draw
// command: the figure's smallest and largest extents, at both corners of the picture, point 3 at
// both ends of its range, sides of slope exactly 1, shallow and steep ones, the guide's worked
// example, each once, and a fixed run of random ones. Values in the program's coordinates (Y
// upward), X1, Y1, X2, Y2 and X3 (X3 left 0 for the figures without a third point).
using PointSet = std::array<int, 5>;

// The figure's name as the figure list shows it, and whether it takes a third point.
std::string FigureName(int Figure);
// The figure a person names on a command line: as the list shows it, or without its accent
// ("Trapezio"); -1 for none, and what the person is told then.
int FigureNamed(const std::string& Name);
std::string NoSuchFigure(const std::string& Name);
bool TakesPoint3(int Figure);

// How many random sets follow the fixed ones, and the seed they come from unless a teacher gives
// one of their own (so that a routine cannot be fitted to the published sets).
inline constexpr int RandomPointSets = 200;
inline constexpr unsigned RandomSeed = 20261225;

std::vector<PointSet> PointSetsFor(int Figure, unsigned Seed = RandomSeed);
// A seed as a person writes it, decimal digits alone, from 0 to 4294967295; nothing for any
// other text, and what the person is told then.
std::optional<unsigned> SeedNamed(const std::string& Text);
std::string NotASeed(const std::string& Text);

// "(10, 10, 60, 40)", with X3 for the figures that take it.
std::string Describe(int Figure, const PointSet& Points);

#include "Comparisons.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include <unistd.h>

namespace {

// A measurement of ours and the floor it is held against: the same work done the cheapest way.
struct Comparison {
    const char* What;
    const char* Ours;
    const char* Floor;
    const char* Counter; // empty: time per item
    double Goal;         // at most this many times the floor; 0: no goal
};

constexpr Comparison Comparisons[] = {
    {"SetPixel, per call, with its record", "SetPixel", "RawStore", "", 2.5},
    {"  events back to back, each change taken as the next begins", "SetPixel/back to back",
     "RawStore", "", 0},
    {"DesenhaClick, largest rectangle", "DesenhaClick/largest rectangle",
     "RawStores/largest rectangle", "", 4.0},
    {"DesenhaClick, largest parallelogram", "DesenhaClick/largest parallelogram",
     "RawStores/largest parallelogram", "", 4.0},
    {"start-up to the first painted frame", "StartUp/figuras", "StartUp/bare dialog", "", 1.3},
    {"resident memory at the first frame", "StartUp/figuras", "StartUp/bare dialog", "resident_KiB",
     1.3},
    {"  start-up, against a dialog with one label", "StartUp/figuras",
     "StartUp/dialog with one label", "", 1.05},
    {"  memory, against a dialog with one label", "StartUp/figuras",
     "StartUp/dialog with one label", "resident_KiB", 1.1},
    {"start-up under Wine, against a dialog with one label", "StartUp/figuras under Wine",
     "StartUp/dialog with one label under Wine", "", 0},
    {"memory under Wine, against a dialog with one label", "StartUp/figuras under Wine",
     "StartUp/dialog with one label under Wine", "resident_KiB", 0},
    {"painting the view at 32x with the grid", "PaintView/32x with the grid", "PaintView/real size",
     "", 1.5},
    {"F5, F6 and Copiar os passos, a change of 16,384 steps", "ReadSteps/F5, F6 and copy",
     "ReadSteps/copy", "", 1.3},
    {"the room's window at 16x, all over the picture, density 1", "RoomFrame/everything/density 1",
     "RoomFrame/picture alone/density 1", "", 1.5},
    {"  a replay's step there, density 1", "RoomStep/everything/density 1",
     "RoomStep/picture alone/density 1", "", 1.5},
    {"the room's window at 16x, all over the picture, density 2", "RoomFrame/everything/density 2",
     "RoomFrame/picture alone/density 2", "", 1.5},
    {"  a replay's step there, density 2", "RoomStep/everything/density 2",
     "RoomStep/picture alone/density 2", "", 1.5},
};

// What must hold exactly: the picture is painted once per draw command, whatever it drew.
constexpr const char* PaintsPrefix = "PaintsPerCommand/";
// Each is appended to PaintsPrefix to form the full benchmark name.
constexpr const char* PaintCases[] = {
    "smallest rectangle",
    "largest rectangle",
    "largest parallelogram",
    "largest parallelogram under Apaga Imagem",
};

std::string Format(double Value, const char* Counter) {
    char Text[32];
    if (*Counter) {
        std::snprintf(Text, sizeof Text, "%.1f MiB", Value / 1024);
    } else if (Value < 1e-6) {
        std::snprintf(Text, sizeof Text, "%.2f ns", Value * 1e9);
    } else if (Value < 1e-3) {
        std::snprintf(Text, sizeof Text, "%.2f us", Value * 1e6);
    } else {
        std::snprintf(Text, sizeof Text, "%.1f ms", Value * 1e3);
    }
    return Text;
}

} // namespace

ComparisonReporter::ComparisonReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void ComparisonReporter::ReportRuns(const std::vector<Run>& Runs) {
    ConsoleReporter::ReportRuns(Runs);
    for (const Run& R : Runs) {
        if (R.error_occurred) {
            // A failed run stores no figures, so the final table can lack its row; this flag still
            // carries the failure to the exit code.
            AllHeld_ = false;
            continue;
        }
        const std::string Statistic = R.run_type == Run::RT_Aggregate ? R.aggregate_name : "";
        // Other aggregates, such as the mean or the deviation, are dropped, and so are single
        // repetitions of a repeated run. A run made once has no aggregate and is kept under "".
        if (!(Statistic == "least" || Statistic == "median" ||
              (Statistic.empty() && R.repetitions <= 1))) {
            continue;
        }
        // function_name leaves out suffixes the library adds to the printed name, such as the
        // iteration count, so it matches the names in the tables.
        Figures& F = Figures_[R.run_name.function_name][Statistic];
        // The library gives the time per iteration in the benchmark's own unit. Dividing by the
        // multiplier returns it to seconds, so rows with different units compare: 250 us / 1e6 =
        // 0.00025 s.
        F.Seconds = R.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(R.time_unit);
        for (const auto& [Name, Counter] : R.counters) {
            F.Counters[Name] = Counter.value;
        }
    }
}

// The pointer leads into Figures_ and stays good while the entry exists, as map entries do not
// move. Null means no figures were kept under that name.
const ComparisonReporter::Figures* ComparisonReporter::Find(const std::string& Name) const {
    const auto Found = Figures_.find(Name);
    if (Found == Figures_.end()) {
        return nullptr;
    }
    for (const char* Statistic : {"least", "median", ""}) {
        if (const auto It = Found->second.find(Statistic); It != Found->second.end()) {
            return &It->second;
        }
    }
    return nullptr;
}

void ComparisonReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& Out = GetOutputStream();
    char Line[160];
    Out << "\nAgainst the floor (in-process: the least of the repetitions; start-up: the median)\n";
    std::snprintf(Line, sizeof Line, "%-62s %10s %10s %7s  %s\n", "", "ours", "floor", "ratio",
                  "goal");
    Out << Line;
    for (const Comparison& C : Comparisons) {
        const Figures* Ours = Find(C.Ours);
        const Figures* Floor = Find(C.Floor);
        if (!Ours || !Floor) {
            continue; // filtered out of this run
        }
        auto Value = [&C](const Figures& M) {
            if (*C.Counter) {
                const auto Found = M.Counters.find(C.Counter);
                return Found == M.Counters.end() ? NAN : Found->second;
            }
            // Per item where the measurement counts them, as the pixels of a whole picture.
            const auto Items = M.Counters.find("pixels");
            return Items == M.Counters.end() ? M.Seconds : M.Seconds / Items->second;
        };
        const double Mine = Value(*Ours);
        const double Least = Value(*Floor);
        const double Ratio = Mine / Least;
        char Goal[32] = "";
        if (C.Goal > 0) {
            std::snprintf(Goal, sizeof Goal, "<= %gx %s", C.Goal,
                          Ratio <= C.Goal ? "met" : "MISSED");
        }
        std::snprintf(Line, sizeof Line, "%-62s %10s %10s %6.2fx  %s\n", C.What,
                      Format(Mine, C.Counter).c_str(), Format(Least, C.Counter).c_str(), Ratio,
                      Goal);
        Out << Line;
    }
    for (const char* Case : PaintCases) {
        const Figures* M = Find(PaintsPrefix + std::string(Case));
        if (!M) {
            continue;
        }
        const auto Found = M->Counters.find("paints");
        const double Paints = Found == M->Counters.end() ? NAN : Found->second;
        const bool Held = Paints == 1;
        AllHeld_ = AllHeld_ && Held;
        std::snprintf(Line, sizeof Line, "%-62s %10.2f %10s %7s  = 1 %s\n",
                      ("paints per command, " + std::string(Case)).c_str(), Paints, "", "",
                      Held ? "held" : "BROKEN");
        Out << Line;
    }
    if (!AllHeld_) {
        Out << "\nA measurement failed or did not hold (see above).\n";
    }
}

#pragma once

#include "view/ReplayReading.h"

#include <QString>

class SideCheck;
class StepSides;

// What the replay's readout says, in the program's coordinates (Y counted upward from the
// bottom row), beside a step's own explanation (steps/StepText.h).

// The readout of a replay: the step, why (see ExplainStep), what the check says of it, and then
// how the replay goes and its keys, a line each; held at the end, "fim · Esc volta à imagem"
// instead. Guessing, the answers so far, and at a question the question instead of the keys.
QString DescribeReplayStep(const StepSides& Sides, const SideCheck& Check,
                           const ReplayReading& Now);

// How the replay goes: "em pausa · 10 passos por segundo", or the pace alone while it runs.
QString DescribeReplay(bool Paused, double StepsPerSecond);

// The replay's keys, in a line; with the key to the next faulty step where the check faults any.
QString ReplayKeys(bool WithFaults = false);

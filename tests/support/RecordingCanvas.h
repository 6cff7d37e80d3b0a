#pragma once

#include "platform/Canvas.h"

#include <functional>
#include <memory>

// One event of the program, as a handler runs it: the record seals it as the last change.
void Event(const std::function<void()>& Body);

// A bare canvas that records, with its first event behind it: no window to redraw.
std::unique_ptr<TCanvas> RecordingCanvas();

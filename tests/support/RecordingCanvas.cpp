/*
 * Runs test code through CallEventHandler as an event without a sender, and prepares a 640 by 480
 * canvas that records its changes.
 */
#include "support/RecordingCanvas.h"

#include "platform/Application.h"

void Event(const std::function<void()>& Body) {
    CallEventHandler([&Body](TObject*) { Body(); }, nullptr);
}

std::unique_ptr<TCanvas> RecordingCanvas() {
    auto Canvas = std::make_unique<TCanvas>(640, 480);
    Canvas->RecordChanges();
    Event([] {});
    return Canvas;
}

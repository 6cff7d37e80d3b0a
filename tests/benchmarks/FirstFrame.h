#pragma once

#include <string>
#include <vector>

// Starts a program on the X display and waits for the first frame it paints there.
struct FirstFrame {
    double Seconds = 0;   // from starting the process to its first painted frame
    long ResidentKiB = 0; // its resident memory at that moment
    std::string Error;    // empty when it was measured
};

// Watches everything drawn on the display's screen. Nothing else may draw there while it
// measures.
class FirstFrameWatch {
public:
    FirstFrameWatch();
    ~FirstFrameWatch();
    FirstFrameWatch(const FirstFrameWatch&) = delete;
    FirstFrameWatch& operator=(const FirstFrameWatch&) = delete;

    // Empty when the display can be watched.
    const std::string& Error() const { return Error_; }

    // Runs the command until its first frame is on the screen, then ends it.
    FirstFrame Measure(const std::vector<std::string>& Command);

private:
    void Settle();

    struct Connection;
    Connection* X_ = nullptr;
    std::string Error_;
};

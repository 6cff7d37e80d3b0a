#pragma once

// How a picture view differs by the window it is in: the dialog's, read at arm's length, or the
// window's for the back of a room, read from afar.
struct ViewStyle {
    // The ring, the outlines and the lines, and the readout, grown with the window's height.
    bool FromAfar = false;
    // The last figure fitted whenever the view's size changes, until the person zooms or drags.
    bool FitsLastFigure = false;
    // The picture fills the view, centred, from the start.
    bool Stretched = false;

    static constexpr ViewStyle Dialog() { return {}; }
    static constexpr ViewStyle Room() { return {true, true, true}; }
};

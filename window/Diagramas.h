#pragma once

// Where the points of each figure lie, drawn in characters for the fixed-pitch message label.
inline constexpr const char* DiagramaRectangulo = "   **********2\n"
                                                  "   *         *\n"
                                                  "   *         *\n"
                                                  "   *         *\n"
                                                  "   1**********";

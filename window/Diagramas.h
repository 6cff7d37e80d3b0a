/*
 * Holds one small text drawing for each figure, which FiguraChange puts in the message label and
 * the form's constructor uses for its first one. The digits stand where the typed points lie: 1 at
 * the lower left and 2 at the upper right, the order DesenhaClick's checks demand.
 */
#pragma once

// Where the points of each figure lie, drawn in characters for the fixed-pitch message label.
// Every line is padded to the same width so the columns line up; there is no final line feed.

inline constexpr const char* DiagramaRectangulo = "   **********2\n"
                                                  "   *         *\n"
                                                  "   *         *\n"
                                                  "   *         *\n"
                                                  "   1**********";

// Point 2 is not a corner here: it gives the right end of the base and the height of the apex,
// which stands midway.
inline constexpr const char* DiagramaTriangulo = "      *  2\n"
                                                 "     * *  \n"
                                                 "    *   * \n"
                                                 "   1******";

// Points 1 and 2 are opposite corners of the box around the figure, and neither is on its outline.
inline constexpr const char* DiagramaLosango = "     * 2\n"
                                               "    * * \n"
                                               "   *   *\n"
                                               "    * * \n"
                                               "   1 *  ";

// Point 3 is the upper left corner; only its X is typed, as its row is that of point 2.
inline constexpr const char* DiagramaParalelogramo = "       3*********2\n"
                                                     "      *         * \n"
                                                     "     *         *  \n"
                                                     "    *         *   \n"
                                                     "   1**********    ";

// Point 3 is the upper right corner, right of the middle; the upper left one mirrors it.
inline constexpr const char* DiagramaTrapezio = "       ******3   2\n"
                                                "      *       *   \n"
                                                "     *         *  \n"
                                                "    *           * \n"
                                                "   1**************";

// Point 2 gives the column of the right tip, and point 3 that of both corners before it.
inline constexpr const char* DiagramaDivisa = "   **********3 2\n"
                                              "    *         * \n"
                                              "     *         *\n"
                                              "    *         * \n"
                                              "   1**********  ";

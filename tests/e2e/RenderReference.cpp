// Writes the picture a sequence of figures should give, each drawn by its routine in turn on a
// window of its own, as a PNG for the end-to-end test to compare with the screen:
//   render-reference OUT.png [rectangle X1 Y1 X2 Y2 | parallelogram X1 Y1 X2 Y2 X3] ...
#include "window/Form1.h"

#include <QApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    QApplication Toolkit(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render-reference OUT.png [FIGURE POINTS...]...\n");
        return 2;
    }
    TForm1 Window;
    int I = 2;
    const auto Points = [&](int Count) {
        if (I + Count > argc) {
            throw std::invalid_argument("too few points");
        }
        I += Count;
        return &argv[I - Count];
    };
    try {
        while (I < argc) {
            const std::string Figure = argv[I++];
            if (Figure == "rectangle") {
                char** P = Points(4);
                Window.DesenhaRectangulo(std::stoi(P[0]), std::stoi(P[1]), std::stoi(P[2]),
                                         std::stoi(P[3]));
            } else if (Figure == "parallelogram") {
                char** P = Points(5);
                Window.DesenhaParalelogramo(std::stoi(P[0]), std::stoi(P[1]), std::stoi(P[2]),
                                            std::stoi(P[3]), std::stoi(P[4]));
            } else {
                throw std::invalid_argument("unknown figure " + Figure);
            }
        }
    } catch (const std::exception& E) {
        std::fprintf(stderr, "render-reference: %s\n", E.what());
        return 2;
    }
    QImageWriter Writer(QString::fromLocal8Bit(argv[1]), "png");
    if (!Writer.write(Window.Image1->Canvas->Bitmap())) {
        std::fprintf(stderr, "render-reference: %s: %s\n", argv[1],
                     qPrintable(Writer.errorString()));
        return 1;
    }
    return 0;
}

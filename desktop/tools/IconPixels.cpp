// Turns the icon's PNG images, drawn from its artwork at build time, into a C++ header of their
// pixels, so that the program shows its icon without decoding an image at start-up.
//   icon-pixels OUT.h IMAGE.png...
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon-pixels OUT.h IMAGE.png...\n");
        return 2;
    }
    std::FILE* Out = std::fopen(argv[1], "w");
    if (Out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(Out,
                 "// Made by icon-pixels from the icon's artwork; do not edit.\n#pragma once\n\n"
                 "#include <cstdint>\n\nstruct IconImage {\n    int Size;\n"
                 "    const std::uint32_t* Pixels; // 0xAARRGGBB, row by row\n};\n\n");
    for (int I = 2; I < argc; ++I) {
        const QImage Image =
            QImage(QString::fromLocal8Bit(argv[I])).convertToFormat(QImage::Format_ARGB32);
        if (Image.isNull() || Image.width() != Image.height()) {
            std::fprintf(stderr, "icon-pixels: %s is not a square image\n", argv[I]);
            return 1;
        }
        std::fprintf(Out, "inline constexpr std::uint32_t IconPixels%d[] = {", Image.width());
        for (int Y = 0; Y < Image.height(); ++Y) {
            const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
            for (int X = 0; X < Image.width(); ++X) {
                std::fprintf(Out, "%s0x%08x,", X % 8 == 0 ? "\n    " : " ", Line[X]);
            }
        }
        std::fprintf(Out, "\n};\n\n");
    }
    std::fprintf(Out, "inline constexpr IconImage IconImages[] = {\n");
    for (int I = 2; I < argc; ++I) {
        const int Size = QImage(QString::fromLocal8Bit(argv[I])).width();
        std::fprintf(Out, "    {%d, IconPixels%d},\n", Size, Size);
    }
    std::fprintf(Out, "};\n");
    return std::fclose(Out) == 0 ? 0 : 1;
}

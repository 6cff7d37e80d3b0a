// Packs the icon's PNG images, drawn from its artwork at build time, into a Windows icon file
// (.ico), each image kept as PNG, as Windows reads them since Vista.
//   make-ico OUT.ico IMAGE.png...
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::uint32_t BigEndian32(const std::string& Bytes, std::size_t At) {
    std::uint32_t Value = 0;
    for (std::size_t I = 0; I < 4; ++I) {
        Value = Value << 8 | static_cast<unsigned char>(Bytes[At + I]);
    }
    return Value;
}

void Little16(std::string& Out, unsigned Value) {
    Out += static_cast<char>(Value & 0xff);
    Out += static_cast<char>(Value >> 8 & 0xff);
}

void Little32(std::string& Out, std::uint32_t Value) {
    Little16(Out, Value & 0xffff);
    Little16(Out, Value >> 16);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make-ico OUT.ico IMAGE.png...\n");
        return 2;
    }
    std::vector<std::string> Images;
    for (int I = 2; I < argc; ++I) {
        std::ifstream In(argv[I], std::ios::binary);
        std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        // The signature, then the header chunk, which gives the width and the height.
        if (Bytes.size() < 24 || Bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
            Bytes.compare(12, 4, "IHDR") != 0) {
            std::fprintf(stderr, "make-ico: %s is not a PNG image\n", argv[I]);
            return 1;
        }
        const std::uint32_t Width = BigEndian32(Bytes, 16);
        if (Width != BigEndian32(Bytes, 20) || Width == 0 || Width > 256) {
            std::fprintf(stderr, "make-ico: %s is not a square of at most 256 pixels\n", argv[I]);
            return 1;
        }
        Images.push_back(std::move(Bytes));
    }
    std::string Out;
    Little16(Out, 0);
    Little16(Out, 1); // an icon, not a cursor
    Little16(Out, static_cast<unsigned>(Images.size()));
    std::uint32_t Offset = 6 + 16 * static_cast<std::uint32_t>(Images.size());
    for (const std::string& Image : Images) {
        const std::uint32_t Size = BigEndian32(Image, 16);
        Out += static_cast<char>(Size == 256 ? 0 : Size); // 0 stands for 256
        Out += static_cast<char>(Size == 256 ? 0 : Size);
        Out += '\0'; // no palette
        Out += '\0';
        Little16(Out, 1);  // colour planes
        Little16(Out, 32); // bits a pixel
        Little32(Out, static_cast<std::uint32_t>(Image.size()));
        Little32(Out, Offset);
        Offset += static_cast<std::uint32_t>(Image.size());
    }
    for (const std::string& Image : Images) {
        Out += Image;
    }
    std::ofstream File(argv[1], std::ios::binary | std::ios::trunc);
    File.write(Out.data(), static_cast<std::streamsize>(Out.size()));
    return File.good() ? 0 : 1;
}

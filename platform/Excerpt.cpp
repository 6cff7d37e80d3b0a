#include "platform/Excerpt.h"

namespace {

const String Ellipsis = "…";

bool EndsALine(char C) { return C == '\n' || C == '\r'; }

// A byte that goes on the code point before it in UTF-8: any other begins one.
bool Continues(char C) { return (static_cast<unsigned char>(C) & 0xC0) == 0x80; }

// Where the line from From ends (its end of line, or the text's end), and where at most Most of
// its code points end.
struct LineEnds {
    std::size_t Line;
    std::size_t Kept;
};
LineEnds EndsOf(const String& Text, std::size_t From, std::size_t Most) {
    std::size_t At = From;
    for (std::size_t Points = 0; At < Text.size() && !EndsALine(Text[At]); ++At) {
        if (!Continues(Text[At]) && Points++ == Most) {
            break;
        }
    }
    const std::size_t Kept = At;
    while (At < Text.size() && !EndsALine(Text[At])) {
        ++At;
    }
    return {At, Kept};
}

// Past the end of line at At, if there is one.
std::size_t NextLine(const String& Text, std::size_t At) {
    if (At < Text.size() && Text[At] == '\r') {
        ++At;
    }
    if (At < Text.size() && Text[At] == '\n') {
        ++At;
    }
    return At;
}

} // namespace

String FirstLineExcerpt(const String& Text, std::size_t Most) {
    const std::size_t Kept = EndsOf(Text, 0, Most).Kept;
    return Kept == Text.size() ? Text : Text.substr(0, Kept) + Ellipsis;
}

LinesExcerpt ExcerptLines(const String& Text, std::size_t MostLines, std::size_t MostPerLine) {
    LinesExcerpt Excerpt;
    for (std::size_t From = 0;;) {
        if (Excerpt.Lines.size() == MostLines) {
            Excerpt.More = true;
            return Excerpt;
        }
        const LineEnds Ends = EndsOf(Text, From, MostPerLine);
        Excerpt.Lines.push_back(Text.substr(From, Ends.Kept - From) +
                                (Ends.Kept < Ends.Line ? Ellipsis : String()));
        if (Ends.Line == Text.size()) {
            return Excerpt;
        }
        From = NextLine(Text, Ends.Line);
    }
}

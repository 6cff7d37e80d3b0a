#include "platform/StrToInt.h"

#include "platform/Exception.h"
#include "platform/Excerpt.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool IsAsciiDigit(char C) { return C >= '0' && C <= '9'; }

// The text as a message quotes it: whole, where it is a short line, as a field's text mostly is.
// Appended piece by piece: GCC 12 for Windows warns, wrongly, of a sum of strings here.
String Quoted(const String& S) {
    String Text("\"");
    Text.append(FirstLineExcerpt(S, 40)).append("\"");
    return Text;
}

} // namespace

int StrToInt(const String& S) {
    const bool Signed = !S.empty() && (S.front() == '+' || S.front() == '-');
    const auto Digits = S.begin() + (Signed ? 1 : 0);
    // all_of is true of an empty range, so empty text and a lone sign need the first test.
    if (Digits == S.end() || !std::all_of(Digits, S.end(), IsAsciiDigit)) {
        throw EConvertError(Quoted(S) + " não é um número inteiro válido.");
    }

    const bool Negative = S.front() == '-';
    // The magnitude of the most negative value is one more than the largest positive one.
    const std::int64_t Limit = std::int64_t{std::numeric_limits<int>::max()} + (Negative ? 1 : 0);
    std::int64_t Magnitude = 0;
    for (auto It = Digits; It != S.end(); ++It) {
        Magnitude = Magnitude * 10 + (*It - '0');
        // Tested after each digit, so Magnitude cannot overflow however long the text:
        // "2147483648" throws here, "-2147483648" passes.
        if (Magnitude > Limit) {
            throw EConvertError(Quoted(S) + " está fora do intervalo dos números inteiros"
                                            " (de -2147483648 a 2147483647).");
        }
    }
    return static_cast<int>(Negative ? -Magnitude : Magnitude);
}

#include "support/CommandOracle.h"

#include "window/Form1.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Compares digit strings without leading zeros as numbers: by length, then digit by digit.
bool GreaterThan(const String& Digits, const String& Limit) {
    // At equal lengths the order of the characters is the order of the numbers; without the length
    // test "9" would rank above "10".
    return Digits.size() != Limit.size() ? Digits.size() > Limit.size() : Digits > Limit;
}

// The text as an error quotes it: what comes before the first line feed or carriage return, of it
// at most 40 letters, and "…" after them where anything was left out. A letter is a byte that
// does not go on the one before (10xxxxxx) with the bytes that go on it.
String Quoted(const String& Text) {
    const auto LineEnd =
        std::find_if(Text.begin(), Text.end(), [](char C) { return C == '\n' || C == '\r'; });
    int Letters = 0;
    const auto Kept = std::find_if(Text.begin(), LineEnd, [&Letters](char C) {
        const bool Begins = (static_cast<unsigned char>(C) >> 6) != 2;
        return Begins && ++Letters > 40;
    });
    // Appended piece by piece: GCC 12 for Windows warns, wrongly, of a sum of strings here.
    String Quote("\"");
    Quote.append(Text.begin(), Kept).append(Kept == Text.end() ? "" : "…").append("\"");
    return Quote;
}

// The enumerators index FieldTexts and FieldValues, so their order must stay that of the fields.
enum Field { X1, Y1, X2, Y2, X3 };

// One check: the field's value must lie in [Low, High], both worked out from the values of the
// fields checked before it.
struct Check {
    Field Checked;
    std::function<std::int64_t(const FieldValues&)> Low;
    std::function<std::int64_t(const FieldValues&)> High;
};

std::function<std::int64_t(const FieldValues&)> Fixed(std::int64_t Value) {
    return [Value](const FieldValues&) { return Value; };
}

// A limit that moves with an earlier field: After(X1, 1) with X1 = 638 gives 639. The sum is made
// in 64 bits, so no offset can overflow it.
std::function<std::int64_t(const FieldValues&)> After(Field Of, int Offset) {
    return [Of, Offset](const FieldValues& V) { return std::int64_t{V[Of]} + Offset; };
}

// Each figure's checks, in the order they are made.
std::vector<Check> ChecksOf(int Figure) {
    // With X1 = 0 and X2 = 3 this gives 3 / 2 + 1 = 2, which is also X2 - 1, so the narrowest
    // trapezoid leaves X3 one value.
    const auto Middle = [](const FieldValues& V) { return (std::int64_t{V[X1]} + V[X2]) / 2 + 1; };
    switch (Figure) {
    case 0: // rectangle
        // The upper limit of a first corner leaves room for the least size: X1 = 638 still allows
        // X2 = 639.
        return {{X1, Fixed(0), Fixed(638)},
                {Y1, Fixed(0), Fixed(478)},
                {X2, After(X1, 1), Fixed(639)},
                {Y2, After(Y1, 1), Fixed(479)}};
    case 1: // triangle
        return {{X1, Fixed(0), Fixed(638)},
                {Y1, Fixed(0), Fixed(477)},
                {X2, After(X1, 1), Fixed(639)},
                {Y2, After(Y1, 2), Fixed(479)}};
    case 2: // rhombus
        return {{X1, Fixed(0), Fixed(637)},
                {Y1, Fixed(0), Fixed(477)},
                {X2, After(X1, 2), Fixed(639)},
                {Y2, After(Y1, 2), Fixed(479)}};
    case 3: // parallelogram
        // X3 lies strictly between X1 and X2, hence the least width of 2: X1 = 637 and X2 = 639
        // leave X3 = 638.
        return {{X1, Fixed(0), Fixed(637)},
                {Y1, Fixed(0), Fixed(478)},
                {X2, After(X1, 2), Fixed(639)},
                {Y2, After(Y1, 1), Fixed(479)},
                {X3, After(X1, 1), After(X2, -1)}};
    case 4: // trapezoid
        return {{X1, Fixed(0), Fixed(636)},
                {Y1, Fixed(0), Fixed(478)},
                {X2, After(X1, 3), Fixed(639)},
                {Y2, After(Y1, 1), Fixed(479)},
                {X3, Middle, After(X2, -1)}};
    case 5: // chevron
        return {{X1, Fixed(0), Fixed(637)},
                {Y1, Fixed(0), Fixed(477)},
                {X2, After(X1, 2), Fixed(639)},
                {Y2, After(Y1, 2), Fixed(479)},
                {X3, After(X1, 1), After(X2, -1)}};
    // An empty list is how ExpectedCommand knows that no figure is chosen.
    default:
        return {};
    }
}

} // namespace

String NotANumber(const String& Text) { return Quoted(Text) + " não é um número inteiro válido."; }

String OutOfRange(const String& Text) {
    return Quoted(Text) + " está fora do intervalo dos números inteiros (de -2147483648 a "
                          "2147483647).";
}

Conversion ExpectedConversion(const String& Text) {
    const bool Signed = !Text.empty() && (Text[0] == '+' || Text[0] == '-');
    const String Digits = Text.substr(Signed ? 1 : 0);
    // The empty case, which a lone sign also reaches, needs its own test: all_of is true for no
    // characters, and Digits.size() - 1 below would wrap round.
    if (Digits.empty() ||
        !std::all_of(Digits.begin(), Digits.end(), [](char C) { return C >= '0' && C <= '9'; })) {
        return {false, 0, NotANumber(Text)};
    }
    // For zeros alone the search gives npos, and the minimum then keeps the last digit: "000"
    // becomes "0".
    const auto Significant = std::min(Digits.find_first_not_of('0'), Digits.size() - 1);
    const String Magnitude = Digits.substr(Significant);
    const bool Negative = Text[0] == '-';
    if (GreaterThan(Magnitude, Negative ? "2147483648" : "2147483647")) {
        return {false, 0, OutOfRange(Text)};
    }
    // 64 bits hold 2147483648 before the sign is applied, so "-2147483648" converts without
    // overflow.
    std::int64_t Value = 0;
    std::from_chars(Magnitude.data(), Magnitude.data() + Magnitude.size(), Value);
    return {true, static_cast<int>(Negative ? -Value : Value), {}};
}

Verdict ExpectedCommand(int Figure, const FieldTexts& Texts) {
    // Starts as Rejected, which the early returns below rely on.
    Verdict Result;
    const std::vector<Check> Checks = ChecksOf(Figure);
    if (Checks.empty()) {
        return Result;
    }
    for (const Check& C : Checks) {
        const Conversion Converted = ExpectedConversion(Texts[C.Checked]);
        if (!Converted.Converts) {
            Result.Result = Outcome::Stopped;
            Result.Error = Converted.Error;
            return Result;
        }
        // Stored before the limits are worked out, as later rows read it. Conversion and limits
        // alternate field by field: a rectangle with X1 "700" and Y1 "abc" is Rejected, because Y1
        // is never converted.
        Result.Values[C.Checked] = Converted.Value;
        if (Converted.Value < C.Low(Result.Values) || Converted.Value > C.High(Result.Values)) {
            return Result;
        }
    }
    Result.Result = Outcome::Drawn;
    return Result;
}

FieldTexts WithDefaults(FieldTexts Texts) {
    const FieldTexts Defaults = {"10", "20", "100", "200", "50"};
    for (std::size_t I = 0; I < Texts.size(); ++I) {
        if (Texts[I].empty()) {
            Texts[I] = Defaults[I];
        }
    }
    return Texts;
}

std::array<TEdit*, 5> FieldControls(const TForm1& Form) {
    return {Form.EdX1, Form.EdY1, Form.EdX2, Form.EdY2, Form.EdX3};
}

FieldTexts FieldsOf(const TForm1& Form) {
    FieldTexts Texts;
    const std::array<TEdit*, 5> Fields = FieldControls(Form);
    for (std::size_t I = 0; I < Fields.size(); ++I) {
        Texts[I] = Fields[I]->GetText();
    }
    return Texts;
}

// Figures 0 to 2 take no X3, so V[4] is ignored there. Any index outside 0 to 4 ends in the last
// routine, so call this only for a figure whose checks passed.
void DrawDirectly(TForm1& Form, int Figure, const FieldValues& V) {
    switch (Figure) {
    case 0:
        return Form.DesenhaRectangulo(V[0], V[1], V[2], V[3]);
    case 1:
        return Form.DesenhaTriangulo(V[0], V[1], V[2], V[3]);
    case 2:
        return Form.DesenhaLosango(V[0], V[1], V[2], V[3]);
    case 3:
        return Form.DesenhaParalelogramo(V[0], V[1], V[2], V[3], V[4]);
    case 4:
        return Form.DesenhaTrapezio(V[0], V[1], V[2], V[3], V[4]);
    default:
        return Form.DesenhaDivisa(V[0], V[1], V[2], V[3], V[4]);
    }
}

// Any bytes as the text to convert: the conversion gives exactly the value an independent reading
// of the text gives, or exactly the error it must raise, and nothing else.
#include "platform/Exception.h"
#include "platform/StrToInt.h"
#include "support/CommandOracle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* What, const String& Text) {
    std::fprintf(stderr, "StrToInt: %s for the text of %zu bytes \"%s\"\n", What, Text.size(),
                 Text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const String Text(reinterpret_cast<const char*>(Data), Size);
    const Conversion Expected = ExpectedConversion(Text);
    try {
        const int Value = StrToInt(Text);
        if (!Expected.Converts) {
            Fail("converted a text that is not a 32-bit integer", Text);
        }
        if (Value != Expected.Value) {
            Fail("gave the wrong value", Text);
        }
    } catch (const EConvertError& E) {
        if (Expected.Converts) {
            Fail("refused a 32-bit integer", Text);
        }
        if (E.Message != Expected.Error) {
            Fail("raised the wrong message", Text);
        }
    }
    return 0;
}

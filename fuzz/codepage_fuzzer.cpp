// The text conversions on any bytes, read as UTF-8 and as CP932: conversions always give
// well-formed text of the other side, and counting, prefixes and character lengths agree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/codepage.h"
#include "state/ini_text.h"

namespace {
// Every character whole: no byte that Utf8CharLength takes as malformed.
bool WellFormedUtf8(std::string_view s) {
    for (size_t pos = 0; pos < s.size();) {
        size_t n = Utf8CharLength(s, pos);
        if (n == 1 && static_cast<unsigned char>(s[pos]) >= 0x80) return false;
        pos += n;
    }
    return true;
}

// Every double-byte character whole: no lead byte left alone at the end.
bool WholeAnsi(std::string_view s) {
    for (size_t pos = 0; pos < s.size(); ++pos)
        if (IsAnsiLeadByte(static_cast<unsigned char>(s[pos])) && ++pos == s.size()) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    bool fits = true;
    std::string ansi = Utf8ToAnsi(text, &fits);
    FuzzCheck(FitsAnsi(text) == fits, "FitsAnsi disagrees with the conversion");
    FuzzCheck(WholeAnsi(ansi), "UTF-8 to CP932 gave a lone lead byte");
    FuzzCheck(AnsiByteLength(text) == static_cast<int32_t>(ansi.size()), "AnsiByteLength is not the converted length");

    bool defined = true;
    std::string utf8 = AnsiToUtf8(text, &defined);
    FuzzCheck(WellFormedUtf8(utf8), "CP932 to UTF-8 gave malformed UTF-8");
    FuzzCheck(FitsAnsi(utf8), "a CP932 text came back as UTF-8 that CP932 cannot hold");

    // Characters: the lengths step through the text exactly, as often as it has characters.
    const size_t count = CharCountUtf8(text);
    size_t steps = 0, pos = 0;
    while (pos < text.size()) {
        size_t n = Utf8CharLength(text, pos);
        FuzzCheck(n >= 1 && n <= 4 && pos + n <= text.size(), "a character length leaves the text");
        pos += n;
        ++steps;
    }
    FuzzCheck(pos == text.size() && steps == count, "the character count disagrees with the lengths");
    for (size_t k : {size_t{0}, size_t{1}, count / 2, count, count + 1}) {
        std::string prefix = Utf8Prefix(text, k);
        FuzzCheck(text.compare(0, prefix.size(), prefix) == 0, "a prefix is not the text's beginning");
        FuzzCheck(CharCountUtf8(prefix) == std::min(k, count), "a prefix has the wrong number of characters");
    }
    return 0;
}

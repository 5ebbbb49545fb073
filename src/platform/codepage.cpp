// UTF-8 <-> CP932 through glibc iconv. "CP932" rather than "SHIFT_JIS": glibc's SHIFT_JIS
// rejects characters such as U+FF5E, which the window caption holds.
#include "platform/codepage.h"

#include <cerrno>
#include <iconv.h>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; each input unit iconv cannot take is replaced by "?" and skipped by
    // `skip(in, pos)` bytes. A truncated sequence at the end is dropped.
    template <typename Skip>
    std::string Run(std::string_view in, bool* ok, Skip skip) const {
        std::string out;
        if (ok) *ok = true;
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            if (ok) *ok = false;
            return out;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        size_t pos = 0;
        char buffer[256];
        while (pos < in.size()) {
            char* inPtr = const_cast<char*>(in.data() + pos);
            size_t inLeft = in.size() - pos;
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            int err = errno;
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            pos = static_cast<size_t>(inPtr - in.data());
            if (r != static_cast<size_t>(-1)) continue;
            if (err == E2BIG) continue;
            if (ok) *ok = false;
            if (err == EINVAL) break;  // incomplete sequence at the end
            out.push_back('?');
            pos += skip(in, pos);
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

const Converter& ToAnsi() {
    static const Converter c("CP932", "UTF-8");
    return c;
}
const Converter& ToUtf8() {
    static const Converter c("UTF-8", "CP932");
    return c;
}

}  // namespace

size_t Utf8CharLength(std::string_view s, size_t pos) {
    if (pos >= s.size()) return 0;
    auto b = static_cast<unsigned char>(s[pos]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (pos + n > s.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) return 1;
    return n;
}

std::string Utf8ToAnsi(std::string_view utf8, bool* ok) {
    return ToAnsi().Run(utf8, ok, [](std::string_view s, size_t pos) { return Utf8CharLength(s, pos); });
}

std::string AnsiToUtf8(std::string_view ansi, bool* ok) {
    return ToUtf8().Run(ansi, ok, [](std::string_view s, size_t pos) -> size_t {
        // An undefined double-byte code is skipped whole when its second byte could be a trail byte.
        auto b = static_cast<unsigned char>(s[pos]);
        if (IsAnsiLeadByte(b) && pos + 1 < s.size()) {
            auto t = static_cast<unsigned char>(s[pos + 1]);
            if (t >= 0x40 && t <= 0xFC && t != 0x7F) return 2;
        }
        return 1;
    });
}

bool FitsAnsi(std::string_view utf8) {
    bool ok = true;
    Utf8ToAnsi(utf8, &ok);
    return ok;
}

size_t CharCountUtf8(std::string_view utf8) {
    size_t n = 0;
    for (size_t pos = 0; pos < utf8.size(); pos += Utf8CharLength(utf8, pos)) ++n;
    return n;
}

std::string Utf8Prefix(std::string_view utf8, size_t count) {
    size_t pos = 0;
    for (size_t i = 0; i < count && pos < utf8.size(); ++i) pos += Utf8CharLength(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

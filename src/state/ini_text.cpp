// INI access through the profile functions, and the shared text procedures.
#include "state/ini_text.h"

#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/events.h"
#include "platform/profile.h"

namespace {

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> Chars(std::string_view s) {
    // The views point into s, so its text must outlive the result. The loop moves on only by n and
    // so relies on Utf8CharLength giving at least 1.
    std::vector<std::string_view> chars;
    for (size_t pos = 0; pos < s.size();) {
        size_t n = Utf8CharLength(s, pos);
        chars.push_back(s.substr(pos, n));
        pos += n;
    }
    return chars;
}

// Position (from 1) of the first occurrence of `find` in `text` at or after `start`, 0 if none.
size_t InStr(size_t start, const std::vector<std::string_view>& text, const std::vector<std::string_view>& find) {
    if (find.empty() || start < 1) return 0;
    // The sum on the left avoids the unsigned wrap that text.size() - find.size() would give when
    // find is the longer.
    for (size_t i = start - 1; i + find.size() <= text.size(); ++i) {
        bool match = true;
        for (size_t k = 0; k < find.size() && match; ++k) match = text[i + k] == find[k];
        if (match) return i + 1;
    }
    return 0;
}

// Here from and to count from 0 and to is excluded, unlike the positions InStr returns.
std::string Join(const std::vector<std::string_view>& chars, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < chars.size(); ++i) out.append(chars[i]);
    return out;
}

}  // namespace

std::string ReadIni(const std::string& Section, const std::string& Key, const std::string& Default, const std::string& FileName) {
    std::string buffer(255, ' ');
    uint32_t copied = GetPrivateProfileStringA(Utf8ToAnsi(Section), Utf8ToAnsi(Key), Utf8ToAnsi(Default), buffer.data(),
                                               static_cast<uint32_t>(buffer.size()), FileName);
    if (copied == 0) return std::string();
    // The buffer starts as 255 blanks, so the cut at the NUL keeps the unused ones out of the
    // value.
    return AnsiToUtf8(TrimAtNull(buffer));
}

int16_t WriteIni(const std::string& Section, const std::string& Key, const std::string& Value, const std::string& FileName) {
    return WritePrivateProfileStringA(Utf8ToAnsi(Section), Utf8ToAnsi(Key), Utf8ToAnsi(Value), FileName) ? 1 : 0;
}

std::string AddBackslash(const std::string& Path) {
    if (!Path.empty() && Path.back() == PathSeparator) return Path;
    return Path + PathSeparator;
}

std::string TrimAtNull(const std::string& Text) {
    size_t nul = Text.find('\0');
    return nul == std::string::npos ? Text : Text.substr(0, nul);
}

int32_t AnsiByteLength(const std::string& Text) { return static_cast<int32_t>(Utf8ToAnsi(Text).size()); }

std::string GetField(const std::string& Text, int16_t FieldNo, const std::string& Sep) {
    std::vector<std::string_view> text = Chars(Text), sep = Chars(Sep);
    size_t start = 1;
    // Each pass finds one separator and leaves start just after its first character. In "a,b,c"
    // field 2 gives found 2 and start 3. A FieldNo of 1 or less skips the loop and reads the first
    // field.
    for (int k = 2; k <= FieldNo; ++k) {
        size_t found = InStr(start, text, sep);
        if (found == 0) return std::string();
        start = found + 1;
    }
    // Steps over the rest of a separator longer than one character: for "a::b" start goes from 3
    // to 4, the b.
    if (FieldNo > 1 && !sep.empty()) start += sep.size() - 1;
    size_t end = InStr(start, text, sep);
    // The last field runs to the end of the text. After a closing separator, as in field 2 of
    // "a,", start - 1 equals the size and the field is empty.
    if (end == 0) return start - 1 < text.size() ? Join(text, start - 1, text.size()) : std::string();
    if (end == start) return std::string();
    return Join(text, start - 1, end - 1);
}

int16_t FindLast(const std::string& Text, const std::string& Find) {
    std::vector<std::string_view> text = Chars(Text), find = Chars(Find);
    if (text.empty() || find.empty() || find.size() > text.size()) return 0;
    // The size test above keeps this subtraction from wrapping, and stopping at 1 keeps the
    // unsigned i from passing below 0.
    for (size_t i = text.size() - find.size() + 1; i >= 1; --i) {
        bool match = true;
        for (size_t k = 0; k < find.size() && match; ++k) match = text[i - 1 + k] == find[k];
        if (match) return static_cast<int16_t>(i > 32767 ? 32767 : i);
    }
    return 0;
}

std::string FileNameOf(const std::string& Path) {
    int16_t p = FindLast(Path, std::string(1, PathSeparator));
    if (p == 0) return Path;
    std::vector<std::string_view> chars = Chars(Path);
    // The separator's position counted from 1 is also the index from 0 of the character after it:
    // "a/b" gives p = 2, the b. A path ending in a separator gives an empty name.
    return Join(chars, static_cast<size_t>(p), chars.size());
}

void WaitMs(int32_t Ms, int16_t Mode) {
    uint32_t begin = GetTickCount();
    // Once the program has ended (its windows closed during the wait), the rest of the wait
    // would only keep it from ending.
    while (TickDifference(GetTickCount(), begin) < Ms && !EventsEnded()) {
        if (Mode == 1) DoEvents();
    }
    // Runs even when Ms is 0 and the loop made no pass.
    if (Mode == -1) DoEvents();
}

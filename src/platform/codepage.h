// The program keeps its texts in UTF-8; files and text-drawing calls use the Japanese ANSI code
// page (CP932, the Shift_JIS family). This converts between the two and counts characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 to CP932 bytes. A character CP932 cannot hold becomes "?" and clears *ok.
std::string Utf8ToAnsi(std::string_view utf8, bool* ok = nullptr);

// CP932 bytes to UTF-8. A byte sequence CP932 does not define becomes "?" and clears *ok;
// a lead byte left alone at the end (a value cut in the middle of a character) is dropped.
std::string AnsiToUtf8(std::string_view ansi, bool* ok = nullptr);

// True when every character of the UTF-8 text has a CP932 form.
bool FitsAnsi(std::string_view utf8);

// Characters (code points) of a UTF-8 text; a malformed byte counts as one character.
size_t CharCountUtf8(std::string_view utf8);
// The first `count` characters of a UTF-8 text (all of it when it has fewer).
std::string Utf8Prefix(std::string_view utf8, size_t count);
// Byte length of the character that starts at `pos` (1 for a malformed byte, 0 at the end).
size_t Utf8CharLength(std::string_view utf8, size_t pos);

// True for a CP932 lead byte, the first of a double-byte character.
constexpr bool IsAnsiLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

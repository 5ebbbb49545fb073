// INI access and the small text procedures the program shares.
// Texts are UTF-8; positions count characters from 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One value of an INI file, read through the profile reader with a 255-byte buffer: at most
// 254 bytes in the ANSI code page. `Default` when the file, section or key is missing; an empty
// text for a key with an empty value.
std::string ReadIni(const std::string& Section, const std::string& Key, const std::string& Default, const std::string& FileName);
// Stores one value; non-zero when the write succeeded, 0 when it failed.
int16_t WriteIni(const std::string& Section, const std::string& Key, const std::string& Value, const std::string& FileName);

// The path with a final separator ("/" on this platform); an empty path gives "/".
std::string AddBackslash(const std::string& Path);
// The text before its first NUL character.
std::string TrimAtNull(const std::string& Text);
// Bytes the text takes in the ANSI code page (1 per single-byte, 2 per double-byte character).
int32_t AnsiByteLength(const std::string& Text);
// Field number FieldNo of Text, the fields separated by Sep; empty past the last field.
std::string GetField(const std::string& Text, int16_t FieldNo, const std::string& Sep);
// Position of the last occurrence of Find in Text, 0 when there is none.
int16_t FindLast(const std::string& Text, const std::string& Find);
// The characters after the last separator of Path.
std::string FileNameOf(const std::string& Path);
// Waits Ms milliseconds; Mode 1 lets pending window events run on every pass of the wait,
// Mode -1 once after it, any other Mode never. Returns at once when the program has ended.
void WaitMs(int32_t Ms, int16_t Mode);

// The platform's path separator, which the game's rules call the backslash.
constexpr char PathSeparator = '/';

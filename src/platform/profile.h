// The profile (INI) reader and writer the game reads its settings and character data with.
// All texts here are bytes in the ANSI code page (CP932); nothing is converted.
//
// Reader: sections and keys match without regard to ASCII case (the second byte of a double-byte
// character is never folded); the value is the text after the key's first "=", with blanks and
// tabs removed at both ends, and loses one pair of enclosing single or double quotation marks. A
// missing file, section or key gives the default, with its trailing blanks removed. The result is
// cut to size - 1 bytes and always ends with a NUL. Lines end with CR LF or LF; a last line may
// lack its ending. The first section of a name, and the first key of a name in it, count.
//
// Only a regular file (links followed) of at most 1 MiB is a profile: anything else reads as a
// missing file, and the writer leaves it untouched and fails.
//
// Writer: creates the file, the section and the key when missing, replaces the value of an
// existing key, and keeps every other byte of the file. New lines end with CR LF. The file is
// written with WriteFileAtomic (through links, keeping its rights, never over a read-only file),
// so a failed write leaves it whole. A write that would make the file larger than the reader
// takes fails and leaves it as it was; one that would not change a byte leaves the file untouched
// and reports true.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Copies the value into buffer (size bytes, NUL included) and returns the bytes copied, NUL
// not counted. A size of 0 copies nothing and returns 0.
uint32_t GetPrivateProfileStringA(std::string_view section, std::string_view key, std::string_view defaultValue,
                                  char* buffer, uint32_t size, const std::string& fileName);

// Returns true when the file was written.
bool WritePrivateProfileStringA(std::string_view section, std::string_view key, std::string_view value,
                                const std::string& fileName);

// While one of these exists, the reader parses each file once and answers every later read of
// the same path from memory (a loader reading hundreds of keys). Writes through
// WritePrivateProfileStringA drop the cached copy.
class ProfileCacheScope {
public:
    ProfileCacheScope();
    ~ProfileCacheScope();
    ProfileCacheScope(const ProfileCacheScope&) = delete;
    ProfileCacheScope& operator=(const ProfileCacheScope&) = delete;
};

// The profile reader and writer on any file: reads stay within their buffers and agree with
// themselves (cut reads are prefixes, cached reads are the same), and a write stores its value
// so that it reads back, leaving every other value of the file as it was.
//
// Input: section NUL key NUL value NUL file bytes (the file may hold NUL bytes itself).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "platform/profile.h"

namespace {

constexpr uint32_t ReadSize = 255;

std::string Read(std::string_view section, std::string_view key, const std::string& path, uint32_t size = ReadSize) {
    std::vector<char> buffer(size + 1, 'x');
    uint32_t n = GetPrivateProfileStringA(section, key, "default value", buffer.data(), size, path);
    if (size == 0) {
        FuzzCheck(n == 0, "a read into no buffer copied something");
        return std::string();
    }
    FuzzCheck(n < size && buffer[n] == '\0', "a read is longer than its buffer or lacks its NUL");
    FuzzCheck(buffer[size] == 'x', "a read wrote past its buffer");
    return std::string(buffer.data(), n);
}

std::string Fold(std::string_view s) {
    std::string f(s);
    for (char& c : f)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return f;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A section or key name as a program writes one: printable ASCII, not empty, no blanks at its
// ends, nothing that the file's syntax gives a meaning to.
bool PlainName(std::string_view s) {
    if (s.empty() || IsBlank(s.front()) || IsBlank(s.back()) || s.front() == ';') return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '[' && c != ']' && c != '=';
    });
}

// What a written value reads back as: line breaks written as blanks, blanks at both ends and
// one pair of enclosing quotes removed, cut to the read buffer.
std::string ReadsBackAs(std::string value) {
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    std::string_view v = value;
    while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
    while (!v.empty() && IsBlank(v.back())) v.remove_suffix(1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return std::string(v.substr(0, ReadSize - 1));
}

std::string Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

// Section and key names the file mentions, to watch while another value is written.
std::vector<std::pair<std::string, std::string>> NamesInFile(std::string_view file) {
    std::vector<std::string> sections{""}, keys;
    size_t pos = 0;
    while (pos < file.size() && (sections.size() < 4 || keys.size() < 4)) {
        size_t end = std::min(file.find('\n', pos), file.size());
        std::string_view line = file.substr(pos, end - pos);
        size_t open = line.find('['), close = line.find(']'), eq = line.find('=');
        if (open != std::string_view::npos && sections.size() < 4)
            sections.push_back(Trimmed(line.substr(open + 1, close == std::string_view::npos || close < open
                                                                 ? std::string_view::npos
                                                                 : close - open - 1)));
        if (eq != std::string_view::npos && keys.size() < 4) keys.push_back(Trimmed(line.substr(0, eq)));
        pos = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> names;
    for (const std::string& s : sections)
        for (const std::string& k : keys) names.emplace_back(s, k);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    for (std::string_view& part : parts) {
        size_t nul = std::min(input.find('\0'), input.size());
        part = input.substr(0, nul);
        input.remove_prefix(std::min(nul + 1, input.size()));
    }
    const std::string section(parts[0]), key(parts[1]), value(parts[2]);
    const std::string_view file = input;
    const std::string path = WriteFuzzFile("profile.ini", reinterpret_cast<const uint8_t*>(file.data()), file.size());

    const std::string whole = Read(section, key, path);
    for (uint32_t cut : {0u, 1u, 2u, static_cast<uint32_t>(value.size() % 300)}) {
        std::string part = Read(section, key, path, cut);
        FuzzCheck(whole.compare(0, part.size(), part) == 0, "a read into a small buffer is not the whole read's start");
    }
    const auto watched = NamesInFile(file);
    std::vector<std::string> before;
    {
        ProfileCacheScope cache;
        FuzzCheck(Read(section, key, path) == whole, "a cached read differs from a plain one");
        for (const auto& [s, k] : watched) before.push_back(Read(s, k, path));
    }

    if (!WritePrivateProfileStringA(section, key, value, path)) return 0;
    if (!PlainName(section) || !PlainName(key)) return 0;
    FuzzCheck(Read(section, key, path) == ReadsBackAs(value), "a written value does not read back");
    for (size_t i = 0; i < watched.size(); ++i) {
        const auto& [s, k] = watched[i];
        if (Fold(s) == Fold(section) && Fold(k) == Fold(key)) continue;
        FuzzCheck(Read(s, k, path) == before[i], "a write changed another value of the file");
    }
    return 0;
}

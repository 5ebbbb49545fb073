// Profile reading and writing on CP932 bytes (see profile.h for the rules).
#include "platform/profile.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"

namespace {

struct Line {
    std::string_view Text;    // without its ending
    std::string_view Ending;  // "\r\n", "\n" or empty for a last line without one
};

std::vector<Line> SplitLines(std::string_view bytes) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t lf = bytes.find('\n', pos);
        if (lf == std::string_view::npos) {
            lines.push_back({bytes.substr(pos), {}});
            break;
        }
        size_t end = lf > pos && bytes[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back({bytes.substr(pos, end - pos), bytes.substr(end, lf + 1 - end)});
        pos = lf + 1;
    }
    return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// ASCII case-insensitive comparison that never folds the second byte of a double-byte character.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    bool trail = false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (!trail) {
            if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
            if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        }
        if (x != y) return false;
        trail = !trail && IsAnsiLeadByte(static_cast<unsigned char>(a[i]));
    }
    return true;
}

// "[name]" gives true and the trimmed name.
bool SectionHeader(std::string_view line, std::string_view& name) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return false;
    line.remove_prefix(1);
    size_t close = line.find(']');
    name = Trim(line.substr(0, close));
    return true;
}

// "key=value" gives true, the trimmed key and the raw text after "=".
bool KeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    value = line.substr(eq + 1);
    return !key.empty() && key.front() != ';';
}

// Index of the header line of the first section named `section`, or -1.
long FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (SectionHeader(lines[i].Text, name) && SameName(name, section)) return static_cast<long>(i);
    }
    return -1;
}

uint32_t CopyOut(std::string_view value, char* buffer, uint32_t size) {
    if (size == 0 || buffer == nullptr) return 0;
    size_t n = std::min<size_t>(value.size(), size - 1);
    std::copy_n(value.data(), n, buffer);
    buffer[n] = '\0';
    return static_cast<uint32_t>(n);
}

}  // namespace

namespace {

// No settings or data file comes near this; a larger one would only cost memory (a line record
// for every line break) and reads as missing.
constexpr size_t MaxProfileBytes = size_t{1} << 20;

// A file read once and split into lines, with its sections indexed by folded name.
struct ParsedProfile {
    std::string Path;
    bool Exists = false;
    std::string Bytes;
    std::vector<Line> Lines;
    std::unordered_map<std::string, size_t> Sections;  // folded name -> first header line
};

std::string FoldName(std::string_view name) {
    std::string folded(name);
    bool trail = false;
    for (char& c : folded) {
        auto b = static_cast<unsigned char>(c);
        if (!trail && b >= 'A' && b <= 'Z') c = static_cast<char>(b + 32);
        trail = !trail && IsAnsiLeadByte(b);
    }
    return folded;
}

void Parse(const std::string& fileName, ParsedProfile& p) {
    p.Path = fileName;
    p.Exists = ReadFileBytes(fileName, p.Bytes, MaxProfileBytes);
    p.Lines = SplitLines(p.Bytes);
    p.Sections.clear();
    for (size_t i = 0; i < p.Lines.size(); ++i) {
        std::string_view name;
        if (SectionHeader(p.Lines[i].Text, name)) p.Sections.emplace(FoldName(name), i);
    }
}

int cacheDepth = 0;
ParsedProfile cached;

}  // namespace

ProfileCacheScope::ProfileCacheScope() { ++cacheDepth; }
ProfileCacheScope::~ProfileCacheScope() {
    if (--cacheDepth == 0) cached = ParsedProfile{};
}

uint32_t GetPrivateProfileStringA(std::string_view section, std::string_view key, std::string_view defaultValue,
                                  char* buffer, uint32_t size, const std::string& fileName) {
    ParsedProfile local;
    ParsedProfile* p = &local;
    if (cacheDepth > 0) {
        if (cached.Path != fileName || cached.Path.empty()) Parse(fileName, cached);
        p = &cached;
    } else {
        Parse(fileName, local);
    }
    if (p->Exists) {
        auto it = p->Sections.find(FoldName(section));
        if (it != p->Sections.end()) {
            for (size_t i = it->second + 1; i < p->Lines.size(); ++i) {
                std::string_view name, value;
                if (SectionHeader(p->Lines[i].Text, name)) break;
                if (!KeyLine(p->Lines[i].Text, name, value) || !SameName(name, key)) continue;
                value = Trim(value);
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                    value = value.substr(1, value.size() - 2);
                return CopyOut(value, buffer, size);
            }
        }
    }
    std::string_view def = defaultValue;
    while (!def.empty() && def.back() == ' ') def.remove_suffix(1);
    return CopyOut(def, buffer, size);
}

bool WritePrivateProfileStringA(std::string_view section, std::string_view key, std::string_view value,
                                const std::string& fileName) {
    // A line break inside the value would end the line early and let the rest of the value
    // read as further keys or sections: it is written as a blank.
    std::string cleanValue(value);
    std::replace(cleanValue.begin(), cleanValue.end(), '\r', ' ');
    std::replace(cleanValue.begin(), cleanValue.end(), '\n', ' ');
    std::string entry = std::string(key) + "=" + cleanValue;
    if (cached.Path == fileName) cached = ParsedProfile{};

    std::string bytes;
    // Something there that cannot be read as a profile (a pipe, a device, a file far too large)
    // is left as it is.
    bool exists = FileExists(fileName);
    if (exists && !ReadFileBytes(fileName, bytes, MaxProfileBytes)) return false;
    std::vector<Line> lines = SplitLines(bytes);
    // A file the reader would refuse is never written, and one that would not change is left
    // alone: the start-up writes the mayor's name every time.
    auto finish = [&](const std::string& out) {
        if (out.size() > MaxProfileBytes) return false;
        if (exists && out == bytes) return true;
        return WriteFileAtomic(fileName, out);
    };

    std::string out;
    auto emit = [&out](const Line& l) {
        out.append(l.Text);
        out.append(l.Ending);
    };
    long header = FindSection(lines, section);
    if (header < 0) {
        for (const Line& l : lines) emit(l);
        if (!out.empty() && out.back() != '\n') out += "\r\n";
        out.append("[").append(section).append("]\r\n").append(entry).append("\r\n");
        return finish(out);
    }

    // The section runs to the next header; a new key goes after its last non-blank line.
    size_t begin = static_cast<size_t>(header) + 1, end = begin;
    while (end < lines.size()) {
        std::string_view name;
        if (SectionHeader(lines[end].Text, name)) break;
        ++end;
    }
    long found = -1;
    size_t lastFilled = static_cast<size_t>(header);
    for (size_t i = begin; i < end; ++i) {
        std::string_view name, v;
        if (!Trim(lines[i].Text).empty()) lastFilled = i;
        if (found < 0 && KeyLine(lines[i].Text, name, v) && SameName(name, key)) found = static_cast<long>(i);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<long>(i) == found) {
            out += entry;
            out.append(lines[i].Ending.empty() ? std::string_view("\r\n") : lines[i].Ending);
            continue;
        }
        emit(lines[i]);
        if (found < 0 && i == lastFilled) {
            if (lines[i].Ending.empty()) out += "\r\n";
            out += entry + "\r\n";
        }
    }
    return finish(out);
}

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "platform/profile.h"
#include "support/temp_folder.h"

namespace {

std::string Get(const std::string& file, const std::string& section, const std::string& key, const std::string& def = "DEF",
                uint32_t size = 255) {
    std::string buffer(size, 'x');
    uint32_t n = GetPrivateProfileStringA(section, key, def, buffer.data(), size, file);
    return buffer.substr(0, n);
}

}  // namespace

TEST(Profile, ReaderRules) {
    TempFolder t;
    std::string f = t.Write("a.ini",
                            "; comment\r\n"
                            "[Setting]\r\n"
                            "  DebugMode =  1  \r\n"
                            "Empty=\r\n"
                            "Quoted=\"  spaced  \"\r\n"
                            "Single='x'\r\n"
                            "Half=\"open\r\n"
                            "Eq=a=b\r\n"
                            "Tab=\tv\t\r\n"
                            "[Setting]\r\n"
                            "Late=second section\r\n"
                            "[ Other ]\n"
                            "Key=lf line\n"
                            "Last=no newline");
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        const char* expected;
    } cases[] = {
        {"Setting", "DebugMode", "0", "1"},
        {"setting", "DEBUGMODE", "0", "1"},        // names match without regard to case
        {"Setting", "Empty", "0", ""},             // an empty value is not the default
        {"Setting", "Missing", "0", "0"},
        {"Setting", "Missing", "", ""},
        {"Setting", "Missing", "d  ", "d"},        // the default loses its trailing blanks
        {"Nowhere", "DebugMode", "0", "0"},
        {"Setting", "Quoted", "", "  spaced  "},  // quotes removed, what they held kept
        {"Setting", "Single", "", "x"},
        {"Setting", "Half", "", "\"open"},
        {"Setting", "Eq", "", "a=b"},
        {"Setting", "Tab", "", "v"},
        {"Setting", "Late", "none", "none"},      // only the first section of a name counts
        {"Other", "Key", "", "lf line"},
        {"Other", "Last", "", "no newline"},
    };
    for (const Case& c : cases) EXPECT_EQ(Get(f, c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
}

TEST(Profile, MissingFileGivesTheDefault) {
    TempFolder t;
    EXPECT_EQ(Get(t.File("none.ini"), "A", "B", "fallback"), "fallback");
    EXPECT_EQ(Get(t.Path(), "A", "B", "folder"), "folder");  // a folder is no file
}

TEST(Profile, LongValuesAreCutToTheBuffer) {
    TempFolder t;
    std::string f = t.Write("a.ini", "[S]\r\nK=" + std::string(300, 'v') + "\r\n");
    std::string buffer(255, ' ');
    uint32_t n = GetPrivateProfileStringA("S", "K", "", buffer.data(), 255, f);
    EXPECT_EQ(n, 254u);
    EXPECT_EQ(buffer[254], '\0');
    EXPECT_EQ(Get(f, "S", "K", "", 0), "");
}

TEST(Profile, CaseFoldingSkipsTheSecondByteOfDoubleByteCharacters) {
    // "ソ" is 83 5C and "ャ" 83 83; "ア" 83 41 must not match the made-up 83 61.
    TempFolder t;
    std::string f = t.Write("a.ini", "[\x83\x41]\r\nk=1\r\n");
    EXPECT_EQ(Get(f, "\x83\x41", "k"), "1");
    EXPECT_EQ(Get(f, "\x83\x61", "k"), "DEF");
}

TEST(Profile, BinaryAndOddFilesNeverFail) {
    TempFolder t;
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk.push_back(static_cast<char>((i * 37) & 0xFF));
    std::string f = t.Write("junk.ini", junk);
    EXPECT_EQ(Get(f, "Setting", "DebugMode", "0"), "0");
    std::string g = t.Write("long.ini", "[S]\r\nK=" + std::string(100000, 'z') + "\r\n[");
    EXPECT_EQ(Get(g, "S", "K").size(), 254u);
}

TEST(Profile, WriterCreatesTheFileSectionAndKey) {
    TempFolder t;
    std::string f = t.File("new.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("Player", "Name", "A", f));
    EXPECT_EQ(t.Read("new.ini"), "[Player]\r\nName=A\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("Setting", "DebugMode", "1", f));
    EXPECT_EQ(t.Read("new.ini"), "[Player]\r\nName=A\r\n[Setting]\r\nDebugMode=1\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("player", "Other", "x", f));
    EXPECT_EQ(t.Read("new.ini"), "[Player]\r\nName=A\r\nOther=x\r\n[Setting]\r\nDebugMode=1\r\n");
}

TEST(Profile, WriterReplacesAValueAndKeepsTheRest) {
    TempFolder t;
    std::string f = t.Write("a.ini", "; keep me\n[Player]\nName = Old\n\n[Setting]\nDebugMode=0");
    ASSERT_TRUE(WritePrivateProfileStringA("Player", "Name", "New", f));
    EXPECT_EQ(t.Read("a.ini"), "; keep me\n[Player]\nName=New\n\n[Setting]\nDebugMode=0");
    ASSERT_TRUE(WritePrivateProfileStringA("Setting", "Added", "1", f));
    EXPECT_EQ(t.Read("a.ini"), "; keep me\n[Player]\nName=New\n\n[Setting]\nDebugMode=0\r\nAdded=1\r\n");
}

TEST(Profile, WriterKeepsLineBreaksOutOfValues) {
    TempFolder t;
    std::string f = t.File("a.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("Player", "Name", "a\r\n[Setting]\r\nDebugMode=1", f));
    EXPECT_EQ(Get(f, "Setting", "DebugMode", "0"), "0");
}

TEST(Profile, WriterReportsAFileItCannotWrite) {
    TempFolder t;
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "V", t.File("no/such/folder/a.ini")));
}

TEST(Profile, CachedReadsAnswerLikeFreshOnes) {
    TempFolder t;
    std::string f = t.Write("a.ini", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    ProfileCacheScope scope;
    EXPECT_EQ(Get(f, "A", "k"), "1");
    EXPECT_EQ(Get(f, "b", "K"), "2");
    ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "3", f));
    EXPECT_EQ(Get(f, "A", "k"), "3");
}

// The writer never makes a file that its reader would refuse (more than 1 MiB): such a write
// fails and the file stays as it was, still readable.
TEST(Profile, WriterKeepsTheFileWithinWhatTheReaderTakes) {
    constexpr size_t Limit = size_t{1} << 20;
    const std::string head = "[Player]\r\nName=A\r\n;";
    const std::string tail = "\r\n";
    struct Case {
        size_t sizeAfter;  // of the file the write would make
        bool written;
    };
    for (const Case& c : {Case{Limit, true}, Case{Limit + 1, false}}) {
        SCOPED_TRACE(c.sizeAfter);
        TempFolder t;
        // Name=A becomes Name= and a value of 200 bytes: 199 bytes more.
        std::string before = head + std::string(c.sizeAfter - 199 - head.size() - tail.size(), 'c') + tail;
        std::string f = t.Write("Velbo.ini", before);
        EXPECT_EQ(WritePrivateProfileStringA("Player", "Name", std::string(200, 'N'), f), c.written);
        std::string after = t.Read("Velbo.ini");
        EXPECT_EQ(after.size(), c.written ? c.sizeAfter : before.size());
        EXPECT_EQ(Get(f, "Player", "Name").size(), c.written ? 200u : 1u);
        EXPECT_TRUE(WritePrivateProfileStringA("Player", "Name", "B", f));  // and the next write goes on
    }
}

// The start-up writes the mayor's name every time: a write that changes nothing leaves the file
// alone (the same file, not written to) and counts as done, even where the file is read-only.
TEST(Profile, WriterLeavesAnUnchangedFileAlone) {
    TempFolder t;
    std::string f = t.Write("Velbo.ini", "[Player]\r\nName=A\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(f.c_str(), &before), 0);
    ::usleep(20000);  // a write would show in the modification time
    for (mode_t mode : {0644, 0444}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(f.c_str(), mode), 0);
        EXPECT_TRUE(WritePrivateProfileStringA("Player", "Name", "A", f));
        struct stat after {};
        ASSERT_EQ(::stat(f.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }
    EXPECT_FALSE(WritePrivateProfileStringA("Player", "Name", "B", f));  // read-only: a change is refused
    EXPECT_EQ(t.Read("Velbo.ini"), "[Player]\r\nName=A\r\n");
}

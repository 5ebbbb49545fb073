/*
 * Checks the helpers for ini values in CP932, for cutting and searching strings, and for waiting
 * by the tick count. The ini tests work on files in a temporary folder and the string tests on
 * plain values. The wait test installs its own clock and toolkit, which are global and must be
 * taken out again at its end.
 */
#include <gtest/gtest.h>

#include "forms/toolkit.h"
#include "platform/clock.h"
#include "state/ini_text.h"
#include "support/temp_folder.h"

TEST(IniText, ReadIniEmptyValueMissingKeyAndDefaults) {
    TempFolder t;
    std::string f = t.Write("a.ini", "[S]\r\nEmpty=\r\nName=ハルモ\r\n");
    // A key that is present but empty gives the empty text; the default is only for a missing key.
    EXPECT_EQ(ReadIni("S", "Empty", "x", f), "");
    EXPECT_EQ(ReadIni("S", "Missing", "0", f), "0");
    EXPECT_EQ(ReadIni("S", "Missing", "", f), "");
    EXPECT_NE(ReadIni("S", "Name", "", f), "ハルモ");  // the file holds UTF-8, read as CP932
}

TEST(IniText, ReadIniAndWriteIniSpeakTheAnsiCodePage) {
    TempFolder t;
    std::string f = t.File("a.ini");
    EXPECT_NE(WriteIni("Player", "Name", "ハルモ", f), 0);
    EXPECT_EQ(t.Read("a.ini"), "[Player]\r\nName=\x83\x6E\x83\x8B\x83\x82\r\n");
    EXPECT_EQ(ReadIni("Player", "Name", "", f), "ハルモ");
    // Zero reports the failure: the folder does not exist, so the file cannot be made.
    EXPECT_EQ(WriteIni("Player", "Name", "x", t.File("missing/a.ini")), 0);
}

TEST(IniText, ReadIniCutsAt254BytesWithoutSplittingACharacter) {
    TempFolder t;
    // 127 double-byte characters are 254 bytes; one more does not fit.
    std::string name;
    for (int i = 0; i < 128; ++i) name += "市";
    std::string f = t.File("a.ini");
    WriteIni("P", "N", name, f);
    std::string read = ReadIni("P", "N", "", f);
    // The cut is counted in CP932 bytes, 254 / 2 = 127 characters, but the result is UTF-8 with
    // three bytes for each, 381 in all.
    EXPECT_EQ(read.size(), 127u * 3u);
    // 253 ASCII bytes then a double-byte character: its lead byte is the 254th and is dropped.
    WriteIni("P", "N", std::string(253, 'a') + "市", f);
    EXPECT_EQ(ReadIni("P", "N", "", f), std::string(253, 'a'));
}

TEST(IniText, AddBackslashTrimAtNullAnsiByteLength) {
    EXPECT_EQ(AddBackslash("/a/b/"), "/a/b/");
    EXPECT_EQ(AddBackslash("/a/b"), "/a/b/");
    EXPECT_EQ(AddBackslash(""), "/");
    EXPECT_EQ(TrimAtNull("abc"), "abc");
    EXPECT_EQ(TrimAtNull(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(TrimAtNull(std::string("\0cd", 3)), "");
    // Three double-byte characters and two ASCII letters: 3 * 2 + 2 = 8.
    EXPECT_EQ(AnsiByteLength("日本語ab"), 8);
    EXPECT_EQ(AnsiByteLength(""), 0);
    // Half-width katakana take a single byte each in CP932.
    EXPECT_EQ(AnsiByteLength("ｺﾒﾝﾄ"), 4);
}

// Fields count from 1. A number below 1 gives the first field, and one past the end gives the
// empty text.
TEST(IniText, GetFieldTable) {
    struct Case {
        const char* text;
        int16_t field;
        const char* sep;
        const char* expected;
    } cases[] = {
        {"a,b,,d", 1, ",", "a"}, {"a,b,,d", 2, ",", "b"}, {"a,b,,d", 3, ",", ""},  {"a,b,,d", 4, ",", "d"},
        {"a,b,,d", 5, ",", ""},  {"a,b,,d", 0, ",", "a"}, {"a,b,,d", -3, ",", "a"}, {",x", 1, ",", ""},
        {"x,", 2, ",", ""},      {"", 1, ",", ""},        {"", 3, ",", ""},         {"市長,町, 名", 3, ",", " 名"},
        {"a::b::c", 2, "::", "b"}, {"a::b::c", 3, "::", "c"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetField(c.text, c.field, c.sep), c.expected) << c.text << " #" << c.field;
    // The length is given because a plain literal would end at the first NUL: 3 + 1 + 5 + 1 + 5 +
    // 2 = 17.
    std::string nul("dir\0a.qfn\0b.qfn\0\0", 17);
    EXPECT_EQ(GetField(nul, 1, std::string(1, '\0')), "dir");
    EXPECT_EQ(GetField(nul, 3, std::string(1, '\0')), "b.qfn");
    EXPECT_EQ(GetField(nul, 4, std::string(1, '\0')), "");
}

TEST(IniText, FindLastAndFileNameOf) {
    EXPECT_EQ(FindLast("a/b/c", "/"), 4);
    // Positions count characters from 1, so the second slash is at 5 and not at byte 11. Zero
    // means not found.
    EXPECT_EQ(FindLast("日本/語/x", "/"), 5);
    EXPECT_EQ(FindLast("abc", "/"), 0);
    EXPECT_EQ(FindLast("", "/"), 0);
    EXPECT_EQ(FindLast("abc", ""), 0);
    EXPECT_EQ(FindLast("ab", "abc"), 0);
    EXPECT_EQ(FindLast("abab", "ab"), 3);
    EXPECT_EQ(FileNameOf("/home/p/game1.QfN"), "game1.QfN");
    EXPECT_EQ(FileNameOf("game1.QfN"), "game1.QfN");
    EXPECT_EQ(FileNameOf("/home/p/"), "");
    EXPECT_EQ(FileNameOf("/町/市長.QfN"), "市長.QfN");
}

namespace {
struct CountingToolkit : Toolkit {
    int runs = 0;
    void ProcessPendingEvents() override { ++runs; }
};
}  // namespace

TEST(IniText, WaitMsHoldsTheThreadAndLetsEventsThroughByMode) {
    uint32_t now = 0xFFFFFF00u;  // the count wraps during the wait
    // Each look at the clock moves it on by 5 ms, so the waits end without real time passing.
    SetTickSource([&now] { return now += 5; });
    CountingToolkit toolkit;
    SetToolkit(&toolkit);

    WaitMs(150, -1);
    // Mode -1 lets events through once, however long the wait, even for 0 ms below.
    EXPECT_EQ(toolkit.runs, 1);
    toolkit.runs = 0;
    WaitMs(0, -1);
    EXPECT_EQ(toolkit.runs, 1);
    toolkit.runs = 0;
    WaitMs(50, 0);
    EXPECT_EQ(toolkit.runs, 0);
    WaitMs(50, 1);
    // Mode 1 lets them through again and again: 50 ms in steps of 5 is about ten times, with one
    // spare for the reads at either end.
    EXPECT_GE(toolkit.runs, 9);

    // Both refer to locals of this test and must be gone before those are.
    SetToolkit(nullptr);
    SetTickSource(nullptr);
}

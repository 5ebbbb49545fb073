#include <gtest/gtest.h>

#include "platform/codepage.h"

TEST(Codepage, ConvertsJapaneseBothWays) {
    // "ハルモ" in CP932 is 83 6E 83 8B 83 82.
    std::string ansi = Utf8ToAnsi("ハルモ");
    EXPECT_EQ(ansi, std::string("\x83\x6E\x83\x8B\x83\x82"));
    EXPECT_EQ(AnsiToUtf8(ansi), "ハルモ");
}

TEST(Codepage, HoldsTheCaptionsWaveDash) {
    bool ok = false;
    std::string ansi = Utf8ToAnsi("Velbo  ～Ashvale～", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(AnsiToUtf8(ansi), "Velbo  ～Ashvale～");
}

TEST(Codepage, HalfWidthKatakanaTakeOneByte) { EXPECT_EQ(Utf8ToAnsi("ｼｽﾃﾑ").size(), 4u); }

TEST(Codepage, UnmappableCharactersBecomeQuestionMarks) {
    bool ok = true;
    EXPECT_EQ(Utf8ToAnsi("a😀b", &ok), "a?b");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(FitsAnsi("😀"));
    EXPECT_TRUE(FitsAnsi("市長"));
}

TEST(Codepage, MalformedBytesNeverStopTheConversion) {
    bool ok = true;
    EXPECT_EQ(AnsiToUtf8(std::string("a\xA0z"), &ok).front(), 'a');
    EXPECT_FALSE(ok);
    // A lead byte cut off at the end (a value cut in the middle of a character) is dropped.
    EXPECT_EQ(AnsiToUtf8(std::string("ab\x83")), "ab");
    // Malformed UTF-8 is replaced, not passed on.
    EXPECT_EQ(Utf8ToAnsi(std::string("x\xFFy")), "x?y");
}

TEST(Codepage, CountsAndCutsByCharacter) {
    EXPECT_EQ(CharCountUtf8("市長！！ab"), 6u);
    EXPECT_EQ(CharCountUtf8(""), 0u);
    EXPECT_EQ(Utf8Prefix("市長！！ab", 2), "市長");
    EXPECT_EQ(Utf8Prefix("ab", 5), "ab");
    EXPECT_EQ(CharCountUtf8(std::string("\xE5\xB8")), 2u);  // a cut character counts byte by byte
}

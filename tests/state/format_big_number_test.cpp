#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/codepage.h"
#include "state/format_big_number.h"

TEST(FormatBigNumber, Table) {
    struct Case {
        double value;
        int16_t inManUnits;
        const char* expected;
    } cases[] = {
        {0, 0, "0"},
        {0, 1, "0"},
        {0.4, 0, "0"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {1234, 0, "1234"},
        {10000, 0, "1万"},
        {12345, 0, "1万2345"},
        {1e8, 0, "1億"},
        {123456789, 0, "1億2345万6789"},
        {1e13 + 5, 0, "10兆5"},
        {-12, 0, "-12"},
        {-0.25, 0, "-0"},
        {1000000, 1, "100億"},
        {12345, 1, "1億2345万"},
        {1, 1, "1万"},
        // Zero groups leave no trace; leading zeros inside a group are dropped.
        {1e8 + 5, 0, "1億5"},
        {1e4 + 5, 0, "1万5"},
        {1e12, 0, "1兆"},
        // Halves round up, away from zero for negatives too; just below a half stays down.
        {-2.5, 0, "-3"},
        {0.49999999999999994, 0, "0"},
        {9999.5, 0, "1万"},
        {0.00005, 1, "1"},
        // The longest text the groups give.
        {-9999999999999998.0, 0, "-9999兆9999億9999万9998"},
        // A negative zero is not below 0.
        {-0.0, 0, "0"},
        {-0.0, 1, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatBigNumber(c.value, c.inManUnits), c.expected) << c.value << " / " << c.inManUnits;
}

// Beyond the four groups the text holds at the largest number they can show, keeping its sign.
TEST(FormatBigNumber, MagnitudesBeyondTheGroupsHoldAtTheLargest) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int16_t inManUnits;
        const char* expected;
    } cases[] = {
        {1e16, 0, "9999兆9999億9999万9999"},
        {9999999999999999.6, 0, "9999兆9999億9999万9999"},
        {1e12, 1, "9999兆9999億9999万9999"},
        {-1e300, 0, "-9999兆9999億9999万9999"},
        {std::numeric_limits<double>::max(), 1, "9999兆9999億9999万9999"},
        {inf, 0, "9999兆9999億9999万9999"},
        {-inf, 1, "-9999兆9999億9999万9999"},
        {std::nan(""), 0, "0"},
        {-std::nan(""), 1, "0"},
    };
    for (const Case& c : cases) {
        std::string text = FormatBigNumber(c.value, c.inManUnits);
        EXPECT_EQ(text, c.expected) << c.value << " / " << c.inManUnits;
        EXPECT_LE(CharCountUtf8(text), 20u);
    }
}

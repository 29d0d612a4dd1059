/*
 * Pins down the exact text that numbers are printed as, what parsing and conversion accept, and
 * the bounds of random ranges.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"

namespace {

using namespace engine;

TEST(Numbers, PrintTheSameEverywhere) {
    EXPECT_EQ(FloatText(0.1f), "0.1");
    EXPECT_EQ(FloatText(1234567.8f), "1234568");
    EXPECT_EQ(FloatText(12.5f), "12.5");
    EXPECT_EQ(FixedText(2.5, 0), "3");
    EXPECT_EQ(FixedText(-0.25, 1), "-0.3");
    // The nearest double lies just below 1.005, yet the result must round up as the written
    // decimal would.
    EXPECT_EQ(FixedText(1.005, 2), "1.01");
    EXPECT_EQ(FixedText(999.999, 2), "1000");
    // The third argument keeps one decimal, and a value rounded to zero loses its minus sign.
    EXPECT_EQ(FixedText(-0.01, 1, 1), "0.0");
    EXPECT_EQ(FixedText(1e18, 2), "1000000000000000000");
}

TEST(Numbers, SaturateAndRefuseWhatIsNoNumber) {
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ParseInt(" +7 "), 7);
    for (const char* text : {"", "7x", "+-7", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble("inf"));
}

TEST(Generator, IntegerRangesExcludeTheirTop) {
    Generator generator(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(generator.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range answers its lower end.
    EXPECT_EQ(generator.Range(4, 4), 4);
}

}  // namespace

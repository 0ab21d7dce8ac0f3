/*
 * Checks how arrays of 15 elements are printed, drawn from the clock, drawn from a seed and
 * arranged into ready-made shapes. What the clock gives can't be known beforehand, so those arrays
 * are only compared with each other and with wide bounds. Seeded arrays are repeatable, so they
 * are checked value by value against a table and, over thousands of seeds, for an even spread. The
 * shape tests build on the seeded draw and copy the elements into plain integers, which the
 * standard algorithms then sort and compare. The tests share no state and can run in any order.
 */
#include "driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "capture.h"

namespace sorttrace {
namespace {

using testsupport::capturestdout;

TEST(Print, WritesFifteenFieldsOfFiveOnTheCurrentLine) {
    const elementarray a({250, 1, 17, 99, 100, 5, 250, 42, 3, 128, 64, 7, 200, 11, 1});
    // Each value is right-aligned in five columns, so the line has 75 characters and its newline,
    // with no line break before it.
    EXPECT_EQ(capturestdout([&] { print(a); }),
              "  250    1   17   99  100    5  250   42    3  128   64    7  200   11    1\n");
}

TEST(RandomArray, ReseedsFromTheClockAtEachCall) {
    // 20 arrays 20 ms apart (more than a Windows clock tick): all different, and their 300 draws
    // reach both ends of 1..250 (a miss has odds below one in 10^10).
    std::vector<elementarray> arrays(20);
    for (elementarray& a : arrays) {
        randomarray(a);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Each bound starts at the opposite end of the range, so the first value drawn replaces both.
    int lowest = element::highest;
    int highest = element::lowest;
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        // Starting at i + 1 compares each pair once, 190 pairs for 20 arrays, and no array with
        // itself.
        for (std::size_t j = i + 1; j < arrays.size(); ++j) {
            EXPECT_NE(arrays[i], arrays[j]) << "arrays " << i << " and " << j;
        }
        for (const element value : arrays[i]) {
            lowest = std::min(lowest, value.value());
            highest = std::max(highest, value.value());
        }
    }
    // One draw lies above 20 with a chance of 230 in 250, and 300 draws all do so with about 1.4
    // in 10^11; the bound of 230 is missed even more rarely.
    EXPECT_LE(lowest, 20);
    EXPECT_GE(highest, 230);
}

TEST(ArrayFromSeed, TheSameSeedGivesTheSameArray) {
    elementarray one;
    elementarray two;
    arrayfromseed(one, 20261215);
    arrayfromseed(two, 20261215);
    EXPECT_EQ(one, two);
    // A seed only one higher must already give another array.
    arrayfromseed(two, 20261216);
    EXPECT_NE(one, two);
}

TEST(ArrayFromSeed, GivesTheSameArraysAsTheRulesOfTheGeneratorAndTheMapping) {
    // Each line: a seed and its 15 values, worked out by tests/seedtable.py from the rules of
    // mt19937_64 and of the mapping to 1..250; the browser page checks the same table.
    std::istringstream table(testsupport::readfile(SORTTRACE_GOLDEN_DIR "/seeds.txt"));
    int rows = 0;
    for (std::string line; std::getline(table, line); ++rows) {
        std::istringstream fields(line);
        std::uint64_t seed = 0;
        std::array<int, elementarray::size> values{};
        fields >> seed;
        for (int& value : values) {
            fields >> value;
        }
        // Both halves are needed: a line with too few numbers fails the stream, and one with
        // anything after the last number, even a space or a carriage return, leaves the end
        // unreached. The assertion stops the test before a misread row is compared.
        ASSERT_TRUE(fields && fields.eof()) << line;
        elementarray a;
        arrayfromseed(a, seed);
        std::array<int, elementarray::size> drawn{};
        std::transform(a.begin(), a.end(), drawn.begin(), [](element value) { return value.value(); });
        EXPECT_EQ(drawn, values) << "seed " << seed;
    }
    // With an empty table the loop above would check nothing and the test would pass.
    EXPECT_GE(rows, 1) << "no seeds in the table";
}

TEST(ArrayFromSeed, DrawsEveryValueFromOneTo250Evenly) {
    // 4000 fixed seeds, 60000 draws: 240 expected of each value.
    constexpr int seeds = 4000;
    // Indexed by the value itself, so it has 251 entries and entry 0 stays at zero.
    std::array<int, element::highest + 1> tally{};
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        elementarray a;
        // The seed is a 64-bit number, so the product is too; the largest, 345,600,000,000, would
        // not fit in 32 bits.
        arrayfromseed(a, seed * 86'400'000);
        for (const element value : a) {
            // This has to stop the test before the tally is indexed, since a value out of range
            // could write outside the array.
            ASSERT_TRUE(value.value() >= element::lowest && value.value() <= element::highest)
                << value.value();
            ++tally[static_cast<std::size_t>(value.value())];
        }
    }
    constexpr double expected = seeds * 15.0 / element::highest;
    double chisquare = 0;
    for (int value = element::lowest; value <= element::highest; ++value) {
        const int count = tally[static_cast<std::size_t>(value)];
        EXPECT_GT(count, 0) << "never drawn: " << value;
        // The chi-square sum: a value drawn 250 times where 240 are expected adds 10 * 10 / 240,
        // about 0.42.
        chisquare += (count - expected) * (count - expected) / expected;
    }
    // 249 degrees of freedom: a mean of 249 and a spread of 22; 400 lies seven spreads out.
    EXPECT_LT(chisquare, 400.0);
}
// Each ready-made array has its shape, for every seed, and the same seed
// gives the same array.
TEST(ArrayOfShape, HasItsShapeForEverySeed) {
    const auto values = [](const elementarray& a) {
        std::vector<int> out;
        std::transform(a.begin(), a.end(), std::back_inserter(out), [](element e) { return e.value(); });
        return out;
    };
    // Takes its vector by value because sorting reorders it, and the checks below still need the
    // original order. Sorting brings equal values together for unique: 7 3 7 becomes 3 7 7, then 3
    // 7, which counts 2.
    const auto distinct = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return static_cast<int>(std::unique(v.begin(), v.end()) - v.begin());
    };
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        for (const arrayshapename& named : arrayshapes) {
            SCOPED_TRACE(std::string(named.id) + " from seed " + std::to_string(seed));
            elementarray a;
            arrayofshape(a, named.shape, seed * 7919);
            elementarray again;
            arrayofshape(again, named.shape, seed * 7919);
            EXPECT_EQ(a, again);
            const std::vector<int> v = values(a);
            // There is no default case: a shape without a case here gets only the repeat check
            // above.
            switch (named.shape) {
                case arrayshape::ascending:
                    // Equal neighbours pass, as they must, since 15 draws from 250 values can
                    // repeat.
                    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
                    break;
                case arrayshape::descending:
                    // Read from the back, a descending array is ascending, and repeats are again
                    // allowed.
                    EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
                    break;
                case arrayshape::allequal:
                    EXPECT_EQ(distinct(v), 1);
                    break;
                case arrayshape::alternating:
                    EXPECT_EQ(distinct(v), 2);
                    // Comparing each value with the one two places before proves the alternation:
                    // 3 9 3 9 passes, while 3 9 9 3 also has two values but fails.
                    for (std::size_t at = 2; at < v.size(); ++at) {
                        EXPECT_EQ(v[at], v[at - 2]);
                    }
                    EXPECT_NE(v[0], v[1]);
                    break;
                case arrayshape::fewdistinct:
                    EXPECT_EQ(distinct(v), 3);
                    break;
                case arrayshape::firstlargest:
                    EXPECT_EQ(v.front(), *std::max_element(v.begin(), v.end()));
                    break;
                case arrayshape::firstsmallest:
                    EXPECT_EQ(v.front(), *std::min_element(v.begin(), v.end()));
                    break;
            }
        }
    }
}

// The shapes keep what was drawn where they can: the sorted ones hold the
// drawn values, the first-largest and first-smallest ones exchange one pair.
TEST(ArrayOfShape, ReordersTheDrawnValues) {
    elementarray drawn;
    arrayfromseed(drawn, 20261215);
    std::vector<int> sorted;
    std::transform(drawn.begin(), drawn.end(), std::back_inserter(sorted),
                   [](element e) { return e.value(); });
    std::sort(sorted.begin(), sorted.end());
    // The other shapes are left out because they hold only one, two or three distinct values, so
    // they can't keep whatever was drawn.
    for (const arrayshape shape : {arrayshape::ascending, arrayshape::descending, arrayshape::firstlargest,
                                   arrayshape::firstsmallest}) {
        elementarray a;
        arrayofshape(a, shape, 20261215);
        std::vector<int> held;
        std::transform(a.begin(), a.end(), std::back_inserter(held), [](element e) { return e.value(); });
        // Sorting both sides compares the values together with how often each occurs, and leaves
        // their positions out.
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, sorted);
    }
}

}  // namespace
}  // namespace sorttrace

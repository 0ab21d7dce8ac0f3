// Every sorter over the same table of input shapes, and all three simple
// sorts over every array drawn from two or three values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <string>
#include <tuple>

#include "capture.h"
#include "sorting.h"

namespace sorttrace {
namespace {

using values = std::array<int, 15>;

// The lambdas in the table below capture nothing, so each converts to this plain function pointer;
// one with a capture would not compile.
struct sorter {
    const char* name;
    void (*sort)(elementarray&);
    // GoogleTest finds this by argument-dependent lookup and prints the name for a failing case,
    // where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const sorter& s, std::ostream* os) { *os << s.name; }
};

// The three simple sorts must stay at indexes 0 to 2: everyarray picks them by position and leaves
// quicksort out.
const std::array<sorter, 4> sorters{{
    {"bubblesort", [](elementarray& a) { bubblesort(a); }},
    {"insertionsort", [](elementarray& a) { insertionsort(a); }},
    {"selectionsort", [](elementarray& a) { selectionsort(a); }},
    // Its trace is checked elsewhere; here only the order counts.
    {"quicksort",
     [](elementarray& a) {
         (void)testsupport::capturestdout([&] { quicksort(a, elementarray::first, elementarray::last); });
     }},
}};

// The same seed draws the same values again, so a failure can be repeated. The standard fixes the
// generator's numbers but not how the distribution maps them, so another standard library may draw
// others.
values seeded(unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> draw(element::lowest, element::highest);
    values v{};
    std::generate(v.begin(), v.end(), [&] { return draw(generator); });
    return v;
}

struct shape {
    const char* name;
    values input;
    friend void PrintTo(const shape& s, std::ostream* os) { *os << s.name; }
};

const std::array<shape, 9> shapes{{
    {"AscendingDistinct", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"AscendingRepeated", {3, 3, 7, 7, 7, 20, 20, 31, 31, 31, 31, 90, 90, 200, 250}},
    {"DescendingDistinct", {250, 240, 200, 180, 150, 120, 99, 80, 64, 50, 33, 20, 9, 2, 1}},
    {"AllEqual", {77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77}},
    {"FewDistinct", {5, 250, 5, 120, 250, 5, 120, 120, 5, 250, 250, 5, 120, 5, 250}},
    {"PipeOrgan", {1, 30, 60, 90, 120, 150, 180, 250, 190, 160, 130, 100, 70, 40, 2}},
    {"Seeded1", seeded(1)},
    {"Seeded2", seeded(2)},
    {"Seeded3", seeded(3)},
}};

class Sorters : public ::testing::TestWithParam<std::tuple<sorter, shape>> {};

TEST_P(Sorters, ProduceTheInputValuesInAscendingOrder) {
    const auto& [s, input] = GetParam();
    values expected = input.input;
    std::sort(expected.begin(), expected.end());
    elementarray a(input.input);
    s.sort(a);
    EXPECT_EQ(a, elementarray(expected));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Sorters,
                         ::testing::Combine(::testing::ValuesIn(sorters), ::testing::ValuesIn(shapes)),
                         [](const ::testing::TestParamInfo<std::tuple<sorter, shape>>& param) {
                             // Gives names such as bubblesort_AllEqual. GoogleTest takes only
                             // letters, digits and underscores here and refuses duplicates, so
                             // names in both tables must keep to that and differ.
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    std::get<1>(param.param).name;
                         });

// Every array over the given values, counting in base values.size().
template <std::size_t count>
void everyarray(const std::array<int, count>& choices) {
    std::array<std::size_t, 15> digits{};
    for (bool more = true; more;) {
        values input{};
        std::array<int, count> tally{};
        for (std::size_t i = 0; i < input.size(); ++i) {
            input[i] = choices[digits[i]];
            ++tally[digits[i]];
        }
        // The sorted copy from the tally: so many of the first value, then the next.
        values expectedvalues{};
        auto* out = expectedvalues.begin();
        // Right only while choices ascend, as both callers give them: 1 and 250 with tallies 4 and
        // 11 make four 1s, then eleven 250s.
        for (std::size_t c = 0; c < count; ++c) {
            out = std::fill_n(out, tally[c], choices[c]);
        }
        const elementarray expected(expectedvalues);
        for (const sorter& s : {sorters[0], sorters[1], sorters[2]}) {
            elementarray a(input);
            s.sort(a);
            if (a != expected) {
                // FAIL returns from this function, so the first wrong array ends the count.
                FAIL() << s.name << " failed on " << ::testing::PrintToString(input);
            }
        }
        // Adds one, lowest digit first. A digit that wraps to 0 carries on to the next, and one
        // that does not sets more and stops: in base 2, 1 1 0 becomes 0 0 1. When all fifteen
        // wrap, more stays false and the outer loop ends.
        more = false;
        for (std::size_t i = 0; i < digits.size() && !more; ++i) {
            digits[i] = (digits[i] + 1) % count;
            more = digits[i] != 0;
        }
    }
}

// 2 to the power 15 is 32768 arrays, each sorted three times.
TEST(SimpleSorts, EveryArrayOverTwoValues) {
    everyarray<2>({1, 250});
}

// 3 to the power 15 is 14348907 arrays, so work added to the loop shows in the running time.
TEST(SimpleSorts, EveryArrayOverThreeValues) {
    everyarray<3>({40, 41, 200});
}

}  // namespace
}  // namespace sorttrace

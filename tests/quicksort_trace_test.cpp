// The quick sort's whole output for chosen arrays, checked against texts
// written out in full.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "capture.h"
#include "driver.h"
#include "goldenruns.h"
#include "sorting.h"

namespace sorttrace {
namespace {

using testsupport::capturestdout;
using testsupport::goldenfile;
using testsupport::goldenrun;
using testsupport::goldenruns;

// Takes its arrays and their names from goldenruns, so a new entry there needs a text file of the
// same name.
class WholeRun : public ::testing::TestWithParam<goldenrun> {};

TEST_P(WholeRun, MatchesTheGoldenText) {
    elementarray a(GetParam().values);
    // The array is sorted in place while standard output is captured, and the whole text is
    // compared at once, so a single space out of place fails the run.
    const std::string written = capturestdout([&] { testquicksort(a); });
    EXPECT_EQ(written, goldenfile(GetParam().name + ".txt"));
}

// The names are used unchanged, so each must be distinct and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Arrays, WholeRun, ::testing::ValuesIn(goldenruns()),
                         [](const ::testing::TestParamInfo<goldenrun>& param) { return param.param.name; });

// Short ranges inside the array: the neighbours outside must not be touched.
struct rangecase {
    const char* name;
    // Positions count from 1 and both ends belong to the range. A first greater than last means an
    // empty range.
    int first;
    int last;
    // The arrays before and after are given whole, not just the range, so that a changed neighbour
    // shows up in the comparison.
    std::array<int, 15> before;
    std::array<int, 15> after;
    // Empty for a range of fewer than two positions, which must be left without writing anything.
    const char* trace;
    friend void PrintTo(const rangecase& range, std::ostream* os) { *os << range.name; }
};

class ShortRange : public ::testing::TestWithParam<rangecase> {};

TEST_P(ShortRange, TracesAndSortsOnlyItsRange) {
    const rangecase& c = GetParam();
    elementarray a(c.before);
    // The sort runs inside this comparison, so the check of the array has to come after it.
    EXPECT_EQ(capturestdout([&] { quicksort(a, c.first, c.last); }), c.trace);
    EXPECT_EQ(a, elementarray(c.after));
}

// Fills positions 4 and 5. The neighbours, 1 at position 3 and 7 at position 6, are smaller than
// the pivots 10, 20 and 30 used below. With pivot 20, a left scan not stopped by the range's end
// would pass 7 and 3 and halt at the 250 in position 8, not at 6.
constexpr std::array<int, 15> around(int fourth, int fifth) {
    return {9, 250, 1, fourth, fifth, 7, 3, 250, 1, 5, 5, 2, 8, 6, 4};
}

// Equal elements stop the left scan: with 30 and 30 it halts at 5 and the pivot stays at 4. With
// 20 and 10 it runs to 6, and the exchange puts 20 at 5. The range 14..15 needs an array of its
// own, since there left reaches 16, where no element exists. The last two rows have one position
// and none.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ShortRange,
    ::testing::Values(rangecase{"TwoAscending", 4, 5, around(10, 20), around(10, 20),
                                " diagnostic output from split\n"
                                " left   a(left)   right   a(right) a(a'first)\n"
                                "          5         20          5         20         10\n"
                                "\n"
                                " diagnostic output from quicksort \n"
                                "  splitIndex        a(splitIndex) \n"
                                "          4         10\n"},
                      rangecase{"TwoEqual", 4, 5, around(30, 30), around(30, 30),
                                " diagnostic output from split\n"
                                " left   a(left)   right   a(right) a(a'first)\n"
                                "          5         30          5         30         30\n"
                                "\n"
                                " diagnostic output from quicksort \n"
                                "  splitIndex        a(splitIndex) \n"
                                "          4         30\n"},
                      // The left scan leaves the range: position 6 is shown as 0, not as its 7.
                      rangecase{"TwoDescending", 4, 5, around(20, 10), around(10, 20),
                                " diagnostic output from split\n"
                                " left   a(left)   right   a(right) a(a'first)\n"
                                "          6          0          5         10         20\n"
                                "\n"
                                " diagnostic output from quicksort \n"
                                "  splitIndex        a(splitIndex) \n"
                                "          5         20\n"},
                      rangecase{"TwoDescendingAtTheEnd",
                                14,
                                15,
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 99, 14},
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 99},
                                " diagnostic output from split\n"
                                " left   a(left)   right   a(right) a(a'first)\n"
                                "         16          0         15         14         99\n"
                                "\n"
                                " diagnostic output from quicksort \n"
                                "  splitIndex        a(splitIndex) \n"
                                "         15         99\n"},
                      rangecase{"OnePosition", 4, 4, around(20, 10), around(20, 10), ""},
                      rangecase{"Empty", 5, 4, around(20, 10), around(20, 10), ""}),
    [](const ::testing::TestParamInfo<rangecase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sorttrace

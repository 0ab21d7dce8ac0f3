// The events each sort tells its observer, against whole lists written out
// for small inputs; and the sorts without one, unchanged.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "capture.h"
#include "observedrun.h"
#include "sorting.h"

namespace sorttrace {
namespace {

// Every event as one line of words.
class recordingobserver final : public sortobserver {
public:
    void enter(int first, int last) override { add("enter", first, last); }
    void leave(int first, int last) override { add("leave", first, last); }
    void compare(int i, int j) override { add("compare", i, j); }
    void comparepivot(int position) override { add("comparepivot", position); }
    void exchange(int i, int j) override { add("exchange", i, j); }
    void move(int from, int to) override { add("move", from, to); }
    void pass(int left, int right, element pivot) override { add("pass", left, right, pivot.value()); }
    void result(int first, int last, int splitIndex) override { add("result", first, last, splitIndex); }

    std::vector<std::string> events;

private:
    template <class... numbers>
    void add(const char* name, numbers... values) {
        std::string line = name;
        ((line.append(" ").append(std::to_string(values))), ...);
        events.push_back(line);
    }
};

// The expected lines as written, "compare A B .. compare C D" standing for
// the compares from (A, B) to (C, D), the first position stepping by one and
// the second with it or not at all.
std::vector<std::string> expand(const std::vector<std::string>& written) {
    std::vector<std::string> lines;
    for (const std::string& line : written) {
        const std::size_t dots = line.find(" .. ");
        if (dots == std::string::npos) {
            lines.push_back(line);
            continue;
        }
        std::istringstream from(line.substr(0, dots));
        std::istringstream to(line.substr(dots + 4));
        std::string word;
        int a = 0;
        int b = 0;
        int c = 0;
        int d = 0;
        from >> word >> a >> b;
        to >> word >> c >> d;
        const int step = b == d ? 0 : 1;
        for (int i = a, j = b; i <= c; ++i, j += step) {
            lines.push_back(
                std::string("compare ").append(std::to_string(i)).append(" ").append(std::to_string(j)));
        }
    }
    return lines;
}

using values = std::array<int, 15>;

constexpr values firsttwoexchanged{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const elementarray ascending({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});

struct eventcase {
    const char* name;
    void (*sort)(elementarray&, sortobserver&);
    std::vector<std::string> expected;
    friend void PrintTo(const eventcase& c, std::ostream* os) { *os << c.name; }
};

class Events : public ::testing::TestWithParam<eventcase> {};

TEST_P(Events, AreToldInTheOrderTheSortMakesThem) {
    const eventcase& c = GetParam();
    elementarray a(firsttwoexchanged);
    recordingobserver heard;
    c.sort(a, heard);
    EXPECT_EQ(heard.events, expand(c.expected));
    EXPECT_EQ(a, ascending);
}

INSTANTIATE_TEST_SUITE_P(
    Sorts, Events,
    ::testing::Values(
        // Every pass over all 14 pairs; the second exchanges nothing and ends the sort.
        eventcase{"bubblesort",
                  [](elementarray& a, sortobserver& o) { bubblesort(a, o); },
                  {"enter 1 15", "compare 1 2", "exchange 1 2", "compare 2 3 .. compare 14 15",
                   "compare 1 2 .. compare 14 15", "leave 1 15"}},
        // The held element is put down also where it stood.
        eventcase{
            "insertionsort",
            [](elementarray& a, sortobserver& o) { insertionsort(a, o); },
            {"enter 1 15",    "compare 1 2", "move 1 2",      "move 2 1",   "compare 2 3",   "move 3 3",
             "compare 3 4",   "move 4 4",    "compare 4 5",   "move 5 5",   "compare 5 6",   "move 6 6",
             "compare 6 7",   "move 7 7",    "compare 7 8",   "move 8 8",   "compare 8 9",   "move 9 9",
             "compare 9 10",  "move 10 10",  "compare 10 11", "move 11 11", "compare 11 12", "move 12 12",
             "compare 12 13", "move 13 13",  "compare 13 14", "move 14 14", "compare 14 15", "move 15 15",
             "leave 1 15"}},
        // Each later position against the smallest so far; an exchange for every position, also with itself.
        eventcase{"selectionsort",
                  [](elementarray& a, sortobserver& o) { selectionsort(a, o); },
                  {"enter 1 15",
                   "compare 2 1",
                   "compare 3 2 .. compare 15 2",
                   "exchange 1 2",
                   "compare 3 2 .. compare 15 2",
                   "exchange 2 2",
                   "compare 4 3 .. compare 15 3",
                   "exchange 3 3",
                   "compare 5 4 .. compare 15 4",
                   "exchange 4 4",
                   "compare 6 5 .. compare 15 5",
                   "exchange 5 5",
                   "compare 7 6 .. compare 15 6",
                   "exchange 6 6",
                   "compare 8 7 .. compare 15 7",
                   "exchange 7 7",
                   "compare 9 8 .. compare 15 8",
                   "exchange 8 8",
                   "compare 10 9 .. compare 15 9",
                   "exchange 9 9",
                   "compare 11 10 .. compare 15 10",
                   "exchange 10 10",
                   "compare 12 11 .. compare 15 11",
                   "exchange 11 11",
                   "compare 13 12 .. compare 15 12",
                   "exchange 12 12",
                   "compare 14 13 .. compare 15 13",
                   "exchange 13 13",
                   "compare 15 14",
                   "exchange 14 14",
                   "leave 1 15"}}),
    [](const ::testing::TestParamInfo<eventcase>& param) { return std::string(param.param.name); });

// 3 1 4 2 at positions 1 to 4: a split of two passes, then one of one pass,
// and the calls of one position and of none, each entered and left.
TEST(QuickSortEvents, TellEveryCallScanPassExchangeAndResult) {
    elementarray a({3, 1, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    recordingobserver heard;
    (void)testsupport::capturestdout([&] { quicksort(a, 1, 4, heard); });
    const std::vector<std::string> expected{
        "enter 1 4",    "comparepivot 2", "comparepivot 3", "pass 3 4 3", "comparepivot 4", "exchange 3 4",
        "pass 4 3 3",   "exchange 1 3",   "result 1 4 3",   "enter 1 2",  "comparepivot 2", "pass 3 2 2",
        "exchange 1 2", "result 1 2 2",   "enter 1 1",      "leave 1 1",  "enter 3 2",      "leave 3 2",
        "leave 1 2",    "enter 4 4",      "leave 4 4",      "leave 1 4"};
    EXPECT_EQ(heard.events, expected);
    EXPECT_EQ(a, ascending);
}

// The plain sorts' watcher: an empty type whose every call is a constant
// expression, so it can do nothing at run time and costs nothing.
static_assert(std::is_empty_v<noobserver> && std::is_trivial_v<noobserver>);
static_assert((noobserver{}.enter(1, 15), noobserver{}.leave(1, 15), noobserver{}.compare(1, 2),
               noobserver{}.comparepivot(2), noobserver{}.exchange(1, 2), noobserver{}.move(1, 2),
               noobserver{}.pass(2, 15, element(1)), noobserver{}.result(1, 15, 1), true));

// An observer that hears nothing changes nothing: the plain quick sort and
// the watched one write the same trace and leave the same array.
TEST(QuickSortEvents, ChangeNeitherTheTraceNorTheOrder) {
    const elementarray input({90, 3, 250, 17, 17, 1, 64, 200, 5, 90, 33, 120, 8, 77, 2});
    elementarray plain = input;
    elementarray watched = input;
    sortobserver deaf;
    const std::string plaintrace = testsupport::capturestdout([&] { quicksort(plain, 1, 15); });
    const std::string watchedtrace = testsupport::capturestdout([&] { quicksort(watched, 1, 15, deaf); });
    EXPECT_EQ(watchedtrace, plaintrace);
    EXPECT_EQ(watched, plain);
}

// The golden run pivotlargest: a split's right part waits below its left part
// and comes to the top when the left part is done; a part of one position or
// none never waits.
TEST(WatchedRun, KeepsTheRangesWaitingAsEachSplitBegins) {
    const observedrun run =
        observe(elementarray({200, 17, 93, 5, 250, 61, 17, 140, 8, 199, 33, 76, 120, 2, 45}));
    using ranges = std::vector<std::pair<int, int>>;
    const std::vector<ranges> expected{
        {{1, 15}},          // splits at 14, leaving 15 alone
        {{1, 13}},          // splits at 1
        {{2, 13}},          // splits at 4
        {{5, 13}, {2, 3}},  // splits at 2, leaving 3 alone
        {{5, 13}},
    };
    ASSERT_GE(run.splits.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(run.splits[index].waiting, expected[index]) << "split " << index;
    }
    EXPECT_EQ(run.splits[3].splitIndex, 2);
}

}  // namespace
}  // namespace sorttrace
